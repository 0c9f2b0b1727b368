// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing guesses through the guess dialog, and the dialog's tiles and fields.
#include "fenster.h"

#include <QAccessible>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <random>
#include <string>

namespace {

class Spielen : public MitFenster {
protected:
  QString text(int r, int c) { return z().feld(r, c)->text(); }
};

// A key pressed and let go as the window system delivers it to `fenster`, with nothing
// processed in between (QTest::keyClick would process events after each key).
void drueckeOhnePause(QWindow* fenster, int taste, const QString& text)
{
  qt_handleKeyEvent(fenster, QEvent::KeyPress, taste, Qt::NoModifier, text);
  qt_handleKeyEvent(fenster, QEvent::KeyRelease, taste, Qt::NoModifier, text);
}

void drueckeOhnePause(QWindow* fenster, char ziffer)
{
  drueckeOhnePause(fenster, Qt::Key_0 + (ziffer - '0'), QString(QLatin1Char(ziffer)));
}

TEST_F(Spielen, WinInRowThreeShowsTheMessageStartsANewGameAndResetsTheDialog)
{
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  spielDialog->kachel("lbl_sieben")->move(300, 100);
  for (int i = 0; i < 3; ++i)
    rate({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(text(2, 0), "0");
  EXPECT_EQ(text(2, kf::kSpalteRichtig), "0");
  rate({1, 2, 3, 4, 5, 6});

  ASSERT_EQ(frage->informationen.size(), 1u);
  EXPECT_EQ(frage->informationen[0], "Die Ziffern wurden erraten!\nDie Ziffern waren 1 2 3 4 5 6");
  EXPECT_EQ(z().spiel().zeile, 0u);
  EXPECT_TRUE(z().spiel().offen);
  EXPECT_EQ(text(3, 0), "");
  EXPECT_EQ(text(0, 0), "");
  EXPECT_EQ(spielDialog->versuch(), (kf::Ziffern{5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(spielDialog->kachel("lbl_sieben")->pos(), QPoint(240, 180));
  EXPECT_FALSE(z().Timer().isActive());
}

TEST_F(Spielen, GuessFillsTheRowAndTheFirstGuessStartsTheClock)
{
  z().stelleAuf([&](kf::Spiel& s) {
    s.zeit = true;
    s.gesucht = {1, 2, 3, 4, 5, 6};
  });
  rate({6, 5, 3, 0, 0, 9});
  const char* erwartet[] = {"6", "5", "3", "0", "0", "9", "2", "1"};
  for (int c = 0; c < kf::kSpalten; ++c)
    EXPECT_EQ(text(0, c), erwartet[c]);
  EXPECT_TRUE(z().Timer().isActive());
  EXPECT_EQ(z().spiel().zeile, 1u);
  EXPECT_TRUE(frage->informationen.empty());
}

TEST_F(Spielen, FullScoreOnTheLastRowOfFifteenIsAWin)
{
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  for (int i = 0; i < 14; ++i)
    rate({0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(frage->informationen.empty());
  rate({1, 2, 3, 4, 5, 6});
  ASSERT_EQ(frage->informationen.size(), 1u);
  EXPECT_TRUE(frage->informationen[0].startsWith("Die Ziffern wurden erraten!"));
}

TEST_F(Spielen, LossOnRowElevenOfTwelveLeavesTheDialogAsItWas)
{
  z().stelleAuf([&](kf::Spiel& s) {
    s.spiele = 12;
    s.gesucht = {9, 8, 7, 6, 5, 4};
  });
  for (int i = 0; i < 11; ++i)
    rate({0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(frage->informationen.empty());
  rate({1, 2, 3, 1, 2, 3});
  ASSERT_EQ(frage->informationen.size(), 1u);
  EXPECT_EQ(frage->informationen[0], "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 9 8 7 6 5 4");
  EXPECT_EQ(spielDialog->versuch(), (kf::Ziffern{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(z().spiel().zeile, 0u);
  EXPECT_EQ(text(10, 0), "");
}

TEST_F(Spielen, FourDigitGameHidesTwoFieldsButWritesThemAndSaysFourDigits)
{
  z().stelleAuf([&](kf::Spiel& s) {
    s.ziffern = 4;
    s.spiele = 12;
    s.gesucht = {1, 2, 3, 4, 5, 6};
  });
  frage->dialoge.push_back([](QDialog& d) {
    auto& dlg = static_cast<Tdlg_spiel&>(d);
    EXPECT_TRUE(dlg.spe_zahl[3]->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.spe_zahl[4]->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.spe_zahl[5]->isVisibleTo(&dlg));
    dlg.setzeTipp({1, 2, 4, 3, 7, 8});
    return int(QDialog::Accepted);
  });
  z().act_spielExecute();
  EXPECT_EQ(text(0, 4), "7");
  EXPECT_EQ(text(0, 5), "8");
  EXPECT_EQ(text(0, kf::kSpalteGut), "2");
  EXPECT_EQ(text(0, kf::kSpalteRichtig), "2");

  rate({1, 2, 3, 4, 0, 0});
  ASSERT_EQ(frage->informationen.size(), 1u);
  EXPECT_EQ(frage->informationen[0], "Die Ziffern wurden erraten!\nDie Ziffern waren 1 2 3 4");
}

TEST_F(Spielen, CancelChangesNothing)
{
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
  rate({0, 0, 0, 0, 0, 0});
  z().stelleAuf([&](kf::Spiel& s) { s.offen = false; });
  frage->dialoge.push_back([](QDialog& d) {
    static_cast<Tdlg_spiel&>(d).setzeTipp({1, 2, 3, 4, 5, 6});
    return int(QDialog::Rejected);
  });
  z().act_spielExecute();
  EXPECT_EQ(z().spiel().zeile, 1u);
  EXPECT_FALSE(z().spiel().offen);
  EXPECT_EQ(text(1, 0), "");
  EXPECT_TRUE(frage->informationen.empty());
}

TEST_F(Spielen, RepeatedDigitsAreAcceptedWhateverDoppeltSays)
{
  for (bool doppelt : {false, true}) {
    z().stelleAuf([&](kf::Spiel& s) { s.doppelt = doppelt; });
    z().neustart();
    rate({5, 5, 5, 5, 5, 5});
    EXPECT_EQ(text(0, 3), "5");
    EXPECT_EQ(z().spiel().zeile, 1u);
  }
}

// The player at the keyboard: Ctrl+A, six digits, Enter – on the first showing and on
// every later one, whatever was left selected or focused before.
TEST_F(Spielen, CtrlADigitsEnterPlaysExactlyThoseDigitsEveryTime)
{
  frage->echteDialoge = true;
  z().stelleAuf([&](kf::Spiel& s) { s.gesucht = {9, 9, 9, 9, 9, 8}; });
  const char* zuege[] = {"123456", "987650", "555505"};
  for (int r = 0; r < 3; ++r) {
    QTimer::singleShot(0, [zug = zuege[r]] { tippeInDenDialog(zug); });
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(fenster.get(), Qt::Key_A, Qt::ControlModifier);
    for (int c = 0; c < 6; ++c)
      EXPECT_EQ(text(r, c), QString(QLatin1Char(zuege[r][c]))) << "row " << r << ", digit " << c;
  }
}

// Ctrl+A, six digits and Enter in one burst: the window system sends the keys after Ctrl+A
// to the game's window until the dialog has the keyboard, whatever the time that takes.
// Here they reach it the moment the dialog shows, before it is active – the worst case.
TEST_F(Spielen, ABurstOfKeysAfterCtrlAPlaysExactlyThoseDigits)
{
  frage->echteDialoge = true;
  QWindow* hauptfenster = fenster->windowHandle();
  std::mt19937 zufall(40);
  std::uniform_int_distribution<int> ziffer(0, 9);
  std::string zug;
  int ohneTastatur = 0;
  struct Beim : QObject {
    std::function<void()> tun;
    bool eventFilter(QObject*, QEvent* e) override
    {
      if (e->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, tun, Qt::QueuedConnection);
      return false;
    }
  } beimZeigen;
  beimZeigen.tun = [&] {
    ohneTastatur += spielDialog->isActiveWindow() ? 0 : 1;
    // A busy machine: the burst waits behind other work, then comes at once.
    QThread::msleep(2);
    // One after another, all to the window that had the keyboard.
    for (char c : zug)
      drueckeOhnePause(hauptfenster, c);
    drueckeOhnePause(hauptfenster, Qt::Key_Return, QStringLiteral("\r"));
    if (spielDialog->isVisible()) {
      ADD_FAILURE() << "Enter did not reach the dialog";
      spielDialog->reject();
    }
  };
  spielDialog->installEventFilter(&beimZeigen);
  for (int runde = 0; runde < 100; ++runde) {
    const int zeile = runde % 14;
    if (zeile == 0) {
      z().neustart();
      z().stelleAuf([](kf::Spiel& s) { s.gesucht = {9, 9, 9, 9, 9, 9}; });
    }
    zug.clear();
    for (int i = 0; i < 6; ++i)
      zug += static_cast<char>('0' + ziffer(zufall) % 9);  // never 999999, the secret
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(hauptfenster, Qt::Key_A, Qt::ControlModifier);
    ASSERT_FALSE(spielDialog->isVisible()) << "round " << runde;
    for (int c = 0; c < 6; ++c)
      ASSERT_EQ(text(zeile, c), QString(QLatin1Char(zug[static_cast<std::size_t>(c)]))) << "round " << runde << ", digit " << c;
  }
  EXPECT_EQ(ohneTastatur, 100) << "the burst came before the dialog had the keyboard";
}

// With the board in focus a guess is its digits and Enter: the first digit opens the guess
// dialog with it in field 1, the others follow into the next fields.
TEST_F(Spielen, AGuessTypedOnTheBoardTakesItsDigitsAndEnter)
{
  frage->echteDialoge = true;
  const struct {
    int ziffern;
    std::string zug;
  } faelle[] = {{4, "4096"}, {6, "708153"}};
  for (const auto& fall : faelle) {
    z().neustart();
    z().stelleAuf([&](kf::Spiel& s) {
      s.ziffern = fall.ziffern;
      s.gesucht = {9, 9, 9, 9, 9, 9};
    });
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    z().feld(0, 0)->setFocus();
    int tasten = 0;
    QTimer::singleShot(0, [&] {
      for (char c : fall.zug.substr(1)) {
        drueckeOhnePause(QGuiApplication::focusWindow(), c);
        ++tasten;
      }
      drueckeOhnePause(QGuiApplication::focusWindow(), Qt::Key_Return, QStringLiteral("\r"));
      ++tasten;
      if (spielDialog->isVisible()) {
        ADD_FAILURE() << "Enter did not play the guess";
        spielDialog->reject();
      }
    });
    drueckeOhnePause(fenster->windowHandle(), fall.zug[0]);
    ++tasten;
    EXPECT_EQ(tasten, fall.ziffern + 1);
    for (int c = 0; c < fall.ziffern; ++c)
      EXPECT_EQ(text(0, c), QString(QLatin1Char(fall.zug[static_cast<std::size_t>(c)]))) << fall.zug;
    EXPECT_EQ(z().spiel().zeile, 1u) << fall.zug;
  }
}

// Drops are sent as events: a real drag cannot run offscreen.
class Ziehen : public testing::Test {
protected:
  void SetUp() override { dlg.show(); }

  static void lasseFallen(QWidget* ziel, QPoint wo, const QString& kachel, bool* angenommen = nullptr)
  {
    QMimeData daten;
    daten.setData(QString::fromLatin1(kZiffernMime), kachel.toUtf8());
    QDragEnterEvent betreten(wo, Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &betreten);
    QDragMoveEvent bewegen(wo, Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &bewegen);
    QDropEvent fallen(QPointF(wo), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &fallen);
    if (angenommen)
      *angenommen = bewegen.isAccepted() && fallen.isAccepted();
  }

  Tdlg_spiel dlg;
};

TEST_F(Ziehen, DropOnAFieldSetsItAndParksTheTileUnderIt)
{
  const int links[] = {156, 199, 243, 287, 328, 370};
  const char* kacheln[] = {"lbl_null", "lbl_drei1", "lbl_sieben", "lbl_neun2", "lbl_eins", "lbl_acht1"};
  for (std::size_t i = 0; i < 6; ++i) {
    lasseFallen(dlg.spe_zahl[i], QPoint(8, 8), QLatin1String(kacheln[i]));
    auto* k = dlg.kachel(QLatin1String(kacheln[i]));
    EXPECT_EQ(k->pos(), QPoint(links[i], 80)) << kacheln[i];
    EXPECT_EQ(dlg.spe_zahl[i]->ziffer(), k->ziffer());
  }
}

TEST_F(Ziehen, SecondTileOnTheSameFieldTakesOverAndBothLieOnOneSpot)
{
  lasseFallen(dlg.spe_zahl[2], QPoint(5, 5), QStringLiteral("lbl_sieben"));
  lasseFallen(dlg.spe_zahl[2], QPoint(5, 5), QStringLiteral("lbl_zwei2"));
  EXPECT_EQ(dlg.spe_zahl[2]->ziffer(), 2);
  EXPECT_EQ(dlg.kachel("lbl_sieben")->pos(), QPoint(243, 80));
  EXPECT_EQ(dlg.kachel("lbl_zwei2")->pos(), QPoint(243, 80));
}

TEST_F(Ziehen, DropOnTheFreeSurfaceMovesTheTileAndKeepsTheField)
{
  lasseFallen(dlg.spe_zahl[0], QPoint(5, 5), QStringLiteral("lbl_vier"));
  bool angenommen = false;
  lasseFallen(&dlg, QPoint(480, 120), QStringLiteral("lbl_vier"), &angenommen);
  EXPECT_TRUE(angenommen);
  EXPECT_EQ(dlg.kachel("lbl_vier")->pos(), QPoint(480, 120));
  EXPECT_EQ(dlg.spe_zahl[0]->ziffer(), 4);
}

TEST_F(Ziehen, DropsOnButtonsGroupBoxTilesOrTheTopEdgeAreRefused)
{
  auto* k = dlg.kachel("lbl_fuenf");
  const QPoint vorher = k->pos();
  const QPoint ziele[] = {
      dlg.btn_cancel->geometry().center(), dlg.btn_reset->geometry().center(),
      dlg.grb_spiel->geometry().topLeft() + QPoint(3, 60),
      dlg.kachel("lbl_neun1")->geometry().center(), QPoint(500, 15)};
  for (const QPoint& wo : ziele) {
    bool angenommen = true;
    lasseFallen(&dlg, wo, QStringLiteral("lbl_fuenf"), &angenommen);
    EXPECT_FALSE(angenommen) << wo.x() << "," << wo.y();
    EXPECT_EQ(k->pos(), vorher);
  }
  dlg.enddrag(k, nullptr, 0, 0);  // what the end of a refused drag does
  EXPECT_EQ(k->pos(), vorher);
}

TEST_F(Ziehen, ForeignDataIsRefused)
{
  QMimeData daten;
  daten.setText(QStringLiteral("7"));
  QDragEnterEvent betreten(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(dlg.spe_zahl[0], &betreten);
  EXPECT_FALSE(betreten.isAccepted());
}

TEST_F(Ziehen, TilesStartAtTheirDesignPlacesAndResetStacksThem)
{
  EXPECT_EQ(dlg.kachel("lbl_null")->pos(), QPoint(35, 188));
  EXPECT_EQ(dlg.kachel("lbl_null1")->pos(), QPoint(33, 214));
  EXPECT_EQ(dlg.kachel("lbl_neun2")->pos(), QPoint(310, 162));
  dlg.spe_zahl[1]->setValue(9);
  QTest::mouseClick(dlg.btn_reset, Qt::LeftButton);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), 0);
  for (auto* k : dlg.kacheln)
    EXPECT_EQ(k->pos(), QPoint(30 * (k->ziffer() + 1), 180)) << k->objectName().toStdString();
  EXPECT_EQ(dlg.versuch(), (kf::Ziffern{5, 5, 5, 5, 5, 5}));
}

TEST_F(Ziehen, OnlyTheLeftButtonStartsADragAfterTheDragDistance)
{
  int gestartet = 0;
  dlg.ziehe = [&](QDrag&) { ++gestartet; return Qt::IgnoreAction; };
  auto* k = dlg.kachel("lbl_drei");
  const QPoint weit(QApplication::startDragDistance() + 5, 0);
  QTest::mousePress(k, Qt::RightButton, {}, QPoint(3, 3));
  QMouseEvent rechts(QEvent::MouseMove, QPointF(QPoint(3, 3) + weit), k->mapToGlobal(QPointF(QPoint(3, 3) + weit)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(k, &rechts);
  EXPECT_EQ(gestartet, 0);

  QTest::mousePress(k, Qt::LeftButton, {}, QPoint(3, 3));
  QMouseEvent kurz(QEvent::MouseMove, QPointF(4, 3), k->mapToGlobal(QPointF(4, 3)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(k, &kurz);
  EXPECT_EQ(gestartet, 0);
  QMouseEvent lang(QEvent::MouseMove, QPointF(QPoint(3, 3) + weit), k->mapToGlobal(QPointF(QPoint(3, 3) + weit)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(k, &lang);
  EXPECT_EQ(gestartet, 1);
}

TEST_F(Ziehen, TypingADigitMovesOnAndEmptyOrASignReadsZero)
{
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  dlg.zeigeFuenfUndSechs(false);
  dlg.spe_zahl[3]->setFocus();
  dlg.spe_zahl[3]->selectAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
  QApplication::processEvents();
  EXPECT_EQ(dlg.spe_zahl[3]->ziffer(), 7);
  EXPECT_EQ(dlg.spe_zahl[3]->text(), "7");
  EXPECT_EQ(QApplication::focusWidget(), dlg.btn_ok) << "fields 5 and 6 are hidden";

  dlg.spe_zahl[0]->setFocus();
  dlg.spe_zahl[0]->selectAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  QApplication::processEvents();
  EXPECT_TRUE(dlg.spe_zahl[1]->hasFocus());

  auto* editor = dlg.spe_zahl[1]->findChild<QLineEdit*>();
  editor->setText(QString());
  EXPECT_EQ(dlg.spe_zahl[1]->ziffer(), 0);
  editor->setText(QStringLiteral("-"));
  EXPECT_EQ(dlg.spe_zahl[1]->ziffer(), 0);
  EXPECT_EQ(editor->maxLength(), 1);
}

TEST_F(Ziehen, EnterOnAFocusedButtonPressesThatButton)
{
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  QSignalSpy hilfe(&dlg, &Tdlg_spiel::hilfeAngefordert);
  dlg.btm_help->setFocus();
  QTest::keyClick(dlg.btm_help, Qt::Key_Return);
  EXPECT_EQ(hilfe.count(), 1);
  EXPECT_TRUE(dlg.isVisible());

  dlg.spe_zahl[0]->setValue(9);
  dlg.btn_reset->setFocus();
  QTest::keyClick(dlg.btn_reset, Qt::Key_Return);
  EXPECT_EQ(dlg.spe_zahl[0]->value(), 5) << "reset";
  EXPECT_TRUE(dlg.isVisible()) << "and still open";

  dlg.btn_cancel->setFocus();
  QTest::keyClick(dlg.btn_cancel, Qt::Key_Return);
  EXPECT_EQ(dlg.result(), int(QDialog::Rejected));
  EXPECT_FALSE(dlg.isVisible());

  Tdlg_optionen optionen;
  optionen.show();
  optionen.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&optionen));
  optionen.btn_cancel->setFocus();
  QTest::keyClick(optionen.btn_cancel, Qt::Key_Return);
  EXPECT_EQ(optionen.result(), int(QDialog::Rejected));
}

TEST_F(Ziehen, FieldsSelectTheirDigitAndTheArrowsAndBackspaceMove)
{
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  EXPECT_TRUE(dlg.spe_zahl[0]->hasFocus()) << "every showing starts in field 1";
  auto* editor = dlg.spe_zahl[2]->findChild<QLineEdit*>();
  QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(2, 5));
  QApplication::processEvents();
  EXPECT_TRUE(dlg.spe_zahl[2]->hasFocus());
  EXPECT_EQ(editor->selectedText(), "5");

  const auto taste = [](Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
    QApplication::processEvents();
  };
  taste(Qt::Key_Right);
  EXPECT_TRUE(dlg.spe_zahl[3]->hasFocus());
  taste(Qt::Key_Backspace);
  taste(Qt::Key_Left);
  EXPECT_TRUE(dlg.spe_zahl[1]->hasFocus());
  taste(Qt::Key_4);
  EXPECT_EQ(dlg.spe_zahl[1]->value(), 4);
  EXPECT_TRUE(dlg.spe_zahl[2]->hasFocus());
}

TEST_F(Ziehen, AnEmptiedFieldPlaysZero)
{
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  dlg.spe_zahl[1]->setValue(7);
  dlg.spe_zahl[1]->setFocus();
  dlg.spe_zahl[1]->selectAll();
  QTest::keyClick(dlg.spe_zahl[1], Qt::Key_Delete);
  QTest::keyClick(dlg.spe_zahl[1], Qt::Key_Return);
  EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
  EXPECT_EQ(dlg.versuch()[1], 0u);
  EXPECT_EQ(dlg.spe_zahl[1]->value(), 0) << "the field says what is played";
}

TEST_F(Ziehen, ATileUnderAFieldGoesHomeWhenTheFieldChangesOtherwise)
{
  auto* sieben = dlg.kachel("lbl_sieben");
  auto* zwei = dlg.kachel("lbl_zwei1");
  const QPoint zuhause = sieben->pos();
  lasseFallen(dlg.spe_zahl[2], QPoint(5, 5), QStringLiteral("lbl_sieben"));
  lasseFallen(dlg.spe_zahl[2], QPoint(5, 5), QStringLiteral("lbl_zwei1"));
  EXPECT_EQ(sieben->pos(), zwei->pos()) << "both under the field";
  EXPECT_EQ(dlg.children().indexOf(zwei), dlg.children().size() - 1) << "the last one on top";

  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  dlg.spe_zahl[2]->setFocus();
  QTest::keyClick(dlg.spe_zahl[2], Qt::Key_3);
  EXPECT_EQ(sieben->pos(), zuhause);
  EXPECT_NE(zwei->pos(), sieben->pos());

  lasseFallen(dlg.spe_zahl[4], QPoint(5, 5), QStringLiteral("lbl_sieben"));
  dlg.setzeTipp({0, 0, 0, 0, 1, 0});  // as Tipp fills it
  EXPECT_EQ(sieben->pos(), zuhause);
}

TEST_F(Ziehen, EnterConfirmsFromAField)
{
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  dlg.spe_zahl[2]->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
}

// The tiles are for the mouse: a screen reader is not offered them, the fields are its way in.
TEST_F(Ziehen, TheTilesAreHiddenFromAScreenReaderAndTheFieldsAreNot)
{
  for (auto* kachel : dlg.kacheln) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(kachel);
    ASSERT_NE(zugang, nullptr);
    EXPECT_TRUE(zugang->state().invisible) << kachel->objectName().toStdString();
    EXPECT_TRUE(zugang->text(QAccessible::Name).isEmpty());
  }
  QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(dlg.spe_zahl[0]);
  ASSERT_NE(feld, nullptr);
  EXPECT_FALSE(feld->state().invisible);
  EXPECT_EQ(feld->text(QAccessible::Name), "Ziffer 1");
}

TEST(Spieldialog, ALargerSystemFontGrowsTheDialogInsteadOfCuttingIt)
{
  const QFont vorher = QApplication::font();
  QFont gross = vorher;
  gross.setPointSizeF(vorher.pointSizeF() * 1.6);
  QApplication::setFont(gross);
  {
    Tdlg_spiel dlg;
    const QStringList zeilen{"Spiel 10:  123456   gut 2  richtig 1", "Spiel 11:  654321   gut 3  richtig 0",
                             "Spiel 12:  111111   gut 0  richtig 1", "Spiel 13:  222222   gut 0  richtig 0",
                             "Spiel 14:  909090   gut 4  richtig 2"};
    dlg.setzeLetzteZeilen(zeilen);
    dlg.show();
    QApplication::processEvents();
    for (QPushButton* knopf : {dlg.btn_ok, dlg.btn_cancel, dlg.btm_help, dlg.btn_reset}) {
      const int bild = knopf->icon().isNull() ? 0 : knopf->iconSize().width() + 4;
      EXPECT_GE(knopf->width(), knopf->fontMetrics().horizontalAdvance(knopf->text().remove('&')) + bild + 8)
          << knopf->text().toStdString();
    }
    auto* letzte = dlg.findChild<QLabel*>("lbl_letzte");
    ASSERT_NE(letzte, nullptr);
    const QFontMetrics fm(letzte->font());
    EXPECT_GE(letzte->height(), 5 * fm.lineSpacing()) << "five rows";
    for (const QString& z : zeilen)
      EXPECT_GE(letzte->width(), fm.horizontalAdvance(z)) << z.toStdString();
    for (auto* feld : dlg.spe_zahl)
      EXPECT_GE(feld->height(), feld->fontMetrics().height() + 4);
    for (auto* kind : dlg.findChildren<QWidget*>()) {
      if (kind->parentWidget() == &dlg && kind->isVisible()) {
        EXPECT_TRUE(dlg.rect().contains(kind->geometry())) << kind->objectName().toStdString();
      }
    }
  }
  QApplication::setFont(vorher);
}

TEST(Spieldialog, OnASmallScreenItCoversTheLeastOfTheBoard)
{
  // The board: the design's 473 pixels, of which the last 35 are margin right of "richtig".
  struct Fall { const char* was; QRect bildschirm, fenster, brett; int hoechstensVerdeckt; };
  const Fall faelle[] = {
      {"room to the right", {0, 0, 1600, 1000}, {0, 0, 860, 740}, {2, 165, 473, 480}, 0},
      {"room to the left", {0, 0, 1600, 1000}, {740, 0, 860, 740}, {742, 165, 473, 480}, 0},
      {"1024 x 768: over the overview", {0, 0, 1024, 768}, {0, 0, 860, 740}, {2, 165, 473, 480}, 35},
      {"1024 x 768, the window moved left", {0, 0, 1024, 768}, {-300, 0, 860, 740}, {-298, 165, 473, 480}, 0},
  };
  for (const Fall& f : faelle) {
    Tdlg_spiel dlg;  // placed before it shows, as every showing is
    const QSize d = dlg.frameGeometry().size();
    dlg.platziere(f.fenster, f.brett, f.bildschirm);
    const QRect wo(dlg.pos(), d);
    EXPECT_TRUE(f.bildschirm.contains(wo)) << f.was;
    EXPECT_LE(wo.intersected(f.brett).width(), f.hoechstensVerdeckt) << f.was;
  }
}

}  // namespace
