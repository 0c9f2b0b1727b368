// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spiel_dlg.h: the guess input dialog – six digit fields and thirty digit tiles that
// can be dragged onto them.
#pragma once

#include "hilfethema.h"
#include "regeln.h"

#include <QDialog>
#include <QLabel>
#include <QSpinBox>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QDrag;
class QShortcut;
class QGroupBox;
class QPushButton;

// The MIME type of a dragged tile; its data is the tile's object name.
inline constexpr char kZiffernMime[] = "application/x-knobelfux-ziffer";

// One digit field: 0 to 9, one character; an empty field or a lone sign reads 0. A typed
// digit replaces the field's digit, whatever is selected; focus and clicks select it.
class Ziffernfeld : public QSpinBox {
  Q_OBJECT
public:
  explicit Ziffernfeld(QWidget* eltern = nullptr);
  int ziffer() const;
  // As if the digit had been typed here: it replaces the field's, and the focus moves on.
  void tippe(int ziffer);

Q_SIGNALS:
  void zifferGetippt();  // on to the next field
  void zurueck();        // Backspace or Left: the field before
  void vor();            // Right: the next field
  void kachelAbgelegt(const QString& kachel, QPoint wo);

protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void focusInEvent(QFocusEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void fixup(QString& text) const override;
  void dragEnterEvent(QDragEnterEvent* ereignis) override;
  void dragMoveEvent(QDragMoveEvent* ereignis) override;
  void dropEvent(QDropEvent* ereignis) override;
};

// One digit tile. A left-button drag that has gone the platform's drag distance starts
// dragging it.
class Ziffernkachel : public QLabel {
  Q_OBJECT
public:
  Ziffernkachel(int ziffer, QWidget* eltern, double faktor = 1.0);
  int ziffer() const { return ziffer_; }

Q_SIGNALS:
  void ziehen(Ziffernkachel* kachel);

protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
  int ziffer_;
  QPoint druckPunkt_;
  bool gedrueckt_ = false;
};

class Tdlg_spiel : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_spiel(QWidget* eltern = nullptr);
  ~Tdlg_spiel() override;
  // Gives the window and its backing store back while the dialog is hidden; the next
  // showing makes them anew.
  void gibFrei() { destroy(); }

  std::array<Ziffernfeld*, kf::kZiffernMax> spe_zahl{};
  std::array<Ziffernkachel*, 30> kacheln{};  // lbl_null..lbl_neun, lbl_null1.., lbl_null2..
  QGroupBox* grb_spiel = nullptr;
  QPushButton* btn_ok = nullptr;
  QPushButton* btn_cancel = nullptr;
  QPushButton* btm_help = nullptr;
  QPushButton* btn_reset = nullptr;
  QLabel* lbl_urteil = nullptr;  // under the fields, shown only with the hints

  // With a function, the line under the fields says what it makes of the guess entered,
  // whenever a field changes; without one the line is hidden.
  void setzeUrteil(std::function<QString(const kf::Ziffern&)> urteil);

  // Shows or hides fields 5 and 6 (a four-digit game); hidden fields keep their values.
  void zeigeFuenfUndSechs(bool sichtbar);
  // The six values, field 1 first.
  kf::Ziffern versuch() const;
  // Fields 1 to `anzahl` take the digits; the others keep theirs.
  void setzeTipp(const kf::Ziffern& werte, int anzahl = kf::kZiffernMax);
  // The next showing starts with this digit typed into field 1 (a digit typed on the board).
  void beginneMit(int ziffer) { ersteZiffer_ = ziffer; }

  // Every field to 5; each digit's three tiles stacked at (30 × (digit + 1), 180).
  void btn_resetClick();

  // Beside the main window (its frame) where the screen has room, otherwise where the
  // player last put the dialog, otherwise where it covers the least of the board.
  void platziere(const QRect& hauptfenster, const QRect& brett, const QRect& bildschirm);
  // The last rows of the game, shown to the right of the tiles.
  void setzeLetzteZeilen(const QStringList& zeilen);
  // Where a tile goes after a drag: under the field it was dropped on, to the drop point on
  // the free surface, or back where it was when nothing took it.
  void enddrag(QLabel* kachel, QWidget* ziel, int x, int y);

  // Runs a real drag; tests never need it (QDrag::exec returns at once offscreen).
  std::function<Qt::DropAction(QDrag&)> ziehe;

  Ziffernkachel* kachel(const QString& name) const;

Q_SIGNALS:
  void hilfeAngefordert(Hilfethema thema);

protected:
  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;
  void dragEnterEvent(QDragEnterEvent* ereignis) override;
  void dragMoveEvent(QDragMoveEvent* ereignis) override;
  void dropEvent(QDropEvent* ereignis) override;

private:
  void fangeTastenAb();
  void stelleAbfangEin();
  bool nimmtAufFlaecheAn(QPoint wo) const;
  static double grundFaktor(const QFont& schrift);
  void baueFelder();
  void baueKacheln();
  void baueKnoepfe();
  void baueTexte();
  void starteZiehen(Ziffernkachel* kachel);
  void ablegenAufFeld(int feld, const QString& kachelName, QPoint wo);
  void naechstesFeld(int feld);
  void vorigesFeld(int feld);
  void zeigeUrteil();
  // A field's digit changed otherwise than by a drop: the tiles under it go home.
  void feldGeaendert(int feld);
  void parke(Ziffernkachel* kachel, int feld);

  // The design's pixels at the dialog's factor (1 unless the UI font needs more room).
  int px(double wert) const { return static_cast<int>(wert * faktor_ + 0.5); }
  QRect rechteck(int x, int y, int b, int h) const { return {px(x), px(y), px(b), px(h)}; }

  double faktor_ = 1.0;
  std::function<QString(const kf::Ziffern&)> urteil_;
  QLabel* lbl_letzte_ = nullptr;
  std::array<std::vector<Ziffernkachel*>, kf::kZiffernMax> geparkt_;  // tiles under each field
  std::array<QPoint, 30> zuhause_{};  // each tile's place in the stacks
  bool legtAb_ = false;
  std::optional<QPoint> verschoben_;  // where the player last put the dialog
  std::optional<QPoint> gesetzt_;     // ... as opposed to where we put it
  std::vector<QShortcut*> abfang_;
  std::optional<int> ersteZiffer_;    // the keys that reach the game's window while this opens
};
