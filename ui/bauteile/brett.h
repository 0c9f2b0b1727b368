// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// brett.h: the board panel – 15 rows of six digit fields and the "gut" and "richtig" counts,
// with their labels, laid out by the design's pixel table times one factor that follows
// the panel's size. It shows what it is given; the game's truth lives elsewhere.
#pragma once

#include "spiel.h"

#include <QFrame>
#include <QPalette>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;

class BrettPanel : public QFrame {
  Q_OBJECT
public:
  explicit BrettPanel(QWidget* eltern = nullptr);

  QLineEdit* feld(int zeile, int spalte) const;
  QLabel* beschriftung(int zeile, int welche) const;  // 0 the row's name, 1 "gut", 2 "richtig"
  // Shows or hides rows 12 to 14 and digit columns 4 and 5; texts are kept.
  void zeig(bool rows15, bool digits6);
  void zeigeTexte(const kf::Brett& brett);
  // Colours the digits of the rows that have a text and gives them it as tooltip; no text
  // (or none at all) shows the row as always.
  void markiere(const std::vector<QString>& zeilenTexte);
  // The rows played as the Tipp suggested them: a quiet tint of their own and a note, so
  // that a suggestion that could not be the secret is not taken for the player's mistake.
  void markiereTipps(const std::vector<int>& zeilen);
  bool istTippZeile(int zeile) const;
  // Gives the focus to a played row (its "richtig" field, which tells the whole row).
  void zeigeZeile(int zeile);
  // The row the next guess fills (-1: none), and the row that ended the game (-1: none).
  void setzeZeilen(int aktiv, int ende);
  int aktiveZeile() const { return aktiv_; }
  int endZeile() const { return ende_; }
  // The factor the design's pixel table is drawn with.
  double faktor() const { return faktor_; }

  QSize sizeHint() const override;

Q_SIGNALS:
  // A double-click on the free area (the window minimises).
  void doppelklick();

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

private:
  void ordne();   // places and sizes everything by the current factor
  void faerbe();  // the looks of rows and counts

  std::array<std::array<QLineEdit*, kf::kSpalten>, kf::kZeilen> felder_{};
  std::array<std::array<QLabel*, 3>, kf::kZeilen> beschriftungen_{};
  std::vector<QString> widersprueche_;
  std::vector<int> tippZeilen_;
  int aktiv_ = -1;
  int ende_ = -1;
  double schriftFaktor_ = 1.0;  // what the UI font needs of the design at size 1
  double faktor_ = 1.0;
  double grundPunkte_ = 9.0;    // the UI font's size
};
