// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statusleiste.h: the main window's status bar – the hint panel, the clock, a spare panel,
// and with the hints on the count of possible secrets on a line of its own under the hints,
// so it never takes their room and never runs into the clock.
#pragma once

#include <QStatusBar>

#include <array>
#include <cstddef>
#include <optional>

#include <QLabel>

// A label that stands for a number – the clock, the count of possible secrets. A screen
// reader gets its name, its text and the number as a value.
class Anzeige : public QLabel {
  Q_OBJECT
public:
  explicit Anzeige(QWidget* eltern = nullptr);
  void zeige(const QString& text, double wert);
  double wert() const { return wert_; }

private:
  double wert_ = 0;
};

class Statusleiste : public QStatusBar {
  Q_OBJECT
public:
  explicit Statusleiste(QWidget* eltern = nullptr);

  // 0 the hints, 1 the clock, 2 spare.
  QLabel* panel(int index) const;
  // The count, or none: the line goes.
  void zeigeMoeglich(std::optional<std::size_t> anzahl);
  // The clock's text ("0:1:5", or "00:00:00" after a reset); its value is the seconds.
  void zeigeUhr(const QString& text);
  Anzeige* uhr() const { return uhr_; }
  Anzeige* moeglich() const { return moeglich_; }
  // The number of the game on the board, after the spare panel.
  void zeigeNummer(const QString& nummer);
  QLabel* nummer() const { return nummer_; }

private:
  std::array<QLabel*, 3> panels_{};
  Anzeige* uhr_ = nullptr;  // panel 1
  Anzeige* moeglich_ = nullptr;
  QLabel* nummer_ = nullptr;
};
