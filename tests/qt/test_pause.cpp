// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// Pause and giving up, by their keys on the shown window; and the menus' letters.
#include "fenster.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

class Pause : public MitFenster {
protected:
  void SetUp() override
  {
    MitFenster::SetUp();
    z().stelleAuf([](kf::Spiel& s) {
      s.zeit = true;
      s.gesucht = {9, 9, 9, 9, 9, 8};
    });
    rate({1, 2, 3, 4, 5, 6});
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  }
  QWidget* pauseFlaeche() { return fenster->findChild<QWidget*>(QStringLiteral("pnl_pause")); }
};

TEST_F(Pause, PHidesTheBoardAndStopsTheClockUntilThePlayerGoesOn)
{
  ASSERT_TRUE(z().Timer().isActive());
  z().TimerTimer();
  QTest::keyClick(fenster.get(), Qt::Key_P);
  EXPECT_TRUE(z().partie().pausiert());
  EXPECT_FALSE(z().Panel()->isVisible()) << "nothing of the board shows";
  ASSERT_NE(pauseFlaeche(), nullptr);
  EXPECT_TRUE(pauseFlaeche()->isVisible());
  EXPECT_FALSE(z().Timer().isActive());
  EXPECT_FALSE(z().spiel().uhrLaeuft);
  const auto sekunden = z().spiel().sekunden;

  // No guess while the board is hidden: neither Ctrl+A nor a digit opens the dialog.
  const auto dialoge = frage->dialogNamen.size();
  QTest::keyClick(fenster.get(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(fenster.get(), Qt::Key_4);
  EXPECT_EQ(frage->dialogNamen.size(), dialoge);
  EXPECT_EQ(z().spiel().zeile, 1u);

  // Going on by the button the pause shows.
  auto* weiter = pauseFlaeche()->findChild<QPushButton*>(QStringLiteral("btn_weiter"));
  ASSERT_NE(weiter, nullptr);
  QTest::keyClick(weiter, Qt::Key_Space);
  EXPECT_FALSE(z().partie().pausiert());
  EXPECT_TRUE(z().Panel()->isVisible());
  EXPECT_TRUE(z().Timer().isActive());
  EXPECT_EQ(z().spiel().sekunden, sekunden);

  // And by the Pause key, twice.
  QTest::keyClick(fenster.get(), Qt::Key_Pause);
  EXPECT_TRUE(z().partie().pausiert());
  QTest::keyClick(fenster.get(), Qt::Key_Pause);
  EXPECT_FALSE(z().partie().pausiert());
}

TEST_F(Pause, MinimisingWhileTheClockRunsPauses)
{
  fenster->showMinimized();
  EXPECT_TRUE(z().partie().pausiert());
  fenster->showNormal();
  EXPECT_TRUE(z().partie().pausiert()) << "the game waits for the player";
}

TEST_F(Pause, ANewGameEndsThePause)
{
  QTest::keyClick(fenster.get(), Qt::Key_P);
  ASSERT_TRUE(z().partie().pausiert());
  z().neustart();
  EXPECT_FALSE(z().partie().pausiert());
  EXPECT_TRUE(z().Panel()->isVisible());
}

TEST_F(Pause, GivingUpShowsTheSecretAndRecordsTheGameOnce)
{
  QTest::keyClick(fenster.get(), Qt::Key_P);  // from a pause too
  frage->antworten = {false};
  QTest::keyClick(fenster.get(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(z().spiel().zeile, 1u) << "No keeps the game";
  ASSERT_EQ(frage->fragen.size(), 1u);

  frage->antworten = {true};
  QTest::keyClick(fenster.get(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_EQ(frage->informationen.size(), 1u);
  EXPECT_EQ(frage->informationen[0], "Sie haben aufgegeben.\nDie Ziffern waren 9 9 9 9 9 8");
  EXPECT_EQ(z().spiel().zeile, 0u) << "a new game";
  EXPECT_FALSE(z().partie().pausiert());
  EXPECT_FALSE(z().act_aufgeben()->isEnabled()) << "nothing to give up before a row";

  // Leaving the new game for another records nothing more.
  frage->antworten = {false};
  z().act_neuExecute();
  const auto letzte = z().aufzeichnung().speicher().letzte(10);
  ASSERT_EQ(letzte.size(), 1u);
  EXPECT_EQ(letzte[0].ergebnis, kf::statistik::Ergebnis::aufgegeben);
  EXPECT_EQ(letzte[0].zeilen.size(), 1u);
}

// Every menu of the window: no two entries share their letter (Alt+letter or the letter in
// an open menu runs exactly one command).
TEST_F(Pause, EveryMenusLettersAreTheirOwn)
{
  const auto menues = fenster->findChildren<QMenu*>();
  ASSERT_GE(menues.size(), 3);
  for (const QMenu* menue : menues) {
    std::map<QChar, QString> vergeben;
    for (const QAction* aktion : menue->actions()) {
      if (aktion->isSeparator() || !aktion->isVisible())
        continue;
      const QString text = aktion->text();
      const qsizetype und = text.indexOf(QLatin1Char('&'));
      if (und < 0 || und + 1 >= text.size() || text[und + 1] == QLatin1Char('&'))
        continue;
      const QChar buchstabe = text[und + 1].toLower();
      const auto [alt, neu] = vergeben.emplace(buchstabe, text);
      EXPECT_TRUE(neu) << menue->objectName().toStdString() << ": " << text.toStdString() << " and "
                       << alt->second.toStdString() << " share " << QString(buchstabe).toStdString();
    }
  }
}

}  // namespace
