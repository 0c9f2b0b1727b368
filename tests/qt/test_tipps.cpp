// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The hints and the Tipp command of the main window.
#include "fenster.h"
#include "gespielt.h"
#include "ribbon.h"
#include "spieldatei.h"
#include "spielflaeche.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Fixture for the hint tests, built on the window that MitFenster sets up. Its helpers work
// through the same actions the player has, so a test drives the switch and the Tipp command
// instead of setting internal state.
class Tipps : public MitFenster {
protected:
  void hilfen(bool an)
  {
    // trigger() flips a checkable action, so it may run only when the state differs. That makes
    // hilfen(true) harmless when the hints are already on.
    if (z().act_hilfen()->isChecked() != an)
      z().act_hilfen()->trigger();
  }

  // What the player sees of the hints: the status bar and the board's colours and tips.
  struct Ansicht {
    // Text and visibility are kept as pairs because a hidden label may still hold a text;
    // comparing the text alone would miss a label that appears or vanishes.
    std::vector<std::pair<QString, bool>> leiste;
    std::vector<std::pair<QColor, QString>> felder;
    bool operator==(const Ansicht&) const = default;
  };
  // Takes a snapshot that two moments of a test can compare with ==. The comparison goes by
  // position, so it relies on the status bar keeping the same labels in the same order between the
  // two calls.
  Ansicht ansicht()
  {
    Ansicht a;
    for (auto* l : fenster->statusBar()->findChildren<QLabel*>())
      if (l->objectName() != "StatusBar_nummer")  // the game's number, whatever the hints
        a.leiste.emplace_back(l->text(), l->isVisible());
    // Goes over all kZiffernMax columns, not just those the current setup uses, so a change in an
    // unused field would show up too.
    for (int r = 0; r < kf::kZeilen; ++r)
      for (int c = 0; c < kf::kZiffernMax; ++c)
        a.felder.emplace_back(z().feld(r, c)->palette().color(QPalette::Base), z().feld(r, c)->toolTip());
    return a;
  }

  // findChild gives null when there is no label of this name, and the tests use the result without
  // a check. The label must therefore exist even while the hints are off; it is just not visible
  // then.
  QLabel* moeglich() const { return fenster->statusBar()->findChild<QLabel*>("StatusBar_moeglich"); }

  // Asks for a Tipp and waits until the search is over (`abbrechen`: the player cancels at once).
  void tipp(bool abbrechen = false)
  {
    // The spy has to be connected before the command starts. wait() counts just the signals that
    // arrive while it runs, so the end of the search must be delivered by the event loop and not
    // from inside act_tippExecute().
    QSignalSpy ende(&z().partie(), &Partie::tippBeendet);
    z().act_tippExecute();
    // The click comes before control returns to the event loop, which is why the progress dialog
    // must already exist when act_tippExecute() returns.
    if (abbrechen)
      z().fortschritt()->findChild<QPushButton*>()->click();
    // A failed ASSERT leaves this helper but not the test that called it; the test goes on and
    // reports its own failures after this one. The minute is an upper limit, not a delay.
    ASSERT_TRUE(ende.wait(60000));
  }
};

TEST_F(Tipps, BothCommandsSitInTheTippsGroupAndTheExtrasMenu)
{
  auto* gruppe = z().rib_knobelfux()->findChild<QFrame*>("rib_tipps");
  ASSERT_NE(gruppe, nullptr);
  EXPECT_NE(gruppe->findChild<QToolButton*>("rib_knopf_act_hilfen"), nullptr);
  EXPECT_NE(gruppe->findChild<QToolButton*>("rib_knopf_act_tipp"), nullptr);
  // The search starts from the group's parent, so it succeeds only if the Tipps group and the
  // Anwendung group lie under the same parent widget.
  EXPECT_TRUE(gruppe->parentWidget()->findChild<QFrame*>("rib_anwendung_gruppe") != nullptr);

  // The menu is found by its title, with the ampersand of its shortcut included; a changed title
  // makes the assertion below fail rather than crash the test.
  QMenu* extras = nullptr;
  for (auto* m : fenster->findChildren<QMenu*>())
    if (m->title() == "&Extras")
      extras = m;
  ASSERT_NE(extras, nullptr);
  EXPECT_TRUE(extras->actions().contains(z().act_hilfen()));
  EXPECT_TRUE(extras->actions().contains(z().act_tipp()));

  EXPECT_TRUE(z().act_hilfen()->isCheckable());
  EXPECT_EQ(z().act_tipp()->toolTip(), "Tipp ");
  EXPECT_EQ(z().act_tipp()->statusTip(), "Schlägt einen guten nächsten Versuch vor");
  EXPECT_EQ(z().act_tipp()->property("hilfeKontext").toInt(), 102);
  EXPECT_FALSE(z().act_tipp()->icon().isNull());
}

// Compares three snapshots: before any row, after two rows with the hints off, and after the hints
// were switched on and off again. The last two must be equal, so switching off has to undo every
// colour, tip and label that switching on brought.
TEST_F(Tipps, OffByDefaultAndThenTheBoardAndStatusBarAreUntouched)
{
  EXPECT_FALSE(z().act_hilfen()->isChecked());
  const Ansicht vorher = ansicht();
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  rate({0, 1, 2, 3, 4, 5});
  // With 999999 as the secret, 012345 would have scored nothing at all, but it scored 5 gut. This
  // gives the hints something to mark, so their silence here means something.
  rate({9, 9, 9, 9, 9, 9});  // contradicts the first row
  const Ansicht gespielt = ansicht();
  EXPECT_EQ(gespielt.leiste, vorher.leiste);
  // Row 1 contradicts row 0 but looks like it: both played, neither marked nor with a tip.
  for (int c = 0; c < kf::kZiffernMax; ++c) {
    EXPECT_EQ(z().feld(1, c)->palette().color(QPalette::Base), z().feld(0, c)->palette().color(QPalette::Base));
    EXPECT_TRUE(z().feld(1, c)->toolTip().isEmpty());
  }
  EXPECT_FALSE(moeglich()->isVisible());

  hilfen(true);
  // Guards the check that follows: if switching the hints on changed nothing, the return to the
  // old view would prove nothing.
  EXPECT_NE(ansicht(), gespielt);
  hilfen(false);
  EXPECT_EQ(ansicht(), gespielt);
}

TEST_F(Tipps, CountAndRowsThatContradictEarlierOnes)
{
  hilfen(true);
  ASSERT_TRUE(moeglich()->isVisible());
  // Six places with ten digits each and repeats allowed give 10 to the power of 6 numbers before
  // the first row.
  EXPECT_EQ(moeglich()->text(), "1.000.000 Zahlen möglich");

  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  rate({0, 1, 2, 3, 4, 5});  // 0 richtig, 5 gut
  const auto zeilen = kf::gespielteZeilen(z().spiel());
  // The expected count is computed from the rows on the board, so the test needs no fixed number.
  // The German locale then puts dots between the thousands, as the label does.
  const auto anzahl = kf::moeglicheGeheimzahlen(kf::Vorrat::von({6, true}), zeilen).size();
  EXPECT_EQ(moeglich()->text(), QLocale(QLocale::German).toString(qulonglong(anzahl)) + " Zahlen möglich");

  // Measured against itself, 012345 would score 6 richtig, while the row on the board says 0
  // richtig and 5 gut. These are the two scores the tip below has to name.
  rate({0, 1, 2, 3, 4, 5});  // the same again cannot be it: it scored 0 richtig
  // With 123457 as the secret, 012345 shares the digits 1 to 5 but none in its place, which is
  // again 5 gut and 0 richtig. The second row is the same guess as the first, so it agrees as
  // well.
  rate({1, 2, 3, 4, 5, 7});  // fits
  EXPECT_TRUE(z().feld(0, 0)->toolTip().isEmpty());
  EXPECT_EQ(z().feld(1, 3)->toolTip(),
            "<p>Diese Zahl konnte nicht mehr die gesuchte sein: „Spiel 0“ hat 5 gut und 0 richtig, mit "
            "ihr als gesuchter Zahl wären es 0 gut und 6 richtig.</p>");
  EXPECT_NE(z().feld(1, 0)->palette().color(QPalette::Base), z().feld(0, 0)->palette().color(QPalette::Base));
  EXPECT_TRUE(z().feld(2, 0)->toolTip().isEmpty());
}

// Checks the layout of the status bar at the width the window was designed for, where a long hint,
// the clock and the count compete for room.
TEST_F(Tipps, TheCountHasALineOfItsOwnAtTheDesignedWidth)
{
  hilfen(true);
  fenster->resize(Tfrm_main::kBreite, fenster->height());
  // Sends the event that hovering over the action would cause, so that the hint really stands in
  // the panel while the widths are measured.
  QStatusTipEvent tipp(z().act_hilfen()->statusTip());
  QApplication::sendEvent(fenster.get(), &tipp);
  QApplication::processEvents();
  auto* hinweis = z().statusPanel(0);
  auto* uhr = z().statusPanel(1);
  // Brings the rectangles into the coordinates of the status bar. geometry() is relative to a
  // widget's own parent, so rectangles of widgets with different parents could not be compared.
  const auto inLeiste = [&](QWidget* w) { return QRect(w->mapTo(fenster->statusBar(), QPoint()), w->size()); };
  EXPECT_GE(hinweis->width(), 300) << "as much room as without the hints";
  EXPECT_GE(hinweis->width(), hinweis->fontMetrics().horizontalAdvance(hinweis->text())) << "the hint is not clipped";
  EXPECT_GE(moeglich()->width(), moeglich()->sizeHint().width());
  EXPECT_FALSE(inLeiste(moeglich()).intersects(inLeiste(uhr)));
  EXPECT_FALSE(inLeiste(moeglich()).intersects(inLeiste(hinweis)));
}

// No row is played here, so nothing but the rule on repeats can exclude a number: 112345 has two
// 1s and is ruled out until doppelt is set, after which the same number is possible.
TEST_F(Tipps, TheVerdictKnowsThatTheSecretHasNoRepeatedDigit)
{
  z().stelleAuf([&](kf::Spiel& s) {
    s.doppelt = false;
    s.gesucht = {1, 2, 3, 4, 5, 6};
  });
  hilfen(true);
  EXPECT_TRUE(z().partie().urteil({1, 1, 2, 3, 4, 5}).startsWith("Diese Zahl kann nicht die gesuchte sein: Ohne doppelte"));
  EXPECT_TRUE(z().partie().urteil({1, 2, 3, 4, 5, 6}).startsWith("Diese Zahl kann die gesuchte sein"));
  z().stelleAuf([&](kf::Spiel& s) { s.doppelt = true; });
  EXPECT_TRUE(z().partie().urteil({1, 1, 2, 3, 4, 5}).startsWith("Diese Zahl kann die gesuchte sein"));
}

// Opens the guess dialog twice through scripted answers. Both return Rejected, so the dialog adds
// no row and the game must still stand at one row in the end.
TEST_F(Tipps, TheGuessDialogJudgesTheGuessOnlyWithHints)
{
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  rate({0, 1, 2, 3, 4, 5});
  QStringList urteile;
  // Starts as true so that the expectation of false also proves that the scripted dialog ran. The
  // second round works the other way: it begins with false and must end with true.
  bool sichtbar = true;
  frage->dialoge.push_back([&](QDialog& d) {
    // isVisibleTo() asks whether the label would show if the dialog did, so the answer does not
    // depend on the dialog being on the screen.
    sichtbar = static_cast<Tdlg_spiel&>(d).lbl_urteil->isVisibleTo(&d);
    return int(QDialog::Rejected);
  });
  z().act_spielExecute();
  EXPECT_FALSE(sichtbar);

  hilfen(true);
  // Changes the guess twice within one dialog and reads the verdict after each change, so the text
  // has to follow the digits at once. 999999 fails against the first row, 123457 agrees with it.
  frage->dialoge.push_back([&](QDialog& d) {
    auto& dlg = static_cast<Tdlg_spiel&>(d);
    sichtbar = dlg.lbl_urteil->isVisibleTo(&d);
    dlg.setzeTipp({9, 9, 9, 9, 9, 9});
    urteile << dlg.lbl_urteil->text();
    dlg.setzeTipp({1, 2, 3, 4, 5, 7});
    urteile << dlg.lbl_urteil->text();
    return int(QDialog::Rejected);
  });
  z().act_spielExecute();
  EXPECT_TRUE(sichtbar);
  ASSERT_EQ(urteile.size(), 2);
  EXPECT_EQ(urteile[0], "Diese Zahl kann nicht die gesuchte sein: „Spiel 0“ hat 5 gut und 0 richtig, mit ihr "
                        "als gesuchter Zahl wären es 0 gut und 0 richtig.");
  EXPECT_TRUE(urteile[1].startsWith("Diese Zahl kann die gesuchte sein (eine von ")) << urteile[1].toStdString();
  EXPECT_FALSE(spielDialog->lbl_urteil->isVisibleTo(spielDialog)) << "hidden again after the dialog";
  EXPECT_EQ(z().spiel().zeile, 1u);
}

TEST_F(Tipps, TippFillsTheGuessDialogWithTheSolversSuggestion)
{
  z().stelleAuf([&](kf::Spiel& s) {
    s.ziffern = 4;
    s.spiele = 12;
  });
  z().zeig(false, false);
  // The game uses the first four places, so the secret is 7710: 0123 scores 2 gut and 4567 scores
  // 1 gut.
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {7, 7, 1, 0, 0, 0}; });
  // The last two digits differ from those of the guesses below, so the 5 expected at index 4 can
  // be traced to the guesses and not to this preset.
  spielDialog->setzeTipp({5, 5, 5, 5, 3, 3});
  rate({0, 1, 2, 3, 5, 5});
  rate({4, 5, 6, 7, 5, 5});

  // Asks the solver directly with the same setup and rows. This works as a reference because the
  // same position must give the same suggestion both times.
  const auto erwartet = kf::schlageVor({4, true}, kf::gespielteZeilen(z().spiel()));
  ASSERT_TRUE(erwartet.tipp);
  kf::Ziffern gezeigt{};
  // Reads the digits the dialog shows when it opens and then rejects it: a Tipp fills in the guess
  // but must not play it.
  frage->dialoge.push_back([&](QDialog& d) {
    gezeigt = static_cast<Tdlg_spiel&>(d).versuch();
    return int(QDialog::Rejected);
  });
  tipp();
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(gezeigt[i], (*erwartet.tipp)[i]) << i;
  EXPECT_EQ(gezeigt[4], 5u) << "hidden fields keep their values";
  EXPECT_EQ(z().spiel().zeile, 2u) << "the player still decides";
}

// Plays a whole course of Tipps at the keyboard until one contradicts an earlier row, then adds a
// contradicting guess of the player's own, so that both kinds of row stand on one board and their
// looks can be compared.
TEST_F(Tipps, ATippRowIsMarkedAsSuchAndNeverAsTheTypistsMistake)
{
  // Four digits without repeats, the hints on, everything at the keyboard.
  frage->antworten = {false};
  z().partie().wechsleOptionen({15, 4, false, false});
  hilfen(true);
  frage->echteDialoge = true;
  const auto nimmTipp = [&] {
    const auto vorher = z().partie().spiel().zeile;
    // Scheduled before the shortcut is pressed: once a real dialog is open, its event loop has
    // control, and typing into it must come from a timer.
    QTimer::singleShot(0, [] { tippeInDenDialog(""); });
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(fenster.get(), Qt::Key_T, Qt::ControlModifier);
    // Waits for a change of the row number instead of a certain value, because the search runs on
    // after the key press. A failed ASSERT in this lambda ends the lambda, not the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return z().partie().spiel().zeile != vorher; }, 30000));
  };
  // Tipps until one suggests a number that can no longer be the secret (it splits the rest
  // better): the case the board used to paint as a mistake.
  int unmoeglich = -1;
  for (int i = 0; i < 6 && unmoeglich < 0; ++i) {
    nimmTipp();
    // zeile is the number of rows played, so the row just added is one less: with zeile at 3 it is
    // row 2.
    const int r = static_cast<int>(z().partie().spiel().zeile) - 1;
    ASSERT_GE(r, 0) << "won before any Tipp was impossible: this test wants another game";
    // widersprueche() has one text per row, and an empty one means that the row agrees with those
    // before it.
    if (!z().partie().widersprueche().at(static_cast<std::size_t>(r)).isEmpty())
      unmoeglich = r;
  }
  // Also catches the case that six Tipps brought no contradiction, which leaves -1. Row 0 cannot
  // be the one, since nothing stands before it.
  ASSERT_GE(unmoeglich, 1);
  // The player's own guess: the first row again, which cannot be the secret any more.
  QByteArray erste;
  for (int c = 0; c < 4; ++c)
    erste += z().feld(0, c)->text().toLatin1();
  rateMitTasten(erste.constData());
  // If the impossible Tipp was row 2, three rows were played before this guess and four after it,
  // which is unmoeglich + 2; the player's own row is then row 3.
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<int>(z().partie().spiel().zeile) == unmoeglich + 2; }));
  const int eigene = unmoeglich + 1;

  const auto grund = [&](int r) { return z().feld(r, 0)->palette().color(QPalette::Base); };
  for (int r = 0; r <= unmoeglich; ++r) {
    const QLineEdit* feld = z().feld(r, 0);
    EXPECT_TRUE(feld->toolTip().contains("Vom Tipp vorgeschlagen")) << r;
    EXPECT_TRUE(feld->accessibleDescription().startsWith("Vom Tipp vorgeschlagen")) << r;
    EXPECT_FALSE(feld->accessibleDescription().contains('<')) << "plain words for a screen reader";
    const QColor c = grund(r);
    // Adds up the gaps between the colour channels: a tint of 230, 228, 225 gives 2 + 3 = 5 and
    // passes, while a clear red or yellow goes far beyond 12. This avoids tying the test to one
    // exact colour.
    EXPECT_LT(std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()), 12) << r << ": a neutral tint";
    EXPECT_EQ(c, grund(0)) << r << ": one look for every Tipp row";
  }
  EXPECT_TRUE(z().feld(unmoeglich, 0)->toolTip().contains("trotzdem")) << "and why it was suggested";
  EXPECT_TRUE(z().feld(eigene, 0)->toolTip().startsWith("<p>Diese Zahl konnte nicht mehr die gesuchte sein"));
  // Compares the channels of one colour, so the test asks for a reddish or yellowish tone without
  // fixing its shade.
  EXPECT_GT(grund(eigene).red(), grund(eigene).green() + 20) << "the player's own contradiction keeps its colour";
  EXPECT_NE(grund(eigene), grund(unmoeglich));
}

// Four digits without repeats, opened with 1122 and 0345 at the keyboard: the Tipp comes
// from the book for that opening, here a guess with a repeat (it splits the rest best);
// the game takes it, and the guess dialog says why the Tipp proposes what cannot be the
// secret.
TEST_F(Tipps, AfterAnOpeningWithRepeatsItsBookMayRepeatADigitAndSaysWhy)
{
  frage->antworten = {false};
  z().partie().wechsleOptionen({15, 4, false, false});
  // Neither opening guess hits anything in 6789. That excludes 0 to 5 and leaves the 24 orders of
  // 6, 7, 8 and 9 as possible secrets.
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {6, 7, 8, 9, 0, 0}; });
  hilfen(true);
  frage->echteDialoge = true;
  rateMitTasten("1122");
  rateMitTasten("0345");
  ASSERT_EQ(z().partie().spiel().zeile, 2u);
  QString urteil;
  // Reads the verdict before Return closes the dialog, since the label is hidden again afterwards.
  // The variable is captured by reference and must outlive the timer, which it does by being
  // declared outside.
  QTimer::singleShot(0, [&] {
    amDialog("dlg_spiel", [&](QDialog& d) {
      urteil = d.findChild<QLabel*>("lbl_urteil")->text();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
  });
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  QTest::keyClick(fenster.get(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return z().partie().spiel().zeile == 3; }, 30000));
  QString zeile;
  for (int c = 0; c < 4; ++c)
    zeile += z().feld(2, c)->text();
  // 6678 has two 6s and so is none of the 24 numbers left. That is why the verdict must name the
  // rule on repeats and still give a reason for the suggestion.
  EXPECT_EQ(zeile, "6678");
  EXPECT_TRUE(urteil.contains("Ohne doppelte Ziffern")) << urteil.toStdString();
  EXPECT_TRUE(urteil.contains("trotzdem")) << urteil.toStdString();
}

// Cancelling must leave no trace: no second dialog, no other digits in the guess dialog, no
// further row and no error message.
TEST_F(Tipps, CancellingTheTippChangesNothing)
{
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  rate({0, 1, 2, 3, 4, 4});  // an opening no book answers: the Tipp searches
  const auto vorher = spielDialog->versuch();
  tipp(true);  // a dialog would throw: none is scripted
  // The one name in the list comes from the guess played above; a dialog opened for the cancelled
  // Tipp would add another.
  EXPECT_EQ(frage->dialogNamen, std::vector<QString>{"dlg_spiel"});
  EXPECT_EQ(spielDialog->versuch(), vorher);
  EXPECT_EQ(z().spiel().zeile, 1u);
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
}

// Two damaged files test two different checks: rows that no number can satisfy, and rows that some
// number satisfies but not the secret stored with them.
TEST_F(Tipps, ASavedGameWithContradictingRowsIsReportedWhileHintsAreOn)
{
  QTemporaryDir ordner;
  kf::Spiel gespeichert;
  gespeichert.spiele = 12;
  gespeichert.ziffern = 4;
  gespeichert.zeile = 2;
  gespeichert.gesucht = {1, 2, 3, 4, 0, 0};
  const char* reihen[2][8] = {{"5", "6", "7", "8", "0", "0", "0", "0"},   // right for 1 2 3 4
                              {"5", "6", "7", "8", "0", "0", "0", "1"}};  // the same guess, another score
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 8; ++c)
      gespeichert.zelle(r, c) = reihen[r][c];
  const QString kaputt = ordner.filePath("kaputt.kfd");
  // Written before the cell is changed, because the same object then serves for the second file.
  kf::datei::schreibeSpiel(kaputt, gespeichert);
  // Rows that fit each other but not the game's own secret.
  gespeichert.zelle(1, 3) = "9";  // 9 in the last place: possible, but not for 1 2 3 4
  const QString falsch = ordner.filePath("falsch.kfd");
  kf::datei::schreibeSpiel(falsch, gespeichert);

  z().partie().oeffneDatei(kaputt);
  EXPECT_TRUE(frage->fehlerMeldungen.empty()) << "nothing is said without hints";
  EXPECT_EQ(z().spiel().zeile, 2u);

  // Switching the hints on must check the game that is already loaded. The second file is opened
  // with the hints on and is checked while loading.
  hilfen(true);
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  EXPECT_EQ(frage->fehlerMeldungen[0], "Die Zeilen dieses Spielstands widersprechen sich: Keine Zahl passt zu "
                                       "„Spiel 0“ bis „Spiel 1“. Die Datei ist beschädigt.");
  EXPECT_EQ(moeglich()->text(), "Keine Zahl möglich");

  // The messages pile up over the whole test, so this file's message is the second one, at index
  // 1.
  z().partie().oeffneDatei(falsch);
  ASSERT_EQ(frage->fehlerMeldungen.size(), 2u);
  EXPECT_EQ(frage->fehlerMeldungen[1], "Die Bewertung in „Spiel 1“ passt nicht zur gesuchten Zahl dieses "
                                       "Spielstands. Die Datei ist beschädigt.");
  EXPECT_EQ(z().spiel().zeile, 2u) << "the game is loaded all the same";

  // Tipp has nothing to suggest for the first file.
  z().partie().oeffneDatei(kaputt);
  // The search must report its end even when it finds nothing, otherwise the helper would wait in
  // vain. Opening the file again may bring its own message first, which is why the last one is
  // read.
  tipp();
  EXPECT_EQ(frage->fehlerMeldungen.back(), "Es gibt keinen Tipp: Keine Zahl passt zu allen Zeilen. Der Spielstand ist beschädigt.");
}

// The digit overview as a plain count over every code of the setup with the scoring rule.
struct Erwartet {
  // Indexed by place first and digit second. Places beyond the setup's length stay false.
  std::array<std::array<bool, 10>, 6> moeglich{};
  // The lowest and highest number of times a digit occurs in the numbers still possible. If 3905
  // and 3906 are left, the digit 5 has 0 and 1, the digit 3 has 1 and 1.
  std::array<int, 10> mindestens{}, hoechstens{};
};

// Tries every number of the setup against every row, 10,000 of them for four places and 1,000,000
// for six. It is slow but simple, and it shares no more than the scoring rule with the code whose
// result it checks.
Erwartet zaehle(const kf::Spiel& spiel)
{
  const auto zeilen = kf::gespielteZeilen(spiel);
  const int n = spiel.optionen().stellen();
  Erwartet e;
  // Higher than any real count, so the first number that fits replaces it. If no number fits, 99
  // stays next to a maximum of 0.
  e.mindestens.fill(99);
  int grenze = 1;
  for (int i = 0; i < n; ++i)
    grenze *= 10;
  for (int wert = 0; wert < grenze; ++wert) {
    kf::Ziffern code{};
    std::array<int, 10> anzahl{};
    // Takes the digits from the right, which keeps leading zeros: with four places, 42 becomes 0 0
    // 4 2 and counts two zeros.
    for (int i = n - 1, rest = wert; i >= 0; --i, rest /= 10) {
      code[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(rest % 10);
      ++anzahl[static_cast<std::size_t>(rest % 10)];
    }
    // Applies to the numbers that could be the secret, not to the rows: a guess may repeat a digit
    // even when the secret may not.
    if (!spiel.doppelt && std::any_of(anzahl.begin(), anzahl.end(), [](int a) { return a > 1; }))
      continue;
    // A number stays possible only if, taken as the secret, it would have given each row exactly
    // the score on the board. With no rows, all_of is true and every number stays.
    const bool passt = std::all_of(zeilen.begin(), zeilen.end(), [&](const kf::Rateversuch& z) {
      std::int32_t gut = 0, richtig = 0;
      kf::test(gut, richtig, code, z.ziffern, n);
      return kf::Bewertung{gut, richtig} == z.bewertung;
    });
    if (!passt)
      continue;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
      e.moeglich[i][code[i]] = true;
    for (std::size_t d = 0; d < 10; ++d) {
      e.mindestens[d] = std::min(e.mindestens[d], anzahl[d]);
      e.hoechstens[d] = std::max(e.hoechstens[d], anzahl[d]);
    }
  }
  return e;
}

// Adds real mouse clicks on the ribbon and the comparison of the overview with the brute-force
// count.
class Uebersicht : public Tipps {
protected:
  // The player clicks the tab "Anwendung" ...
  void klickeAnwendung()
  {
    auto* reiter = z().rib_knobelfux()->reiter();
    // The second tab is clicked in the middle of its rectangle, as tabRect() gives positions
    // within the tab bar, which is also the widget that gets the click.
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
    QApplication::processEvents();  // the window takes the width this tab needs
  }
  // ... and there "Hilfen anzeigen".
  void klickeHilfen()
  {
    // The button must be visible to be clicked, so its tab is opened first. This helper toggles: a
    // second call switches the hints off again.
    klickeAnwendung();
    auto* knopf = z().rib_knobelfux()->findChild<QToolButton*>("rib_knopf_act_hilfen");
    ASSERT_TRUE(knopf->isVisible());
    QTest::mouseClick(knopf, Qt::LeftButton);
  }

  // A window with room for the board and the overview at their full size (the screen of
  // the tests is smaller than the window would open at).
  void platzFuerBeide()
  {
    auto* flaeche = fenster->findChild<Spielflaeche*>("spielflaeche");
    ASSERT_NE(flaeche, nullptr);
    // Negative differences are raised to 0, so the window can grow but not shrink: a lack of 100
    // in width with 50 to spare in height gives 100 and 0.
    const QSize mehr = flaeche->sizeHint() - flaeche->size();
    fenster->resize(fenster->size() + mehr.expandedTo(QSize(0, 0)));
    QApplication::processEvents();
  }

  // Every cell of the overview against the count.
  void vergleiche(const char* wann)
  {
    SCOPED_TRACE(wann);
    const Erwartet e = zaehle(z().spiel());
    auto* tafel = z().tafel();
    const int n = static_cast<int>(z().spiel().optionen().stellen());
    for (int s = 0; s < 6; ++s) {
      EXPECT_EQ(tafel->stellenName(s)->isVisible(), s < n) << s;
      if (s >= n)
        continue;
      const auto& stelle = e.moeglich[static_cast<std::size_t>(s)];
      // A place is certain when a single digit is left for it; that digit then reads "sicher", and
      // the other nine are excluded.
      const bool sicher = std::count(stelle.begin(), stelle.end(), true) == 1;
      for (int d = 0; d < 10; ++d) {
        auto* zelle = tafel->zelle(s, d);
        const bool moeglich = stelle[static_cast<std::size_t>(d)];
        const QString wie = !moeglich ? "ausgeschlossen" : sicher ? "sicher" : "möglich";
        EXPECT_EQ(zelle->toolTip(), QString("Stelle %1: %2 %3").arg(s + 1).arg(d).arg(wie));
        EXPECT_EQ(zelle->text(), moeglich ? QString::number(d) : QString("·")) << s << "," << d;
      }
    }
    for (int d = 0; d < 10; ++d) {
      const auto i = static_cast<std::size_t>(d);
      // Equal bounds show as one number, different ones as a range: 1 and 1 give "1", 0 and 2 give
      // "0–2".
      const QString text = e.mindestens[i] == e.hoechstens[i]
                               ? QString::number(e.mindestens[i])
                               : QString("%1–%2").arg(e.mindestens[i]).arg(e.hoechstens[i]);
      EXPECT_EQ(tafel->anzahl(d)->text(), text) << d;
    }
  }
};

TEST_F(Uebersicht, ShowsWhatTheRemainingSecretsAllowAndFollowsEveryRow)
{
  frage->echteDialoge = true;
  auto* tafel = fenster->findChild<QFrame*>("pnl_ziffernuebersicht");
  ASSERT_EQ(tafel, z().tafel());
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 1, 2, 9, 9, 9}; });
  rateMitTasten("012345");
  EXPECT_FALSE(tafel->isVisible()) << "not with the hints off";
  klickeAnwendung();
  platzFuerBeide();
  // Measured after the tab was opened and the window enlarged, because both may change its size;
  // only the effect of the hints may remain in the comparison.
  const int breite = fenster->width();
  const QRect brett = z().Panel()->geometry();

  klickeHilfen();
  ASSERT_TRUE(z().act_hilfen()->isChecked());
  ASSERT_TRUE(tafel->isVisible());
  EXPECT_EQ(z().Panel()->geometry(), brett) << "the board keeps its size";
  vergleiche("one row");
  rateMitTasten("999111");
  vergleiche("two rows");
  // Against 112999 this scores 4 richtig and 2 gut. Six hits in six places settle the digits, two
  // 1s, one 2 and three 9s, so the overview can say that the 9 occurs exactly three times.
  rateMitTasten("119299");
  vergleiche("three rows");
  EXPECT_EQ(z().tafel()->anzahl(9)->toolTip(), "Die 9 kommt genau 3-mal vor");

  klickeHilfen();
  EXPECT_FALSE(tafel->isVisible());
  EXPECT_EQ(fenster->width(), breite) << "the window never changed its width";
}

// Walks the window from full size down to its smallest and back, and checks at each stop who gives
// up room: first the type of the overview, then the board.
TEST_F(Uebersicht, TheWindowKeepsItsSizeAndTheOverviewGivesWayBeforeTheBoard)
{
  frage->echteDialoge = true;
  rateMitTasten("012345");
  klickeAnwendung();
  platzFuerBeide();
  const QSize fensterVorher = fenster->size();
  const QRect brettVorher = z().Panel()->geometry();
  const double voll = QApplication::font().pointSizeF();
  const int brettBreite = z().Panel()->sizeHint().width();
  const double brettSchrift = z().feld(0, 0)->font().pointSizeF();
  auto* platz = fenster->findChild<QFrame*>("pnl_ziffernuebersicht_platz");
  ASSERT_NE(platz, nullptr);
  EXPECT_TRUE(platz->isVisible()) << "the overview's place is kept with the hints off";
  EXPECT_GE(brettVorher.width(), brettBreite);

  // Every text of the overview whole: nothing cut by a column too narrow.
  const auto ganz = [&](const char* wo) {
    QApplication::processEvents();
    for (auto* schild : z().tafel()->findChildren<QLabel*>()) {
      if (schild->isVisible() && !schild->text().isEmpty()) {
        EXPECT_GE(schild->contentsRect().width(), schild->fontMetrics().horizontalAdvance(schild->text()))
            << wo << ": " << schild->objectName().toStdString();
      }
    }
  };

  klickeHilfen();
  ASSERT_TRUE(z().tafel()->isVisible());
  EXPECT_FALSE(platz->isVisible());
  EXPECT_EQ(fenster->size(), fensterVorher) << "the window does not jump";
  EXPECT_EQ(z().Panel()->geometry(), brettVorher) << "nor does the board";
  EXPECT_DOUBLE_EQ(z().tafel()->font().pointSizeF(), voll);
  ganz("with room for both");

  // A little narrower: the overview takes a smaller type, the board keeps its size.
  fenster->resize(fenster->width() - 40, fenster->height());
  QApplication::processEvents();
  EXPECT_LT(z().tafel()->font().pointSizeF(), voll);
  EXPECT_EQ(z().Panel()->width(), brettBreite);
  EXPECT_DOUBLE_EQ(z().feld(0, 0)->font().pointSizeF(), brettSchrift);
  ganz("narrower");

  // At the smallest the board shrinks too, after the overview has gone down to its smallest.
  fenster->resize(fenster->minimumSizeHint());
  QApplication::processEvents();
  // Font sizes may be rounded on their way through the layout, hence a small tolerance instead of
  // an exact comparison.
  EXPECT_NEAR(z().tafel()->font().pointSizeF(), voll * Spielflaeche::kKleinsteSchrift, 0.05);
  EXPECT_LT(z().feld(0, 0)->font().pointSizeF(), brettSchrift);
  ganz("smallest");
  // There, with the hints off, the note gives way and the board has the whole width.
  const QSize klein = fenster->size();
  klickeHilfen();
  EXPECT_EQ(fenster->size(), klein);
  EXPECT_FALSE(platz->isVisible());
  EXPECT_GE(z().Panel()->width(), brettBreite);

  // Back at the old size with the hints off, the placeholder must hold the room again and the
  // board must lie exactly where it began, so shrinking leaves nothing behind.
  fenster->resize(fensterVorher);
  QApplication::processEvents();
  EXPECT_TRUE(platz->isVisible());
  EXPECT_EQ(z().Panel()->geometry(), brettVorher);
}

TEST_F(Uebersicht, FourDigitsWithoutRepeatsDownToTheSecret)
{
  frage->echteDialoge = true;
  z().stelleAuf([&](kf::Spiel& s) { s.setzeOptionen({12, 4, false, false}); });
  z().neustart();
  // The secret is set after neustart(), so that starting the new game cannot replace it.
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {3, 9, 0, 5, 0, 0}; });
  klickeHilfen();
  vergleiche("no row");
  EXPECT_EQ(z().tafel()->anzahl(0)->toolTip(), "Die 0 kommt 0- bis 1-mal vor");
  // 3906, 3965 and 3605 each differ from 3905 in one place. Only 3905 and 3966 agree with both
  // 3906 and 3965 in three places, and 3966 repeats a digit, so the secret alone is left.
  for (const char* zug : {"0123", "3906", "3965", "3605"})
    rateMitTasten(zug);
  vergleiche("four rows");
  EXPECT_EQ(z().tafel()->zelle(1, 9)->toolTip(), "Stelle 2: 9 sicher");
}

TEST_F(Uebersicht, ADarkPaletteKeepsTheCellsReadable)
{
  QPalette dunkel = dunklePalette();
  dunkel.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  z().stelleAuf([&](kf::Spiel& s) { s.setzeOptionen({12, 4, false, false}); });
  z().neustart();
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {3, 9, 0, 5, 0, 0}; });
  hilfen(true);
  // The palette is changed while the overview is already showing, so the cells must take up new
  // colours and not just read them when they are made.
  fenster->setPalette(dunkel);
  QApplication::processEvents();
  // Background and text of a cell, read from what it draws.
  const auto farben = [](QLabel* zelle) {
    const QImage bild = zelle->grab().toImage();
    QColor hell = bild.pixelColor(0, 0), dunkelst = hell;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QColor c = bild.pixelColor(x, y);
        hell = c.lightness() > hell.lightness() ? c : hell;
        dunkelst = c.lightness() < dunkelst.lightness() ? c : dunkelst;
      }
    return std::pair{bild.pixelColor(3, bild.height() / 2), std::pair{dunkelst, hell}};
  };
  auto* tafel = z().tafel();
  ASSERT_EQ(tafel->zelle(2, 0)->toolTip(), "Stelle 3: 0 möglich");
  const auto [grund, spanne] = farben(tafel->zelle(2, 0));
  EXPECT_LT(grund.lightness(), 110) << "a dark cell";
  EXPECT_GT(spanne.second.lightness(), 180) << "with light text";
  // These guesses leave 3905 as the one possible number, which turns the 3 in the first place from
  // possible to certain and so brings out the other cell colour.
  for (const kf::Ziffern& tipp : {kf::Ziffern{3, 9, 0, 6}, kf::Ziffern{3, 9, 6, 5}, kf::Ziffern{3, 6, 0, 5}})
    rate(tipp);
  ASSERT_EQ(tafel->zelle(0, 3)->toolTip(), "Stelle 1: 3 sicher");
  EXPECT_EQ(farben(tafel->zelle(0, 3)).first, dunkel.color(QPalette::Highlight)) << "a certain digit in the highlight";
}

// Fixture whose window starts from stored settings with the hints switched on.
class TippsGespeichert : public MitFenster {
protected:
  // The values must be in the store before the window is made, since they are read at its start.
  // The QSettings object goes out of scope here and writes them out.
  void vorEinrichten() override
  {
    QSettings speicher;
    const std::pair<const char*, int> werte[] = {{"top", 10}, {"left", 10}, {"width", 480}, {"height", 660},
                                                 {"spiele", 15}, {"ziffern", 6}, {"zeit", 0}, {"doppelt", 1},
                                                 {"hilfen", 1}};
    for (const auto& [name, wert] : werte)
      speicher.setValue(QLatin1String(name), wert);
  }
};

TEST_F(TippsGespeichert, TheSwitchIsReadAndWrittenWithTheSettings)
{
  EXPECT_TRUE(z().act_hilfen()->isChecked());
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
  z().act_hilfen()->trigger();
  z().stelleAuf([&](kf::Spiel& s) { s.offen = false; });
  // Closing must succeed before the store is read, because the changed switch is expected there
  // afterwards. offen is cleared beforehand, so the window closes with no game open.
  ASSERT_TRUE(fenster->close());
  EXPECT_EQ(QSettings().value("hilfen").toInt(), 0);
}

}  // namespace
