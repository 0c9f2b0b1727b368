// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistik and Rückblick windows, opened through their commands.
#include "verteilung.h"
#include "fenster.h"
#include "rueckblick_dlg.h"
#include "statistik_dlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

// Starts from an empty store and offers a game whose scores are known beforehand, so that tests
// can name exact figures. Derived fixtures extend vorEinrichten() to plant a file of their own in
// place of the missing one.
class StatistikFenster : public MitFenster {
protected:
  // Overrides that plant a store must call this one first, since it deletes whatever stands at the
  // standard path.
  void vorEinrichten() override
  {
    // Every test begins with no statistics.
    const QString datei = kf::statistik::Speicher::standardDatei();
    // SQLite keeps its write-ahead log and shared memory in files beside the database. A leftover
    // log must not outlive the database it belongs to, so all three go. A missing file only makes
    // remove() return false, which is ignored.
    for (const char* rest : {"", "-wal", "-shm"})
      QFile::remove(datei + QLatin1String(rest));
  }

  // A four-digit game without repeats whose secret is 1 2 3 4.
  void vierStellen()
  {
    // The options name the rows first and the digits second: 12 rows, 4 digits.
    z().stelleAuf([&](kf::Spiel& s) { s.setzeOptionen({12, 4, false, false}); });
    z().neustart();
    // Set after the restart, so that it replaces whatever secret the new game began with. The
    // array has six places and a four-digit game uses the first four; the zeros only fill it up.
    z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 0, 0}; });
  }

  // Four rows: nothing, the same again, two right and two good, the hit.
  void spieleBekanntesSpiel()
  {
    // The scores, as gut/richtig, are 0/0, 0/0, 2/2 and 0/4. In 1 2 4 3 the 1 and 2 stand in their
    // places, while 4 and 3 are in the secret but swapped. The hit ends the game, so callers find
    // one finished game recorded and a fresh board.
    vierStellen();
    rate({5, 6, 7, 8, 0, 0});
    rate({5, 6, 7, 8, 0, 0});
    rate({1, 2, 4, 3, 0, 0});
    rate({1, 2, 3, 4, 0, 0});
  }

  // The cell must exist: item() gives null for one never filled, and that is dereferenced here.
  // Callers with a varying number of rows check rowCount() first.
  static QString text(QTableWidget* t, int zeile, int spalte) { return t->item(zeile, spalte)->text(); }
};

TEST_F(StatistikFenster, TheCommandsSitInTheGroupAuswertungAndTheExtrasMenu)
{
  auto* gruppe = z().rib_knobelfux()->findChild<QWidget*>("rib_auswertung");
  ASSERT_NE(gruppe, nullptr);
  QStringList knoepfe;
  for (auto* knopf : gruppe->findChildren<QToolButton*>())
    knoepfe << knopf->defaultAction()->objectName();
  // Asks only that both are among the buttons, so further commands in the group do not break the
  // test.
  EXPECT_TRUE(knoepfe.contains("act_statistik") && knoepfe.contains("act_rueckblick")) << knoepfe.join(' ').toStdString();

  auto* menue = fenster->findChild<QMenu*>("rib_anwendungsmenue");
  ASSERT_NE(menue, nullptr);
  QMenu* extras = nullptr;
  for (QAction* a : menue->actions())
    if (a->text() == "&Extras")
      extras = a->menu();
  ASSERT_NE(extras, nullptr);
  EXPECT_TRUE(extras->actions().contains(z().act_statistik()));
  EXPECT_TRUE(extras->actions().contains(z().act_rueckblick()));
}

TEST_F(StatistikFenster, StatistikShowsTheSetupOnTheBoardWithAndWithoutHelp)
{
  spieleBekanntesSpiel();
  z().act_hilfen()->trigger();  // hints on: this game counts as played with help
  rate({5, 6, 7, 8, 0, 0});
  // Queued before the command runs, because the question it raises takes its answer from here.
  // False declines to save the game.
  frage->antworten = {false};
  z().act_neuExecute();  // given up

  bool gezeigt = false;
  // The handler waits in the queue until the command below opens the window. It returns the
  // dialog's result as an int, which rules out the ASSERT macros inside it, since those return
  // nothing.
  frage->dialoge.push_back([&](QDialog& d) -> int {
    gezeigt = true;
    auto& dlg = static_cast<Tdlg_statistik&>(d);
    EXPECT_EQ(dlg.windowTitle(), "Statistik");
    EXPECT_EQ(dlg.spielart()->currentText(), "4 Ziffern, 12 Zeilen, ohne Doppelte");
    QTableWidget* w = dlg.werteTabelle();
    EXPECT_EQ(w->verticalHeaderItem(0)->text(), "Spiele");
    // Column 0 holds the games without help, column 1 those with it. The won game lands in the
    // first and the one given up with hints on in the second, so each column counts one game.
    EXPECT_EQ(text(w, 0, 0), "1");
    EXPECT_EQ(text(w, 1, 0), "1");
    EXPECT_EQ(text(w, 4, 0), "100,0 %");
    // The mean number of rows over the wins: one win in four rows gives 4,00. The column with help
    // has no win to average and shows a dash instead of a number.
    EXPECT_EQ(text(w, 5, 0), "4,00");
    EXPECT_EQ(text(w, 7, 0), "4 Zeilen");
    EXPECT_EQ(text(w, 8, 0), "1 Sieg");
    EXPECT_EQ(text(w, 0, 1), "1") << "the game given up with the hints on";
    EXPECT_EQ(text(w, 3, 1), "1");
    EXPECT_EQ(text(w, 5, 1), "–");

    // The rows to a win beside the solver's own.
    const auto& reihen = dlg.diagramm()->reihen();
    // Stops before reihen[2] is read out of bounds. The comma expression records the failure and
    // then yields the 0 that the lambda has to return.
    if (reihen.size() != 3)
      return ADD_FAILURE() << "three series", 0;
    EXPECT_EQ(dlg.diagramm()->zeilen(), 12);
    // The argument is the row of the win, counted from 1. The only win without help came in row 4,
    // so that row holds the whole 100 percent.
    EXPECT_DOUBLE_EQ(reihen[0].anteil(4), 100.0);
    EXPECT_EQ(reihen[2].name, "Löser");
    double loeser = 0;
    for (int z = 1; z <= 12; ++z)
      loeser += reihen[2].anteil(z);
    // The solver's shares over rows 1 to 12 must add up to the whole. They are sums of fractions
    // in floating point, hence the small tolerance instead of equality.
    EXPECT_NEAR(loeser, 100.0, 1e-9);
    // What a screen reader hears of a bar.
    EXPECT_EQ(dlg.diagramm()->zellText(4, 0), "Ohne Hilfe, 4 Zeilen: 1 Sieg, 100 %");

    QTableWidget* spiele = dlg.spieleTabelle();
    if (spiele->rowCount() != 2)
      return ADD_FAILURE() << "two games", 0;
    // The newest game stands first: the one given up is row 0 and the earlier win row 1.
    EXPECT_EQ(text(spiele, 0, 2), "aufgegeben");
    EXPECT_EQ(text(spiele, 0, 5), "Hilfen");
    EXPECT_EQ(text(spiele, 1, 2), "gewonnen");
    EXPECT_EQ(text(spiele, 1, 3), "4");

    // Another setup has no games.
    dlg.spielart()->setCurrentIndex(0);
    // Changing the group only starts the reading. Without the wait the table could still show the
    // figures of the group before.
    EXPECT_TRUE(dlg.warteAufWerte());
    EXPECT_EQ(text(w, 0, 0), "0");
    EXPECT_EQ(text(w, 5, 0), "–");

    // A game chosen in the list opens its review.
    auto* knopf = dlg.findChild<QPushButton*>("btn_rueckblick");
    EXPECT_FALSE(knopf->isEnabled()) << "no game chosen yet";
    // Row 1 is the won game, which had four rows; the Rückblick opened from it must therefore show
    // four.
    spiele->selectRow(1);
    EXPECT_TRUE(knopf->isEnabled());
    // Queued from inside the running handler, so that it meets the dialog which the click below
    // opens on top of the Statistik.
    frage->dialoge.push_back([&](QDialog& r) -> int {
      auto& rueck = static_cast<Tdlg_rueckblick&>(r);
      EXPECT_EQ(rueck.objectName(), "dlg_rueckblick");
      EXPECT_EQ(rueck.tabelle()->rowCount(), 4);
      return int(QDialog::Rejected);
    });
    knopf->click();
    return int(QDialog::Rejected);
  });
  z().act_statistik()->trigger();
  // Without this the test would pass even if the window never opened, because the expectations
  // inside the handler would not have run.
  EXPECT_TRUE(gezeigt);
  // Needed before end()[-2], which would reach in front of a shorter list.
  ASSERT_GE(frage->dialogNamen.size(), 2u);
  EXPECT_EQ(frage->dialogNamen.back(), "dlg_rueckblick");
  EXPECT_EQ(frage->dialogNamen.end()[-2], "dlg_statistik");
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
}

// The figures are read on a thread of their own: the window stands, and takes keys, before
// they are there; the group chosen last is the one shown.
TEST_F(StatistikFenster, TheWindowStandsBeforeTheFiguresAreReadAndShowsTheGroupChosenLast)
{
  spieleBekanntesSpiel();
  // Built directly and never run as a modal dialog, so the test keeps control while the figures
  // are being read. The options passed choose the group shown first.
  Tdlg_statistik dlg(z().aufzeichnung().speicher(), *frage, {12, 4, false, false});
  // The constructor has already returned while the reading goes on, which shows that it does not
  // wait for the figures.
  EXPECT_TRUE(dlg.liest());
  EXPECT_EQ(dlg.findChild<QLabel*>("lbl_leer")->text(), "Die Statistik wird gelesen …");
  QTest::keyClick(dlg.spielart(), Qt::Key_Home);  // 6 digits, 15 rows, repeats: no games
  QTest::keyClick(dlg.spielart(), Qt::Key_End);   // back to the game's group while both are read
  EXPECT_TRUE(dlg.liest());
  ASSERT_TRUE(dlg.warteAufWerte());
  // End chose the last entry, index 7, so the result of the empty group picked by Home must not
  // overwrite it, whichever reading finishes first.
  EXPECT_EQ(dlg.spielart()->currentIndex(), 7);
  EXPECT_EQ(text(dlg.werteTabelle(), 0, 0), "1");
  EXPECT_EQ(dlg.spieleTabelle()->rowCount(), 1);
  EXPECT_TRUE(dlg.findChild<QLabel*>("lbl_leer")->text().isEmpty());
}

TEST_F(StatistikFenster, ExportAndResetFromTheStatistikWindow)
{
  spieleBekanntesSpiel();
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("statistik.csv");
  frage->dialoge.push_back([&](QDialog& d) -> int {
    auto& dlg = static_cast<Tdlg_statistik&>(d);
    // The name the file dialog will hand back; it has to be there before the click.
    frage->dateien = {datei};
    dlg.findChild<QPushButton*>("btn_export")->click();
    // The reset further down empties the store, so the export has to be finished before the test
    // goes on.
    EXPECT_TRUE(dlg.warteAufArbeit()) << "written in the background";

    frage->antworten = {false};
    dlg.findChild<QPushButton*>("btn_zuruecksetzen")->click();
    // Deleting is a job in the background and the figures are read again after it, so both waits
    // come before the table is looked at.
    EXPECT_TRUE(dlg.warteAufArbeit());
    EXPECT_TRUE(dlg.warteAufWerte());
    EXPECT_EQ(dlg.spieleTabelle()->rowCount(), 1) << "No keeps every game";
    frage->antworten = {true};
    dlg.findChild<QPushButton*>("btn_zuruecksetzen")->click();
    EXPECT_TRUE(dlg.warteAufArbeit());
    EXPECT_TRUE(dlg.warteAufWerte());
    EXPECT_EQ(dlg.spieleTabelle()->rowCount(), 0);
    EXPECT_EQ(text(dlg.werteTabelle(), 0, 0), "0");
    return int(QDialog::Rejected);
  });
  z().act_statistik()->trigger();

  QFile csv(datei);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // Records end in CR LF, so splitting leaves an empty piece after the last one, which is skipped.
  // What remains is the heading and the one game.
  const QStringList zeilen = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(zeilen.size(), 2);
  // In order: 4 digits, 12 rows, no repeats, won, 4 rows used.
  EXPECT_TRUE(zeilen[1].contains(";4;12;nein;gewonnen;4;")) << zeilen[1].toStdString();
  // Each guess is followed by gut/richtig, so 1243 against the secret 1234 reads 2/2 and the hit
  // reads 0/4.
  EXPECT_TRUE(zeilen[1].contains(";nein;0;1234;5678 0/0, 5678 0/0, 1243 2/2, 1234 0/4;")) << zeilen[1].toStdString();
  // One question for each click on the reset, answered No and then Yes. The export asked nothing.
  ASSERT_EQ(frage->fragen.size(), 2u);
  EXPECT_TRUE(frage->fragen[0].startsWith("Soll die ganze Statistik gelöscht werden?"));
  EXPECT_EQ(frage->dateiTitel, std::vector<QString>{"Exportieren"});
}

// The Statistik at the keyboard alone, after one game given up at the keyboard.
class StatistikMitTasten : public StatistikFenster {
protected:
  // The secret is not set here, so the score of 123456 differs from run to run. It is read off the
  // board and kept for comparison with the export.
  void SetUp() override
  {
    StatistikFenster::SetUp();
    frage->echteDialoge = true;
    rateMitTasten("123456");
    gut = z().feld(0, kf::kSpalteGut)->text();
    richtig = z().feld(0, kf::kSpalteRichtig)->text();
    // An empty cell would mean that the typed row was never scored; the test body is then not run.
    ASSERT_FALSE(richtig.isEmpty());
    frage->antworten = {false};  // not saved
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    // Ctrl+N with a row on the board gives the game up once saving has been declined, and the game
    // given up is the one record that the tests below work with.
    QTest::keyClick(fenster.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(z().aufzeichnung().speicher().anzahl(), 1u);
  }

  // Opens the Statistik from the main window and hands it to `spieler` once it has the
  // keyboard; `spieler` closes it.
  void imFenster(const std::function<void(Tdlg_statistik&)>& spieler)
  {
    // The handler is registered first, because trigger() returns only after the dialog has closed.
    // A `spieler` that leaves the window open would therefore keep the test waiting.
    bool gezeigt = false;
    amDialog("dlg_statistik", [&](QDialog& d) {
      gezeigt = true;
      // taste() falls back on this pointer, so it is to be called only from within `spieler`,
      // while the window exists.
      dlg = &static_cast<Tdlg_statistik&>(d);
      spieler(*dlg);
    });
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    z().act_statistik()->trigger();
    EXPECT_TRUE(gezeigt);
    // Checked after each visit, so a test that really deletes games cannot use this helper.
    EXPECT_EQ(z().aufzeichnung().speicher().anzahl(), 1u) << "no key deletes a game";
  }

  // Gives a readable word when nothing has the focus, so that a failed comparison says so. A
  // std::string is printed as text by the test library.
  static std::string fokus()
  {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("(keiner)");
  }

  // Each key goes where the keyboard is; with no focus at all, to the window.
  void taste(Qt::Key k, Qt::KeyboardModifiers mit = Qt::NoModifier)
  {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w != nullptr ? w : dlg, k, mit);
  }

  QString gut, richtig;
  Tdlg_statistik* dlg = nullptr;
};

TEST_F(StatistikMitTasten, TabWalksEveryPartOnceAndEachMnemonicIsUnique)
{
  QStringList tabReihe, kuerzel;
  std::string zurueck;
  imFenster([&](Tdlg_statistik& d) {
    EXPECT_EQ(fokus(), "cmb_spielart") << "the window starts at its top";
    // The first pass must run although the focus still stands on the starting widget; after that
    // the loop ends when the focus comes back to it. The limit of 12 ends a walk that never
    // returns. Here six presses suffice, and the last name listed is the start itself.
    for (int i = 0; i < 12 && (i == 0 || fokus() != "cmb_spielart"); ++i) {
      taste(Qt::Key_Tab);
      tabReihe << QString::fromStdString(fokus());
    }
    // From the first widget backwards the walk wraps round to the last one, which proves that the
    // ring is closed in both directions.
    taste(Qt::Key_Backtab);
    zurueck = fokus();
    for (auto* w : d.findChildren<QWidget*>()) {
      const QString text = qobject_cast<QAbstractButton*>(w) ? static_cast<QAbstractButton*>(w)->text()
                           : qobject_cast<QLabel*>(w)       ? static_cast<QLabel*>(w)->text()
                                                            : QString();
      // The letter after the ampersand is the mnemonic, compared in lower case because Alt+C and
      // Alt+c are the same key. A text ending in an ampersand has no letter to take.
      if (const auto i = text.indexOf('&'); i >= 0 && i + 1 < text.size())
        kuerzel << text.mid(i + 1, 1).toLower();
    }
    taste(Qt::Key_Escape);
  });
  EXPECT_EQ(tabReihe.join(' ').toStdString(), "tab_werte tab_spiele btn_zuruecksetzen btn_export btn_schliessen cmb_spielart")
      << "the review button waits for a game to be chosen";
  EXPECT_EQ(zurueck, "btn_schliessen");
  // A set drops duplicates, so it is as large as the list only if no letter occurs twice.
  EXPECT_EQ(QSet<QString>(kuerzel.begin(), kuerzel.end()).size(), kuerzel.size()) << kuerzel.join(' ').toStdString();
}

TEST_F(StatistikMitTasten, AltCExportsGutBeforeRichtigAndTheWindowStays)
{
  QTemporaryDir ordner;
  const QString datei = ordner.filePath("statistik.csv");
  imFenster([&](Tdlg_statistik& d) {
    frage->dateien = {datei};
    taste(Qt::Key_C, Qt::AltModifier);  // a mnemonic presses its button a moment later
    // The list empties when the file dialog takes the name, which shows that the button has been
    // pressed. Waiting for the job straight away could find none begun yet.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frage->dateien.empty(); }));
    EXPECT_TRUE(d.warteAufArbeit());
    EXPECT_TRUE(d.isVisible());
    taste(Qt::Key_Escape);
  });
  EXPECT_EQ(QFileInfo(frage->exportVorschlag).absolutePath(), dokumentenOrdner()) << "not the working folder";
  QFile csv(datei);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList zeilen = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(zeilen.size(), 2);
  // The column is looked up by its heading, so added or moved columns do not matter to this test.
  const auto verlauf = zeilen[0].split(';').indexOf("Verlauf (Versuch gut/richtig)");
  ASSERT_GE(verlauf, 0);
  // The score must be the one the board showed, gut before richtig: with 2 and 1 on the board the
  // field reads 123456 2/1.
  EXPECT_EQ(zeilen[1].split(';').value(verlauf), QStringLiteral("123456 %1/%2").arg(gut, richtig)) << zeilen[1].toStdString();
}

TEST_F(StatistikMitTasten, AltZAsksFirstAndNoKeepsEveryGame)
{
  imFenster([&](Tdlg_statistik& d) {
    frage->antworten = {false};
    taste(Qt::Key_Z, Qt::AltModifier);
    // As with the export, the mnemonic acts a little later; the answer having been taken shows
    // that the question was asked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frage->antworten.empty(); }));
    EXPECT_EQ(d.spieleTabelle()->rowCount(), 1);
    taste(Qt::Key_Escape);
  });
  // New's question and the reset's, nothing else.
  ASSERT_EQ(frage->fragen.size(), 2u);
  // Index 0 is the question that Ctrl+N raised in SetUp().
  EXPECT_TRUE(frage->fragen[1].startsWith("Soll die ganze Statistik gelöscht werden?"));
}

TEST_F(StatistikMitTasten, EnterInTheListOpensTheReviewAndNothingMore)
{
  QString kopf, erste;
  imFenster([&](Tdlg_statistik& d) {
    taste(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(fokus(), "tab_spiele");
    taste(Qt::Key_Down);
    // Registered before Enter is pressed, because the Rückblick opens within that key press and
    // must find its handler.
    amDialog("dlg_rueckblick", [&](QDialog& r) {
      auto* t = static_cast<Tdlg_rueckblick&>(r).tabelle();
      kopf = t->horizontalHeaderItem(0)->text();
      erste = t->item(0, 0)->text();
      // The focus is now in the Rückblick, so this Escape closes that window and not the Statistik
      // beneath it.
      taste(Qt::Key_Escape);
    });
    taste(Qt::Key_Return);
    // Enter must not also reach the button that closes the window, as it does from other widgets.
    EXPECT_TRUE(d.isVisible());
    d.activateWindow();  // as a window manager would, once the review has gone
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(fokus(), "tab_spiele");
    taste(Qt::Key_Escape);
  });
  EXPECT_EQ(kopf, "Spiel");
  EXPECT_EQ(erste, "0") << "the rows are named as on the board";
}

TEST_F(StatistikMitTasten, EnterAnywhereElseClosesTheWindow)
{
  imFenster([&](Tdlg_statistik& d) {
    taste(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(fokus(), "cmb_spielart");
    // This key ends the visit, so no Escape follows.
    taste(Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
}

TEST_F(StatistikFenster, TheChartsLegendCountsOneSiegAndTwoSiege)
{
  // Won at the keyboard: the secret typed in the first row.
  frage->echteDialoge = true;
  // Reads the secret of the current game and types it, so that the first row wins whatever was
  // drawn.
  const auto gewinne = [&] {
    const kf::Spiel& s = z().partie().spiel();
    std::string zahl;
    for (int i = 0; i < s.ziffern; ++i)
      zahl += static_cast<char>('0' + s.gesucht[static_cast<std::size_t>(i)]);
    // Taken before typing, because the record may appear only some time after the last key. The
    // wait below looks for exactly one more.
    const std::size_t vorher = z().aufzeichnung().speicher().anzahl();
    rateMitTasten(zahl.c_str());
    ASSERT_TRUE(QTest::qWaitFor([&] { return z().aufzeichnung().speicher().anzahl() == vorher + 1; }));
  };
  // The legend as the Statistik shows it, opened as a player does: Alt+A for the tab
  // Anwendung, a click on its button Statistik; Escape closes the window.
  const auto legende = [&] {
    QStringList namen;
    amDialog("dlg_statistik", [&](QDialog& dlg) {
      for (const auto& reihe : static_cast<Tdlg_statistik&>(dlg).diagramm()->reihen())
        namen << reihe.legende();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    fenster->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(fenster.get(), Qt::Key_A, Qt::AltModifier);
    QToolButton* knopf = nullptr;
    // The same action may have more than one button in the ribbon; only the visible one can be
    // clicked, which also shows that Alt+A really changed the tab.
    for (auto* b : z().rib_knobelfux()->findChildren<QToolButton*>())
      if (b->defaultAction() == z().act_statistik() && b->isVisible())
        knopf = b;
    if (knopf == nullptr)
      return ADD_FAILURE() << "no button Statistik on the tab Anwendung", std::string();
    QTest::mouseClick(knopf, Qt::LeftButton);
    // The click returns only after the handler has closed the window, so the names are complete
    // here.
    return namen.join(" | ").toStdString();
  };

  gewinne();
  // Zero takes the plural as well, and the solver's series carries no count because it has no
  // games.
  EXPECT_EQ(legende(), "Ohne Hilfe (1 Sieg) | Mit Hilfe (0 Siege) | Löser");
  gewinne();
  EXPECT_EQ(legende(), "Ohne Hilfe (2 Siege) | Mit Hilfe (0 Siege) | Löser");
  EXPECT_EQ(frage->dialogNamen.back(), "dlg_statistik");
}

TEST(Rueckblick, ClosedByEscapeWhileTheSolverCounts)
{
  // A six-digit game of many rows far from the book: the solver's column takes a while.
  kf::statistik::Eintrag e;
  e.optionen = kf::Optionen{}.ohneUhr();
  e.ergebnis = kf::statistik::Ergebnis::verloren;
  e.geheim = {9, 8, 7, 6, 5, 4};
  for (const kf::Ziffern& tipp : {kf::Ziffern{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2},
                                  {0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {1, 2, 3, 4, 5, 6}})
    e.zeilen.push_back({tipp, kf::bewerte(kf::packe(tipp, 6), kf::packe(e.geheim, 6))});
  {
    // The inner block destroys the window while its count is still running, which is the case
    // under test.
    Tdlg_rueckblick dlg(e);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    // Guards the premise: had the count finished already, closing the window early would prove
    // nothing.
    EXPECT_FALSE(dlg.fertig()) << "closed while the solver counts";
  }
  // A result a job posted to the window before it went would arrive now.
  QCoreApplication::sendPostedEvents();
  // No expectation follows. The test has passed once the pending events are delivered without
  // anything touching the destroyed window.
  QCoreApplication::processEvents();
}

// A larger UI font: the window grows to its columns instead of cutting the table.
TEST(Rueckblick, ALargerFontGrowsTheWindowInsteadOfCuttingTheTable)
{
  kf::statistik::Eintrag e;
  e.optionen = kf::Optionen{}.ohneUhr();
  e.ergebnis = kf::statistik::Ergebnis::gewonnen;
  e.geheim = {1, 2, 3, 4, 5, 6};
  for (const kf::Ziffern& tipp : {kf::Ziffern{0, 1, 2, 3, 4, 5}, kf::Ziffern{1, 2, 3, 4, 5, 6}})
    e.zeilen.push_back({tipp, kf::bewerte(kf::packe(tipp, 6), kf::packe(e.geheim, 6))});
  // The font belongs to the whole application and would carry over into later tests, so it is kept
  // here and put back at the end.
  const QFont vorher = QApplication::font();
  QFont gross = vorher;
  gross.setPointSizeF(vorher.pointSizeF() * 1.6);
  QApplication::setFont(gross);
  {
    // Created only after the font is set, so that the window is laid out with the larger letters
    // from the start. The block ends its life before the old font returns.
    Tdlg_rueckblick dlg(e);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // The evaluated rows fill the table, and the columns have their final width only then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.istAusgewertet(); }, 10000));
    QApplication::processEvents();
    auto* tabelle = dlg.findChild<QTableWidget*>(QStringLiteral("tab_zeilen"));
    ASSERT_NE(tabelle, nullptr);
    // Every column in sight, or the window as wide as the screen lets it be.
    const int bildschirm = dlg.screen()->availableGeometry().width();
    // The columns fit if their total length is no more than the visible part of the table.
    // Otherwise the window must come within 40 pixels of the screen's width: on a screen of 1920
    // it has to be at least 1880 wide.
    EXPECT_TRUE(tabelle->horizontalHeader()->length() <= tabelle->viewport()->width() || dlg.width() >= bildschirm - 40)
        << tabelle->horizontalHeader()->length() << " in " << tabelle->viewport()->width() << ", window "
        << dlg.width() << " of " << bildschirm;
  }
  QApplication::setFont(vorher);
}

TEST_F(StatistikFenster, RueckblickOfTheLastFinishedGame)
{
  // With no finished game there is nothing to show, so the command answers with a message instead
  // of a window.
  z().act_rueckblick()->trigger();
  ASSERT_TRUE(z().warteAufAuswertung());
  EXPECT_EQ(frage->informationen, std::vector<QString>{"Es gibt noch kein beendetes Spiel für einen Rückblick."});

  spieleBekanntesSpiel();
  frage->dialoge.push_back([&](QDialog& d) -> int {
    auto& dlg = static_cast<Tdlg_rueckblick&>(d);
    EXPECT_EQ(dlg.windowTitle(), "Rückblick");
    // What the rows told comes a moment after the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.istAusgewertet(); }, 10000));
    QTableWidget* t = dlg.tabelle();
    if (t->rowCount() != 4)
      return ADD_FAILURE() << "four rows", 0;
    EXPECT_EQ(t->horizontalHeaderItem(4)->text(), "Möglich davor");
    EXPECT_EQ(text(t, 0, 1), "5 6 7 8");
    // Four different digits out of ten: 10 · 9 · 8 · 7 = 5040, written with the German thousands
    // point.
    EXPECT_EQ(text(t, 0, 4), "5.040") << "every secret of the setup";
    // A score of 0/0 rules out 5, 6, 7 and 8. Six digits remain, which gives 6 · 5 · 4 · 3 = 360.
    EXPECT_EQ(text(t, 0, 5), "360") << "the six digits left, four of them";
    EXPECT_EQ(text(t, 1, 5), "360");
    // The information is the binary logarithm of before over after. The repeated guess leaves 360
    // of 360, so it is log2(1) = 0.
    EXPECT_EQ(text(t, 1, 6), "0,00 Bit");
    EXPECT_EQ(text(t, 1, 7), "nein") << "it had scored 0 0 already";
    EXPECT_EQ(text(t, 3, 5), "1");
    // Rows are named from 0 as on the board, so „Spiel 1“ is the second row, the repeated guess.
    EXPECT_TRUE(dlg.urteil()->text().contains("„Spiel 1“ brachte nichts Neues.")) << dlg.urteil()->text().toStdString();
    EXPECT_TRUE(dlg.urteil()->text().contains("Der Löser rechnet noch"));

    // The solver's counts come in the background.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.fertig(); }, 60000));
    for (int r = 0; r < 4; ++r)
      EXPECT_TRUE(text(t, r, 8).contains(QRegularExpression("^\\d+ Zeilen?$"))) << text(t, r, 8).toStdString();
    EXPECT_TRUE(dlg.urteil()->text().contains("Der Löser hätte")) << dlg.urteil()->text().toStdString();
    EXPECT_FALSE(dlg.urteil()->text().contains("rechnet noch"));
    return int(QDialog::Rejected);
  });
  z().act_rueckblick()->trigger();
  ASSERT_TRUE(z().warteAufAuswertung());
  EXPECT_EQ(frage->dialogNamen.back(), "dlg_rueckblick");
}

// Puts a file that is no SQLite database where the store is expected, before the window is used.
class BeschaedigteStatistik : public StatistikFenster {
protected:
  void vorEinrichten() override
  {
    // First, because it deletes the file at this path and would otherwise remove the damaged one
    // again.
    StatistikFenster::vorEinrichten();
    const QString pfad = kf::statistik::Speicher::standardDatei();
    // The folder may not exist yet, and opening a file for writing does not create it.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // A SQLite database begins with a fixed header text; equal bytes throughout cannot match it,
    // so the file is recognised as damaged when it is read.
    datei.write(QByteArray(4096, '\x7f'));
  }
};

// Playing needs no store: a damaged one is found when the games go into it – here as the
// program closes – set aside, and told of once.
TEST_F(BeschaedigteStatistik, TheGameGoesOnAndThePlayerIsToldOnce)
{
  spieleBekanntesSpiel();
  EXPECT_EQ(frage->informationen.size(), 1u) << "the end message as always";
  EXPECT_EQ(z().spiel().zeile, 0u);
  vierStellen();
  rate({5, 6, 7, 8, 0, 0});
  rate({1, 2, 3, 4, 0, 0});
  // Two games are over and no one has been told anything, since the damaged file has not been
  // touched so far.
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
  EXPECT_EQ(z().aufzeichnung().speicher().ausstehend(), 2u) << "both games wait on disk";

  // This call brings the waiting games into the store, and so it is the step that meets the
  // damaged file. An empty text means that none is left over.
  EXPECT_EQ(z().aufzeichnung().ausstehendText(), QString()) << "nothing left waiting";
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  EXPECT_TRUE(frage->fehlerMeldungen[0].contains("beiseitegelegt")) << frage->fehlerMeldungen[0].toStdString();
  EXPECT_EQ(z().aufzeichnung().speicher().anzahl(), 2u) << "both games in the new file";
  // The damaged file is kept under another name and not deleted.
  EXPECT_TRUE(QFile::exists(z().aufzeichnung().speicher().beiseitegelegt()));
}

// The Rückblick of an earlier run reads the store: a damaged one is set aside and told of.
TEST_F(BeschaedigteStatistik, TheRueckblickOfAnEarlierRunTellsOfADamagedFile)
{
  z().act_rueckblick()->trigger();
  ASSERT_TRUE(z().warteAufAuswertung());
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  EXPECT_TRUE(frage->fehlerMeldungen[0].contains("beiseitegelegt")) << frage->fehlerMeldungen[0].toStdString();
  ASSERT_EQ(frage->informationen.size(), 1u);
  EXPECT_EQ(frage->informationen[0], "Es gibt noch kein beendetes Spiel für einen Rückblick.");
}

// The Statistik opened on a damaged file sets it aside once and says so once, however fast
// the group is changed while the figures are read.
TEST_F(BeschaedigteStatistik, TheStatistikSetsItAsideOnceWhileTheGroupChanges)
{
  const QDir ordner = QFileInfo(kf::statistik::Speicher::standardDatei()).absoluteDir();
  // Files set aside by other tests may lie in the same folder, so only the difference from the
  // count taken beforehand tells anything.
  const auto beiseite = [&] { return ordner.entryList({"*.beschaedigt-*"}).size(); };
  const auto vorher = beiseite();
  Tdlg_statistik dlg(z().aufzeichnung().speicher(), *frage, {15, 6, false, true});
  // From index 0 the keys lead to 1, 2 and back to 1, each starting a reading while earlier ones
  // may still run into the same damaged file.
  for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
    QTest::keyClick(dlg.spielart(), k);
  ASSERT_TRUE(dlg.warteAufWerte());
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  EXPECT_TRUE(frage->fehlerMeldungen[0].contains("beiseitegelegt")) << frage->fehlerMeldungen[0].toStdString();
  EXPECT_EQ(beiseite(), vorher + 1);
  EXPECT_EQ(dlg.spielart()->currentIndex(), 1);
  EXPECT_EQ(text(dlg.werteTabelle(), 0, 0), "0");
  EXPECT_EQ(dlg.findChild<QLabel*>("lbl_leer")->text(), "Es wurde noch kein Spiel aufgezeichnet.");
}

// A store that another program or a damaged disk filled with records no game of ours makes.
class FeindlicheStatistik : public StatistikFenster {
protected:
  void vorEinrichten() override
  {
    StatistikFenster::vorEinrichten();
    const QString pfad = kf::statistik::Speicher::standardDatei();
    {
      // The program's own class creates the tables and writes one sound game. The block ends its
      // hold on the file before the test opens a connection of its own.
      kf::statistik::Speicher speicher(pfad);
      kf::statistik::Eintrag e;
      e.ende = QDateTime(QDate(2026, 12, 1), QTime(12, 0));
      e.optionen = {12, 4, false, false};
      e.ergebnis = kf::statistik::Ergebnis::gewonnen;
      e.geheim = {1, 2, 3, 4, 0, 0};
      e.zeilen = {{{5, 6, 7, 8, 0, 0}, {0, 0}}, {{1, 2, 3, 4, 0, 0}, {0, 4}}};
      speicher.zeichneAuf(e);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("feind"));
    db.setDatabaseName(pfad);
    ASSERT_TRUE(db.open());
    {
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec("PRAGMA writable_schema = ON"));
      // Replaces the stored table definition by one without column types, apart from the id.
      // SQLite then keeps a value in the kind it is given, so the text 'sechs', the fraction 6.5
      // and a blob can stand where whole numbers or text belong.
      ASSERT_TRUE(q.exec("UPDATE sqlite_master SET sql = 'CREATE TABLE spiel (id INTEGER PRIMARY KEY, ende, ziffern,"
                         " spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, tipps, mit_hilfe, geheim, verlauf, tag, nummer,"
                         " uebung DEFAULT 0, kennung)' WHERE name = 'spiel'"));
      ASSERT_TRUE(q.exec("PRAGMA writable_schema = OFF"));
      // Newer than the good game, so that the review would take them first.
      for (const char* werte : {
               "2000000000, 2147483647, 15, 1, 2, 1, 5, 0, 0, 0, '123456', '123456-60;'",
               "2000000001, 1000, 15, 1, 2, 1, 5, 0, 0, 0, '123456', '123456-60;'",
               "2000000002, -2147483648, 15, 1, 2, 1, 5, 0, 0, 0, '123456', '123456-60;'",
               "2000000003, 6, 2147483647, 1, 2, 1, 5, 0, 0, 0, '123456', '123456-60;'",
               "2000000004, 6, 15, 1, 2, 1, -5, 0, 0, 0, '123456', '123456-60;'",
               "2000000005, 6, 15, 1, 2, 2147483647, 5, 0, 0, 0, '123456', '123456-60;'",
               "2000000006, 6, 15, 1, 2, 1, 5, 0, 0, 0, x'313233343536', '123456-60;'",
               "2000000007, 6, 15, 1, 2, 1, 5, 0, 0, 0, '1234567890', '123456-60;'",
               "2000000008, 6, 15, 1, 2, 1, 5, 0, 0, 0, '123456', '12345Ü-60;'",
               "2000000009, 'sechs', 15, 1, 2, 1, 5, 0, 0, 0, '123456', '123456-60;'",
               "9223372036854775807, 6, 15, 1, 2, 1, 5, 0, 0, 0, '123456', '123456-60;'",
               "2000000010, 6.5, 15, 1, 2, 1, 5, 0, 0, 0, '123456', '123456-60;'"})
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO spiel (ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden,"
                                          " hilfen, tipps, mit_hilfe, geheim, verlauf) VALUES (%1)")
                               .arg(QString::fromUtf8(werte))))
            << q.lastError().text().toStdString();
    }
    // The query has gone out of scope by now. Qt wants no query or handle left when a connection
    // is removed, which is why db is emptied before its name is taken away.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("feind"));
  }
};

TEST_F(FeindlicheStatistik, StatistikAndRueckblickShowTheGoodGameAndSaySoOfTheRest)
{
  frage->dialoge.push_back([&](QDialog& d) -> int {
    auto& dlg = static_cast<Tdlg_statistik&>(d);
    dlg.spielart()->setCurrentIndex(7);  // 4 digits, 12 rows, no repeats
    EXPECT_TRUE(dlg.warteAufWerte());
    EXPECT_EQ(text(dlg.werteTabelle(), 1, 0), "1") << "the one good win";
    EXPECT_EQ(dlg.spieleTabelle()->rowCount(), 1);
    auto* hinweis = dlg.findChild<QLabel*>("lbl_leer");
    // Each of the rows inserted in vorEinrichten() counts, among them one with 1000 digits, one
    // lasting -5 seconds and one with a ten-digit secret.
    EXPECT_EQ(hinweis->text(), "12 Einträge der Statistik sind beschädigt und werden übergangen.");
    // The bad records name other setups too, mostly 15 rows with repeats, so a single group would
    // not show that they are passed over throughout.
    for (int i = 0; i < dlg.spielart()->count(); ++i) {
      dlg.spielart()->setCurrentIndex(i);  // every setup's figures, none of them from a bad record
      EXPECT_TRUE(dlg.warteAufWerte());
    }
    return int(QDialog::Rejected);
  });
  z().act_statistik()->trigger();

  frage->dialoge.push_back([&](QDialog& d) -> int {
    auto& dlg = static_cast<Tdlg_rueckblick&>(d);
    // The bad records are newer, yet the window shows the sound game with its two rows.
    EXPECT_EQ(dlg.tabelle()->rowCount(), 2);
    EXPECT_EQ(text(dlg.tabelle(), 1, 1), "1 2 3 4");
    return int(QDialog::Rejected);
  });
  z().act_rueckblick()->trigger();
  ASSERT_TRUE(z().warteAufAuswertung());
  EXPECT_EQ(frage->dialogNamen.back(), "dlg_rueckblick");
  // Single bad records bring only the hint in the window. The error message is for a file that is
  // damaged as a whole.
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
}


// A modal dialog of the game's window: while the Statistik is open the game takes no key;
// its reading takes the games that waited beside the store in; afterwards the game does
// take keys again.
TEST_F(StatistikFenster, TheStatistikIsAModalDialogOfTheGame)
{
  spieleBekanntesSpiel();  // waits beside the store: nothing of SQLite yet
  const QString warteliste = kf::statistik::Speicher::standardDatei() + ".warteliste";
  ASSERT_TRUE(QFile::exists(warteliste));
  frage->echteDialoge = true;
  // Counted beforehand, so that the Statistik itself accounts for exactly one more name.
  const std::size_t dialoge = frage->dialogNamen.size();
  bool gesperrt = false;
  amDialog("dlg_statistik", [&](QDialog& dlg) {
    EXPECT_TRUE(dlg.isModal());
    EXPECT_FALSE(QFile::exists(warteliste)) << "the reading took the waiting game in";
    // Ctrl+A normally opens the game's options dialog, as the end of this test shows. It is sent
    // to the main window although the modal dialog should keep it from arriving there.
    QTest::keyClick(fenster.get(), Qt::Key_A, Qt::ControlModifier);
    gesperrt = frage->dialogNamen.size() == dialoge + 1 && !spielDialog->isVisible();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  z().act_statistik()->trigger();
  EXPECT_TRUE(gesperrt);
  // A second store object on the same file sees the game, so it has really been written to the
  // file.
  EXPECT_EQ(kf::statistik::Speicher(kf::statistik::Speicher::standardDatei()).anzahl(), 1U);

  frage->echteDialoge = false;
  // Needed for the Ctrl+A below: with simulated dialogs again, the handler closes the one that
  // opens at once.
  frage->dialoge.push_back([](QDialog&) { return int(QDialog::Rejected); });
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  QTest::keyClick(fenster.get(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(frage->dialogNamen.back(), "dlg_spiel") << "afterwards the game takes keys again";
}

}  // namespace
