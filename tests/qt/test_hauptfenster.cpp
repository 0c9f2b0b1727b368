// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its board, status bar, clock, commands and failure report.
#include "anwendung.h"
#include "fehler.h"
#include "fenster.h"
#include "ribbon.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

namespace {

// Runs the tests below on a main window shown by MitFenster. z() reaches the window's parts, and
// frage stands in for the player: it holds the answers to give and collects the messages shown.
// Most board tests set a position with stelleAuf, which hands the lambda the kf::Spiel to change,
// then guess with rate or rateMitTasten and read the widgets back. Nothing is added to the base;
// the class only gives these tests their own suite name.
class Hauptfenster : public MitFenster {};

TEST_F(Hauptfenster, BoardHasItsFieldsAndLabelsByName)
{
  const auto felder = z().Panel()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
  const auto schilder = z().Panel()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  // Fifteen rows of eight fields, six digits and two scores, make 120. Three labels a row make 45.
  EXPECT_EQ(felder.size(), 120);
  EXPECT_EQ(schilder.size(), 45);

  std::set<QString> namen;
  for (auto* w : felder) {
    namen.insert(w->objectName());
    EXPECT_TRUE(w->isReadOnly());
    EXPECT_FALSE(w->accessibleName().isEmpty());
  }
  for (auto* w : schilder)
    namen.insert(w->objectName());
  // 120 + 45 = 165, so a set of this size proves that no name occurs twice, neither among the
  // fields nor between fields and labels.
  EXPECT_EQ(namen.size(), 165u);

  // The digits at the end are the row followed by the column: edt_sp_105 is row 10, column 5. The
  // spellings lpl_spiel_7 and lbl_wiess_11 are expected exactly so, and lbl_spiel_7 must not exist
  // beside the former. Renaming such a widget breaks a search by name.
  for (const char* name : {"edt_sp_00", "edt_sp_05", "edt_sp_105", "edt_sp_140", "edt_sp_145",
                           "edt_w_0", "edt_s_14", "lbl_spiel_14", "lpl_spiel_7", "lbl_spiel_0",
                           "lbl_weiss_12", "lbl_wiess_11", "lbl_schwarz_3"})
    EXPECT_TRUE(namen.count(QLatin1String(name))) << name;
  EXPECT_FALSE(namen.count(QStringLiteral("lbl_spiel_7")));

  const auto text = [&](const char* name) {
    return z().Panel()->findChild<QLabel*>(QLatin1String(name))->text();
  };
  // Row numbers are padded to two places, so a single digit follows two spaces.
  EXPECT_EQ(text("lbl_spiel_14"), "Spiel 14");
  EXPECT_EQ(text("lpl_spiel_7"), "Spiel  7");
  EXPECT_EQ(text("lbl_spiel_0"), "Spiel  0");
  EXPECT_EQ(text("lbl_weiss_13"), "gut");
  EXPECT_EQ(text("lbl_schwarz_0"), "richtig");
  // The spoken name keeps the row's index but counts digits from one: column 1 of row 3 is "Ziffer
  // 2".
  EXPECT_EQ(z().feld(3, 1)->accessibleName(), "Spiel 3, Ziffer 2");
  EXPECT_EQ(z().feld(0, 1), z().Panel()->findChild<QLineEdit*>("edt_sp_01"));
  EXPECT_EQ(z().feld(10, kf::kSpalteRichtig), z().Panel()->findChild<QLineEdit*>("edt_s_10"));
}

TEST_F(Hauptfenster, RowTopsFollowTheDesignWithRowFourteenAtTheTop)
{
  // y grows downwards, so a larger y for the lower row number puts row 0 at the bottom. The loop
  // stops one short because it compares with r + 1.
  for (int r = 0; r + 1 < kf::kZeilen; ++r)
    EXPECT_GT(z().feld(r, 0)->y(), z().feld(r + 1, 0)->y());
  // right() is the last pixel inside a field. Being less than the next field's x therefore means
  // that the two do not overlap.
  for (int c = 0; c + 1 < kf::kSpalten; ++c)
    EXPECT_LT(z().feld(5, c)->geometry().right(), z().feld(5, c + 1)->x());
}

TEST_F(Hauptfenster, ZeigShowsRowsAndColumnsAndKeepsTexts)
{
  // A text of its own for each cell: row 3, column 4 holds "34" and row 14, column 7 holds "147".
  // The comparison at the end would notice a text that was cleared or had moved to another cell.
  for (int r = 0; r < kf::kZeilen; ++r)
    for (int c = 0; c < kf::kSpalten; ++c)
      z().feld(r, c)->setText(QStringLiteral("%1").arg(r * 10 + c));

  // Goes through the four settings on one window, so rows and columns must come back as well as
  // disappear.
  for (bool rows15 : {false, true}) {
    for (bool digits6 : {false, true}) {
      z().zeig(rows15, digits6);
      for (int r = 0; r < kf::kZeilen; ++r) {
        for (int c = 0; c < kf::kZiffernMax; ++c)
          EXPECT_EQ(z().feld(r, c)->isVisible(), kf::zelleSichtbar(r, c, rows15, digits6));
        // The scores depend on the rows alone. With rows15 false, rows 0 to 11 keep them whether
        // digits6 is set or not.
        EXPECT_EQ(z().feld(r, kf::kSpalteGut)->isVisible(), r <= 11 || rows15);
        EXPECT_EQ(z().feld(r, kf::kSpalteRichtig)->isVisible(), r <= 11 || rows15);
      }
      EXPECT_EQ(z().Panel()->findChild<QLabel*>("lbl_spiel_13")->isVisible(), rows15);
      EXPECT_TRUE(z().Panel()->findChild<QLabel*>("lbl_schwarz_11")->isVisible());
    }
  }
  for (int r = 0; r < kf::kZeilen; ++r)
    for (int c = 0; c < kf::kSpalten; ++c)
      EXPECT_EQ(z().feld(r, c)->text(), QStringLiteral("%1").arg(r * 10 + c));
}

TEST_F(Hauptfenster, FirstShowingSetsUpTheGame)
{
  // Nothing is set up here: these are the values the window has once the fixture has shown it.
  // zeile is the row the next guess goes into, so 0 means an untouched board.
  EXPECT_EQ(z().spiel().spiele, 15);
  EXPECT_EQ(z().spiel().ziffern, 6);
  EXPECT_TRUE(z().spiel().offen);
  EXPECT_EQ(z().spiel().zeile, 0u);
  EXPECT_FALSE(z().Timer().isActive());
  EXPECT_TRUE(z().feld(14, 5)->isVisible());
  EXPECT_EQ(z().statusPanel(0)->text(), "Mögliche Ziffern : 0 - 9");
  EXPECT_EQ(z().statusPanel(1)->text(), "00:00:00");
  EXPECT_EQ(z().statusPanel(2)->text(), "");
  // Pages count from zero, so 2 is the third one; the tab text confirms which page that is.
  EXPECT_EQ(z().rib_knobelfux()->aktuelleSeite(), 2);
  EXPECT_EQ(z().rib_knobelfux()->reiter()->tabText(2), "&Hilfe");
}

TEST_F(Hauptfenster, StatusTipOfACommandReachesPanelZero)
{
  auto* knopf = z().rib_knobelfux()->findChild<QToolButton*>("rib_knopf_act_new");
  ASSERT_NE(knopf, nullptr);
  // The event is sent by hand instead of moving the mouse. Qt passes a status tip from a widget up
  // through its parents until one accepts it, which is how the button's text gets to the window's
  // status bar.
  QStatusTipEvent tipp(knopf->statusTip());
  QApplication::sendEvent(knopf, &tipp);
  EXPECT_EQ(z().statusPanel(0)->text(), "Neues Spiel Beginnen");
  // The braces matter: with QString() this line would declare a function instead of an event. An
  // empty tip leaves panel 0 blank; it does not bring back the text about the possible digits.
  QStatusTipEvent leer(QString{});
  QApplication::sendEvent(z().Panel(), &leer);
  EXPECT_EQ(z().statusPanel(0)->text(), "");
}

TEST_F(Hauptfenster, CommandsCarryTheirHints)
{
  struct Hinweis { QAction* aktion; const char* kurz; const char* lang; const char* kategorie; int hilfe; };
  // Texts are compared to the letter, including the space that ends each short hint. act_play and
  // kurz_spiel share their texts but not their help topic, 102 against 103, so neither row can
  // stand for the other.
  const Hinweis tabelle[] = {
      {z().act_new(), "Neus Spiel ", "Neues Spiel Beginnen", "Datei", 103},
      {z().act_open(), "Öffnen ", "Öffnet ein bestehendes Spiel", "Datei", 103},
      {z().act_save_as(), "Speichern unter ", "Speichert das Spiel unter einem neuen Namen", "Datei", 103},
      {z().act_end(), "Beenden ", "Beendet das Spiel", "Datei", 101},
      {z().act_play(), "Spiel eingeben ", "Öffnet das Fenster um ein Spiel einzugeben", "Extras", 102},
      {z().act_options(), "Optionen ", "Optionen bearbeiten", "Extras", 104},
      {z().act_information(), "Information ", "Information über das Programm", "Hilfe", 106},
      {z().kurz_spiel(), "Spiel eingeben ", "Öffnet das Fenster um ein Spiel einzugeben", "Extras", 103},
  };
  for (const auto& h : tabelle) {
    EXPECT_EQ(h.aktion->toolTip(), QString::fromUtf8(h.kurz)) << h.aktion->objectName().toStdString();
    EXPECT_EQ(h.aktion->statusTip(), QString::fromUtf8(h.lang));
    // A property that was never set reads as an empty string or 0, so a forgotten one fails here
    // too.
    EXPECT_EQ(h.aktion->property("kategorie").toString(), QString::fromUtf8(h.kategorie));
    EXPECT_EQ(h.aktion->property("hilfeKontext").toInt(), h.hilfe);
    EXPECT_FALSE(h.aktion->icon().isNull());
  }
  EXPECT_EQ(z().act_play()->text(), "Sp&iel...");  // S is Speichern's beside it in the context menu
  EXPECT_EQ(z().act_save_as()->text(), "Speichern &unter...");
}

TEST_F(Hauptfenster, ContextMenuHoldsPlaySeparatorAndThreeFileCommands)
{
  const auto eintraege = z().pop_menu()->actions();
  // Must stop the test on a wrong count, since the lines below index the list up to 4.
  ASSERT_EQ(eintraege.size(), 5);
  EXPECT_EQ(eintraege[0], z().act_play());
  EXPECT_TRUE(eintraege[1]->isSeparator());
  EXPECT_EQ(eintraege[2], z().act_new());
  EXPECT_EQ(eintraege[3], z().act_open());
  EXPECT_EQ(eintraege[4], z().act_save());
}

TEST_F(Hauptfenster, ClockTicksInTheStatusBar)
{
  // Calling the tick handler directly advances the game by one second without waiting for one.
  z().TimerTimer();
  EXPECT_EQ(z().statusPanel(1)->text(), "0:0:1");
  EXPECT_EQ(z().spiel().sekunden, 1u);
}

TEST_F(Hauptfenster, NeustartStopsTheTimerAndEmptiesTheBoard)
{
  // With zeit set, the clock is expected to run as soon as the position stands. The ASSERT after
  // it makes sure of that; otherwise neustart could pass without having stopped anything.
  z().stelleAuf([&](kf::Spiel& s) {
    s.zeit = true;
    s.zelle(2, 3) = "9";
    s.zeile = 3;
  });
  ASSERT_TRUE(z().spiel().uhrLaeuft);
  z().neustart();
  EXPECT_FALSE(z().Timer().isActive());
  EXPECT_EQ(z().feld(2, 3)->text(), "");
  EXPECT_EQ(z().spiel().zeile, 0u);
  EXPECT_EQ(z().statusPanel(1)->text(), "00:00:00");
}

TEST_F(Hauptfenster, CtrlATriggersPlay)
{
  QSignalSpy gespielt(z().act_play(), &QAction::triggered);
  // Qt delivers shortcuts only in the active window, so the key must wait until the window system
  // has activated this one.
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  QTest::keyClick(fenster.get(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(gespielt.count(), 1);
}

TEST_F(Hauptfenster, AFailureInAHandlerIsReportedAndTheWindowStays)
{
  // The exception leaves a handler called by the event loop, not a call made by this test. It is
  // thrown once qWaitFor processes events, and must be caught there for the test to go on.
  QTimer::singleShot(0, fenster.get(), [] { throw kf::Fehler("Festplatte voll"); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frage->fehlerMeldungen.empty(); }, 5000));
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  // The report is the exception's own text, a full stop and a fixed sentence.
  EXPECT_EQ(frage->fehlerMeldungen[0], "Festplatte voll. Es ist ein Fehler in der Applikation aufgetreten.");
  EXPECT_TRUE(fenster->isVisible());
}

TEST_F(Hauptfenster, DoubleClickMinimisesOnlyOnTheFreeArea)
{
  auto* schild = z().Panel()->findChild<QLabel*>("lbl_spiel_3");
  // Qt hands a mouse event that a child ignores on to its parent, so a double click on a label can
  // reach the panel. It must not count as one on the free area. These two clicks come first
  // because the last one minimises the window.
  QTest::mouseDClick(schild, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseDClick(z().feld(3, 3), Qt::LeftButton);
  EXPECT_FALSE(fenster->isMinimized());
  QTest::mouseDClick(z().Panel(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(fenster->isMinimized());
}

TEST_F(Hauptfenster, TheRowToPlayIsMarkedAndTheEndingRowStandsOutDuringTheMessage)
{
  // The secret is fixed so that guesses of zeros are certain to miss and the last guess is certain
  // to win.
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  auto* brett = z().Panel();
  EXPECT_EQ(brett->aktiveZeile(), 0);
  // At r = 0 the guess fills row 0, and the mark must move to row 1: its name turns bold, row 0
  // loses the bold type, and their backgrounds differ. After three misses row 3 is next.
  for (int r = 0; r < 3; ++r) {
    rate({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(brett->aktiveZeile(), r + 1);
    EXPECT_TRUE(brett->beschriftung(r + 1, 0)->font().bold());
    EXPECT_FALSE(brett->beschriftung(r, 0)->font().bold());
    EXPECT_NE(z().feld(r + 1, 0)->palette().color(QPalette::Base), z().feld(r, 0)->palette().color(QPalette::Base));
  }
  // -2 is a value the checks below never expect. -1 already means "no row", so starting from it
  // would hide that the message never came.
  int endZeile = -2, aktivBeimEnde = -2;
  // Runs while the message is up. The values must be taken here because a new game has begun by
  // the time rate returns, and both rows are different then.
  frage->beiInformation = [&] {
    endZeile = brett->endZeile();
    aktivBeimEnde = brett->aktiveZeile();
  };
  rate({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(endZeile, 3) << "the winning row, while the message is shown";
  EXPECT_EQ(aktivBeimEnde, -1) << "nothing to play in a game that is over";
  EXPECT_EQ(brett->endZeile(), -1);
  EXPECT_EQ(brett->aktiveZeile(), 0) << "the new game";
}

TEST_F(Hauptfenster, TheTwoScoresLookUnlikeEachOtherAndTheDigits)
{
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  // Against 1 2 3 4 5 6, the 1 is in its place, which makes richtig 1. The 3 and the 2 occur
  // elsewhere, which makes gut 2. The zeros score nothing.
  rate({1, 3, 2, 0, 0, 0});
  auto* gut = z().feld(0, kf::kSpalteGut);
  auto* richtig = z().feld(0, kf::kSpalteRichtig);
  EXPECT_EQ(gut->text(), "2");
  EXPECT_EQ(richtig->text(), "1");
  // One score is a filled box and the other only an outline, so they can be told apart by shape
  // and not just by colour.
  EXPECT_TRUE(richtig->styleSheet().contains("background: palette(highlight)"));
  EXPECT_TRUE(gut->styleSheet().contains("border: 2px solid palette(highlight)"));
  EXPECT_FALSE(gut->styleSheet().contains("background: palette(highlight)"));
  EXPECT_TRUE(z().feld(0, 0)->styleSheet().isEmpty());
  EXPECT_TRUE(z().feld(1, kf::kSpalteRichtig)->styleSheet().isEmpty()) << "no badge on an empty row";
  // Each caption ends a few pixels before its box.
  for (int welche : {1, 2}) {
    auto* schild = z().Panel()->beschriftung(0, welche);
    // Caption 1 belongs to gut and caption 2 to richtig. As right() is still inside the caption,
    // adding 3 leaves at least two free pixels before the box.
    EXPECT_LE(schild->geometry().right() + 3, (welche == 1 ? gut : richtig)->x());
  }
}

TEST_F(Hauptfenster, ACountOfZeroWearsNoBadge)
{
  // Ten guesses of one digit each: "richtig" is how often that digit is in the secret, so
  // most are 0 and some are not; "gut" is always 0. Then one with every digit once.
  frage->echteDialoge = true;
  const char* zuege[] = {"000000", "111111", "222222", "333333", "444444", "555555",
                         "666666", "777777", "888888", "999999", "012345"};
  int nullen = 0, treffer = 0;
  for (int r = 0; r < 11; ++r) {
    rateMitTasten(zuege[r]);
    // The row counter has moved on only if the guess was taken, so the scores read below really
    // belong to row r.
    ASSERT_EQ(z().partie().spiel().zeile, static_cast<std::uint32_t>(r + 1)) << "the game must go on";
    for (int c : {kf::kSpalteGut, kf::kSpalteRichtig}) {
      QLineEdit* feld = z().feld(r, c);
      const bool null = feld->text() == "0";
      // A style sheet must be missing exactly when the score is "0"; both directions are checked
      // at once.
      EXPECT_EQ(feld->styleSheet().isEmpty(), null) << r << "," << c << ": " << feld->text().toStdString();
      (null ? nullen : treffer) += c == kf::kSpalteRichtig;
    }
  }
  // Six secret digits cover at most six of the ten values. At least four of the one-digit guesses
  // therefore score 0 for richtig and at least one does not, so both cases have been seen whatever
  // the secret is.
  EXPECT_GT(nullen, 0);
  EXPECT_GT(treffer, 0);
}

TEST_F(Hauptfenster, AfterAGuessTheKeyboardIsOnTheNewRowWhichTellsItsScore)
{
  // (That only the new row is sent to a screen reader is checked through AT-SPI.)
  frage->echteDialoge = true;
  rateMitTasten("123456");
  rateMitTasten("654321");
  QLineEdit* richtig = z().feld(1, kf::kSpalteRichtig);
  // Asks the window for its focus widget, which is known even while the window is not active.
  // QApplication::focusWidget() further down needs the activation that comes before it.
  EXPECT_EQ(fenster->focusWidget(), richtig) << "not the application menu's button";
  QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(richtig);
  ASSERT_NE(zugang, nullptr);
  EXPECT_EQ(zugang->text(QAccessible::Name), "Spiel 1, richtig");
  // The secret is not set in this test, so the expected scores are taken from the fields; only the
  // wording and the digits are fixed.
  EXPECT_EQ(zugang->text(QAccessible::Description).toStdString(),
            QStringLiteral("Spiel 1: 6 5 4 3 2 1 – gut %1, richtig %2")
                .arg(z().feld(1, kf::kSpalteGut)->text(), richtig->text())
                .toStdString());
  EXPECT_TRUE(z().feld(2, kf::kSpalteRichtig)->accessibleDescription().isEmpty()) << "an empty row tells nothing";

  // From there, Ctrl+A still plays: the field takes no key of the window's for itself.
  QTimer::singleShot(0, [] { tippeInDenDialog("111111"); });
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  ASSERT_EQ(QApplication::focusWidget(), richtig);
  // In an ordinary QLineEdit Ctrl+A selects the text. The third row filled below shows that the
  // shortcut got past the field.
  QTest::keyClick(richtig, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(z().partie().spiel().zeile, 3u);
}

TEST_F(Hauptfenster, TheClockReadsAsTheDesignWritesIt)
{
  // Hours, minutes and seconds without leading zeros; "00:00:00" only after a reset.
  frage->antworten = {false};
  z().partie().wechsleOptionen({15, 6, true, true});
  EXPECT_EQ(z().statusPanel(1)->text(), "00:00:00");
  frage->echteDialoge = true;
  rateMitTasten("123456");
  EXPECT_TRUE(z().Timer().isActive()) << "the first row starts the clock";
  // Must stay in ascending order, as the clock is only ever ticked forwards from one case to the
  // next. The values lie on and around the carries to minutes and hours.
  const std::pair<int, const char*> faelle[] = {{1, "0:0:1"}, {36, "0:0:36"}, {61, "0:1:1"}, {3599, "0:59:59"},
                                                {3600, "1:0:0"}, {3661, "1:1:1"}};
  int sekunden = 0;
  QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(z().statusPanel(1));
  ASSERT_NE(zugang, nullptr);
  ASSERT_NE(zugang->valueInterface(), nullptr) << "the play time is a value for a screen reader";
  ASSERT_NE(zugang->textInterface(), nullptr);
  EXPECT_EQ(zugang->text(QAccessible::Name), "Spielzeit");
  for (const auto& [bis, text] : faelle) {
    // Adds only the seconds still lacking: from 1 to 36 that is 35 ticks.
    for (; sekunden < bis; ++sekunden)
      z().TimerTimer();
    EXPECT_EQ(z().statusPanel(1)->text().toStdString(), text);
    // The accessible value is the plain number of seconds, 3661 where the text reads "1:1:1".
    EXPECT_EQ(zugang->valueInterface()->currentValue().toInt(), bis);
    EXPECT_EQ(zugang->textInterface()->text(0, zugang->textInterface()->characterCount()).toStdString(), text);
  }
  frage->antworten = {false};
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  QTest::keyClick(fenster.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(z().statusPanel(1)->text(), "00:00:00");
}

TEST_F(Hauptfenster, ADarkThemeStaysReadable)
{
  QPalette dunkel = dunklePalette();
  fenster->setPalette(dunkel);
  // Row 0 is the row to play and has a background of its own; row 5 is an ordinary one. Both must
  // follow the window's palette.
  for (int r : {0, 5}) {
    const QPalette feld = z().feld(r, 0)->palette();
    // Lightness runs from 0 to 255, so these limits ask for a dark field with light text and leave
    // the exact colours open.
    EXPECT_LT(feld.color(QPalette::Base).lightness(), 110) << r;
    EXPECT_GT(feld.color(QPalette::Text).lightness(), 180) << r;
  }
}

TEST_F(Hauptfenster, TheBoardScalesWithTheWindow)
{
  auto* brett = z().Panel();
  const auto pruefe = [&](const char* wie) {
    // A resize takes full effect only once its events are handled; without this the old geometry
    // could be measured.
    QApplication::processEvents();
    const QRect innen = brett->rect();
    for (int r = 0; r < kf::kZeilen; ++r)
      for (int c = 0; c < kf::kSpalten; ++c)
        ASSERT_TRUE(innen.contains(z().feld(r, c)->geometry())) << wie << " " << r << "," << c;
    const QRect name = brett->beschriftung(14, 0)->geometry();
    EXPECT_LT(name.right(), z().feld(14, 0)->x()) << wie << ": the row's name fits before its digits";
  };
  const int breite = z().feld(0, 0)->width();
  fenster->resize(fenster->width() * 3 / 2, fenster->height() * 3 / 2);
  pruefe("larger");
  // The window grows by half, but a quarter is enough for a field, which leaves room for margins
  // and rounding.
  EXPECT_GT(z().feld(0, 0)->width(), breite * 5 / 4);
  const double gross = z().feld(0, 0)->font().pointSizeF();
  fenster->resize(fenster->minimumSizeHint());
  pruefe("smallest");
  EXPECT_LT(z().feld(0, 0)->font().pointSizeF(), gross);
}

TEST(QtUebersetzung, MessageBoxButtonsSpeakGerman)
{
  ASSERT_TRUE(KfAnwendung::ladeQtUebersetzung());
  // Qt looks up the standard button texts in this context. Without a loaded translation
  // translate() returns its input, so the comparison would see "&Yes".
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Nein");
}

}  // namespace
