// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// Help requests, the help window, F1, and the info box.
#include "fenster.h"
#include "hilfe.h"
#include "info_dlg.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the help collection itself, without a window. A topic is found by its number, and its
// page's file name begins with that number, as in 102-spielen.html. A topic without a page gives
// an empty URL.
TEST(Hilfethemen, EveryAssignedTopicHasAPageAnd105HasNone)
{
  const Hilfe hilfe(Hilfe::sammlung());
  // Without a collection the topics below would fail one by one, so the test stops here and names
  // the path it tried.
  ASSERT_TRUE(hilfe.bereit()) << "no help collection at " << Hilfe::sammlung().toStdString();
  for (int thema : {100, 101, 102, 103, 104, 106, 110, 111}) {
    const QUrl seite = hilfe.seite(thema);
    ASSERT_FALSE(seite.isEmpty()) << thema;
    EXPECT_TRUE(seite.fileName().startsWith(QString::number(thema))) << thema;
    EXPECT_TRUE(hilfe.daten(seite).contains("<h1>")) << thema;
  }
  EXPECT_TRUE(hilfe.seite(105).isEmpty());
  EXPECT_TRUE(hilfe.seite(6).isEmpty());
}

TEST(Hilfethemen, RequestsMapToTopics)
{
  // 107, 112 and the huge number fall back to the start topic 100, while 6 passes unchanged
  // although it has no page. 1LL << 40 does not fit in 32 bits: cut down to an int it would become
  // 0, so the request has to be handled in its full width.
  const std::pair<qint64, int> faelle[] = {{100, 100}, {104, 104}, {106, 106}, {107, 100},
                                           {110, 110}, {111, 111}, {112, 100}, {1LL << 40, 100}, {6, 6}};
  for (const auto& [anfrage, thema] : faelle)
    EXPECT_EQ(hilfeThema(anfrage), thema) << anfrage;
}

class Hilfeanfragen : public MitFenster {
protected:
  // Counts over the whole application instead of asking the main window, which knows of just one.
  // A hidden help window does not count.
  int offeneHilfefenster() const
  {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
      n += qobject_cast<Hilfefenster*>(w) != nullptr && w->isVisible();
    return n;
  }
  // Sends the key to the given widget, since the topic depends on where it is pressed. Returns the
  // topic then shown, or -1 if there is no help window.
  int drueckeF1(QWidget* wo)
  {
    QTest::keyClick(wo, Qt::Key_F1);
    return z().hilfefenster() ? z().hilfefenster()->thema() : -1;
  }
};

TEST_F(Hilfeanfragen, TwoRequestsLeaveOneWindowWithTheLastTopic)
{
  z().act_hilfeExecute();
  ASSERT_NE(z().hilfefenster(), nullptr);
  EXPECT_EQ(z().hilfefenster()->windowTitle(), "Programm Knobelfux");
  EXPECT_EQ(z().hilfefenster()->thema(), 100);
  z().AppHelp(104);
  EXPECT_EQ(offeneHilfefenster(), 1);
  EXPECT_EQ(z().hilfefenster()->thema(), 104);
  z().AppHelp(106);
  EXPECT_EQ(z().hilfefenster()->thema(), 106);
  // 107 has no topic of its own and leads to 100. Coming from 106, the change can be seen.
  z().AppHelp(107);
  EXPECT_EQ(z().hilfefenster()->thema(), 100);
  EXPECT_EQ(offeneHilfefenster(), 1);
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
}

TEST_F(Hilfeanfragen, LinksBackAndForward)
{
  z().AppHelp(100);
  auto* browser = z().hilfefenster()->browser();
  // A relative address, like that of a link in a page, which is why topic 100 is opened first.
  // thema() must follow the page shown, including back and forward, and not the last request.
  browser->setSource(QUrl(QStringLiteral("102-spielen.html")));
  EXPECT_EQ(z().hilfefenster()->thema(), 102);
  EXPECT_TRUE(browser->toPlainText().contains("Einen Versuch eingeben"));
  browser->backward();
  EXPECT_EQ(z().hilfefenster()->thema(), 100);
  browser->forward();
  EXPECT_EQ(z().hilfefenster()->thema(), 102);
}

TEST_F(Hilfeanfragen, EscapeAndCtrlWCloseTheHelpWindow)
{
  const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {{Qt::Key_Escape, Qt::NoModifier},
                                                              {Qt::Key_W, Qt::ControlModifier}};
  for (const auto& [taste, mit] : tasten) {
    z().AppHelp(102);
    // Closing may delete the window. A QPointer then turns null, where a plain pointer would
    // dangle in the check below.
    QPointer<Hilfefenster> hilfe = z().hilfefenster();
    ASSERT_NE(hilfe, nullptr);
    hilfe->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
    // The keys reach the page the player reads, as they would.
    QTest::keyClick(hilfe->browser(), taste, mit);
    QApplication::processEvents();
    EXPECT_TRUE(hilfe.isNull() || !hilfe->isVisible()) << QKeySequence(taste | mit).toString().toStdString();
    EXPECT_EQ(offeneHilfefenster(), 0);
  }
}

TEST_F(Hilfeanfragen, ClosingTheMainWindowClosesTheHelp)
{
  z().AppHelp(102);
  z().stelleAuf([&](kf::Spiel& s) { s.offen = false; });
  fenster->close();
  QApplication::processEvents();
  EXPECT_EQ(offeneHilfefenster(), 0);
}

TEST_F(Hilfeanfragen, F1AndHelpButtonsOpenTheTopicOfTheirWindow)
{
  // Outside a dialog F1 leads to the start topic. In the dialogs below the key is pressed on an
  // inner control, so the topic has to come from the window around it.
  EXPECT_EQ(drueckeF1(z().Panel()), 100);

  spielDialog->show();
  EXPECT_EQ(drueckeF1(spielDialog->spe_zahl[2]), 102);
  spielDialog->btm_help->click();
  EXPECT_EQ(z().hilfefenster()->thema(), 102);
  spielDialog->hide();

  optionen->show();
  EXPECT_EQ(drueckeF1(optionen->rgr_zeit->findChild<QRadioButton*>()), 104);
  // The help already shows 104 from F1. Going back to 100 first proves that the button itself
  // brings up 104.
  z().AppHelp(100);
  optionen->btn_help->click();
  EXPECT_EQ(z().hilfefenster()->thema(), 104);
  optionen->hide();

  Tdlg_info info(fenster.get());
  info.show();
  EXPECT_EQ(drueckeF1(info.btn_ok), 106);
  EXPECT_EQ(offeneHilfefenster(), 1);
}

TEST_F(Hilfeanfragen, HelpWorksFromAnotherWorkingDirectory)
{
  const QString vorher = QDir::currentPath();
  QTemporaryDir anderswo;
  ASSERT_TRUE(QDir::setCurrent(anderswo.path()));
  z().AppHelp(103);
  // The working directory belongs to the whole process. It is put back before the checks, so a
  // failing ASSERT cannot leave later tests in a directory that is deleted when this one ends.
  QDir::setCurrent(vorher);
  ASSERT_NE(z().hilfefenster(), nullptr);
  EXPECT_EQ(z().hilfefenster()->thema(), 103);
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
}

TEST(Infobox, ShowsItsTexts)
{
  Tdlg_info info;
  EXPECT_EQ(info.windowTitle(), "Info");
  const std::pair<const char*, const char*> texte[] = {
      {"ProductName", "Knobelfux"},
      {"Version", "V 1.2.3"},
      {"lbl_text", "Warnung des Bundesamt für Spiele"},
      {"lab_text_1", "Dieses Spiel kann Süchtig machen"},
      {"Label1", "Weitere Informationen unter:"}};
  for (const auto& [name, text] : texte) {
    auto* schild = info.findChild<QLabel*>(QLatin1String(name));
    // Stops before the null pointer would be used if a label is missing or has another name.
    ASSERT_NE(schild, nullptr) << name;
    EXPECT_EQ(schild->text(), QString::fromUtf8(text));
  }
  EXPECT_TRUE(info.lll_info->text().contains("https://"));
  EXPECT_TRUE(info.btn_ok->isDefault());
  // The topic that F1 in this box opens, as tested above.
  EXPECT_EQ(info.property("hilfeKontext").toInt(), 106);
}

}  // namespace
