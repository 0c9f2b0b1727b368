// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The game of the day, games by number and sharing a result, in the real window.
#include "fenster.h"
#include "nummer_dlg.h"
#include "spieldatei.h"
#include "statistik.h"
#include "statusleiste.h"
#include "tagesspiel.h"
#include "teilen.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const kf::Datum kTag{std::chrono::year(2026), std::chrono::December, std::chrono::day(16)};

class Tagesspiel : public MitFenster {
protected:
  void vorEinrichten() override
  {
    qputenv("KNOBELFUX_HEUTE", "2026-12-16");
    const QString datei = kf::statistik::Speicher::standardDatei();
    for (const char* rest : {"", "-wal", "-shm"})
      QFile::remove(datei + QLatin1String(rest));
  }
  void TearDown() override
  {
    MitFenster::TearDown();
    qunsetenv("KNOBELFUX_HEUTE");
  }

  QAction* aktion(const char* name) { return fenster->findChild<QAction*>(QLatin1String(name)); }
  Partie& partie() { return fenster->partie(); }

  // The day's game, after the question for the game on the board.
  void spielDesTages()
  {
    if (partie().spiel().offen && partie().spiel().zeile > 0)
      frage->antworten.push_back(false);
    aktion("act_tagesspiel")->trigger();
  }
};

// An untouched board holds nothing to keep: the day's game takes its place without a
// question; with a row played the question comes.
TEST_F(Tagesspiel, OnlyABoardWithRowsIsAskedAbout)
{
  ASSERT_EQ(partie().spiel().zeile, 0u);
  aktion("act_tagesspiel")->trigger();
  EXPECT_TRUE(frage->fragen.empty());
  EXPECT_EQ(partie().herkunft().woher, kf::Herkunft::Woher::tag);
  partie().rate({1, 2, 3, 4, 5, 6});
  frage->antworten.push_back(Antwort::abbrechen);
  aktion("act_tagesspiel")->trigger();
  EXPECT_EQ(frage->fragen.size(), 1u);
  EXPECT_EQ(partie().spiel().zeile, 1u) << "Cancel keeps the game";
}

TEST_F(Tagesspiel, TheCommandsSitOnTheDateiTabAndInTheDateiMenu)
{
  auto* gruppe = fenster->findChild<QWidget*>("rib_tagesspiel");
  ASSERT_NE(gruppe, nullptr);
  QStringList knoepfe;
  for (auto* knopf : gruppe->findChildren<QToolButton*>())
    knoepfe << knopf->defaultAction()->objectName();
  EXPECT_EQ(knoepfe, QStringList({"act_tagesspiel", "act_nummer", "act_kopieren", "act_teilen"}));
  auto* menue = fenster->findChild<QMenu*>("rib_anwendungsmenue");
  ASSERT_NE(menue, nullptr);
  QMenu* datei = menue->actions().front()->menu();
  ASSERT_NE(datei, nullptr);
  for (const char* name : {"act_tagesspiel", "act_nummer", "act_teilen"})
    EXPECT_TRUE(datei->actions().contains(aktion(name))) << name;
}

TEST_F(Tagesspiel, TheDaysSecretIsOnTheBoardAndTheTitleSaysWhichDay)
{
  spielDesTages();
  EXPECT_EQ(partie().spiel().gesucht, kf::tagesgeheimzahl(kTag, 6, true));
  EXPECT_EQ(fenster->windowTitle(), "Knobelfux – Spiel des Tages 16.12.2026");
  EXPECT_EQ(partie().herkunft().woher, kf::Herkunft::Woher::tag);
  auto* leiste = fenster->findChild<Statusleiste*>();
  ASSERT_NE(leiste, nullptr);
  EXPECT_EQ(leiste->toolTip(), "Spielnummer " + partie().spielnummer());
  // The number stands in the status bar, and Ctrl+C copies it.
  EXPECT_EQ(leiste->nummer()->text(), "Nr. " + partie().spielnummer());
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(fenster.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), partie().spielnummer());

  // With 12 rows the secret stays; New draws one at random again.
  frage->antworten.push_back(false);
  partie().wechsleOptionen({12, 6, false, true});
  spielDesTages();
  EXPECT_EQ(partie().spiel().gesucht, kf::tagesgeheimzahl(kTag, 6, true));
  frage->antworten.push_back(false);
  aktion("act_new")->trigger();
  EXPECT_EQ(fenster->windowTitle(), "Knobelfux");
  EXPECT_EQ(partie().herkunft().woher, kf::Herkunft::Woher::zufall);
  EXPECT_EQ(leiste->toolTip(), "Spielnummer " + partie().spielnummer());
}

TEST_F(Tagesspiel, ABadNumberIsRefusedInTheDialogAndAGoodOneIsPlayed)
{
  frage->echteDialoge = true;
  const kf::Ziffern vorher = partie().spiel().gesucht;
  const QString gut = QString::fromStdString(*kf::spielnummer(kf::Nummernspiel{4, false, 12, 4711}));
  QString falsch = gut;
  falsch[2] = falsch[2] == '0' ? '1' : '0';

  // Enter on a mistyped number: the dialog says why and stays; Escape leaves all as it was.
  amDialog("dlg_nummer", [&](QDialog& d) {
    auto& dlg = static_cast<Tdlg_nummer&>(d);
    QTest::keyClicks(dlg.edt_nummer, falsch);
    QTest::keyClick(dlg.edt_nummer, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.lbl_meldung->isVisible());
    EXPECT_TRUE(dlg.lbl_meldung->text().startsWith("Die Spielnummer stimmt nicht")) << dlg.lbl_meldung->text().toStdString();
    EXPECT_EQ(dlg.edt_nummer->accessibleDescription(), dlg.lbl_meldung->text()) << "what a screen reader hears";
    QApplication::processEvents();
    EXPECT_GE(dlg.lbl_meldung->height(), dlg.lbl_meldung->heightForWidth(dlg.lbl_meldung->width()))
        << "every line of the reason is shown";
    QTest::keyClicks(dlg.edt_nummer, "x");
    EXPECT_FALSE(dlg.lbl_meldung->isVisible()) << "the message goes once the number is mended";
    QTest::keyClick(dlg.edt_nummer, Qt::Key_Return);
    EXPECT_EQ(dlg.lbl_meldung->text(), "Eine Spielnummer besteht nur aus Ziffern.");
    QTest::keyClick(dlg.edt_nummer, Qt::Key_Escape);
  });
  aktion("act_nummer")->trigger();
  EXPECT_EQ(partie().spiel().gesucht, vorher);
  EXPECT_EQ(partie().herkunft().woher, kf::Herkunft::Woher::zufall);

  // A good one, with a blank in it as a player copies it: its setup and secret, after the
  // question for the game on the board.
  frage->antworten.push_back(false);
  amDialog("dlg_nummer", [&](QDialog& d) {
    auto& dlg = static_cast<Tdlg_nummer&>(d);
    EXPECT_TRUE(dlg.edt_nummer->text().isEmpty());
    QTest::keyClicks(dlg.edt_nummer, gut.left(4) + ' ' + gut.mid(4));
    QTest::keyClick(dlg.edt_nummer, Qt::Key_Return);
  });
  aktion("act_nummer")->trigger();
  EXPECT_EQ(partie().optionen().ziffern, 4);
  EXPECT_EQ(partie().optionen().spiele, 12);
  EXPECT_FALSE(partie().optionen().doppelt);
  EXPECT_EQ(partie().spielnummer(), gut);
  EXPECT_EQ(fenster->windowTitle(), "Knobelfux – Spiel Nr. " + gut);
}

TEST_F(Tagesspiel, TheSharedResultShowsNoDigitOfTheSecretOrOfAGuess)
{
  aktion("act_teilen")->trigger();
  ASSERT_EQ(frage->informationen.size(), 1U) << "nothing to share yet";

  spielDesTages();
  const kf::Ziffern geheim = partie().spiel().gesucht;  // 366690
  const kf::Ziffern versuche[] = {{6, 3, 6, 6, 9, 1}, {1, 2, 3, 4, 5, 7}, geheim};
  for (const kf::Ziffern& v : versuche)
    rate(v);
  aktion("act_teilen")->trigger();
  const QString text = QGuiApplication::clipboard()->text();
  const QStringList zeilen = text.split('\n');
  ASSERT_EQ(zeilen.size(), 4) << text.toStdString();
  EXPECT_EQ(zeilen[0], "Knobelfux – Spiel des Tages 16.12.2026 – 6 Ziffern, mit Doppelten – 3/15");
  EXPECT_EQ(zeilen[1], "●●●○○·");
  EXPECT_EQ(zeilen[2], "○·····");
  EXPECT_EQ(zeilen[3], "●●●●●●");
  for (const QString& z : zeilen.mid(1))
    EXPECT_FALSE(z.contains(QRegularExpression("\\d"))) << z.toStdString();
  for (const kf::Ziffern& v : versuche)
    EXPECT_FALSE(text.contains(kf::statistik::ziffernText(v, 6)));

  // The Rückblick names the game and offers the same text.
  QGuiApplication::clipboard()->clear();
  frage->dialoge.push_back([&](QDialog& d) {
    auto* kopf = d.findChild<QLabel*>("lbl_kopf");
    EXPECT_TRUE(kopf && kopf->text().contains("Spiel des Tages 16.12.2026, Spiel Nr. ")) << kopf->text().toStdString();
    auto* teilen = d.findChild<QPushButton*>("btn_teilen");
    if (teilen == nullptr)
      return ADD_FAILURE() << "no button btn_teilen", int(QDialog::Rejected);
    teilen->click();
    return int(QDialog::Rejected);
  });
  aktion("act_rueckblick")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

TEST_F(Tagesspiel, ASavedDaysGameIsAnOrdinarySavedGame)
{
  spielDesTages();
  rate({1, 2, 3, 4, 5, 6});
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("tag.kfd");
  frage->dateien.push_back(datei);
  aktion("act_save_as")->trigger();
  QFile gelesen(datei);
  ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
  const QByteArray inhalt = gelesen.readAll();
  // Byte for byte what the game's own state gives, as for any game: nothing of the day.
  kf::datei::schreibeSpiel(ordner.filePath("gewoehnlich.kfd"), partie().spiel());
  QFile gewoehnlich(ordner.filePath("gewoehnlich.kfd"));
  ASSERT_TRUE(gewoehnlich.open(QIODevice::ReadOnly));
  EXPECT_EQ(inhalt, gewoehnlich.readAll());
  EXPECT_FALSE(inhalt.contains("2026")) << inhalt.toStdString();

  // Opened again, it goes on as a game of its own.
  aktion("act_new")->trigger();
  frage->dateien.push_back(datei);
  frage->antworten.push_back(false);
  aktion("act_open")->trigger();
  EXPECT_EQ(partie().herkunft().woher, kf::Herkunft::Woher::zufall);
  EXPECT_EQ(fenster->windowTitle(), "Knobelfux");
}

// Once a game's end has shown its secret, the same game by its number is practice: it counts
// with help, apart from the games played without.
TEST_F(Tagesspiel, ANumberPlayedAgainAfterItsSecretWasShownCountsApart)
{
  const kf::Nummernspiel nummer{4, false, 12, 4711};
  for (int mal = 0; mal < 2; ++mal) {
    ASSERT_TRUE(partie().spielNachNummer(nummer, false));
    EXPECT_EQ(partie().herkunft().uebung, mal == 1) << mal;
    partie().rate(partie().spiel().gesucht);
  }
  const auto letzte = z().aufzeichnung().speicher().letzte(2);
  ASSERT_EQ(letzte.size(), 2u);
  EXPECT_TRUE(letzte[0].nachNummer && letzte[0].uebung && letzte[0].mitHilfe());
  EXPECT_TRUE(letzte[1].nachNummer && !letzte[1].uebung && !letzte[1].mitHilfe());
  const auto werte = z().aufzeichnung().speicher().werte(partie().optionen());
  EXPECT_EQ(werte.ohneHilfe.gewonnen, 1) << "without help: the first try only";
  EXPECT_EQ(werte.mitHilfe.gewonnen, 1);
}

}  // namespace
