// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// brett.h: the board panel – 15 rows of six digit fields and the "gut" and "richtig" counts,
// with their labels, laid out by the design's pixel table. It shows what it is given; the
// game's truth lives elsewhere.
#pragma once

#include "spiel.h"

#include <QFrame>
#include <QPalette>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

class BrettPanel : public QFrame {
  Q_OBJECT
public:
  explicit BrettPanel(QWidget* eltern = nullptr);

  QLineEdit* feld(int zeile, int spalte) const;
  // Shows or hides rows 12 to 14 and digit columns 4 and 5; texts are kept.
  void zeig(bool rows15, bool digits6);
  void zeigeTexte(const kf::Brett& brett);
  // Colours the digits of the rows that have a text and gives them it as tooltip; no text
  // (or none at all) shows the row as always.
  void markiere(const std::vector<QString>& zeilenTexte);

Q_SIGNALS:
  // A double-click on the free area (the window minimises).
  void doppelklick();

protected:
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
  std::array<std::array<QLineEdit*, kf::kSpalten>, kf::kZeilen> felder_{};
  std::array<std::array<QLabel*, 3>, kf::kZeilen> beschriftungen_{};
  QPalette feldFarben_;  // the fields' own colours
};
