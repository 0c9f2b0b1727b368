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

class QLabel;

class Statusleiste : public QStatusBar {
  Q_OBJECT
public:
  explicit Statusleiste(QWidget* eltern = nullptr);

  // 0 the hints, 1 the clock, 2 spare.
  QLabel* panel(int index) const;
  // The count, or none: the line goes.
  void zeigeMoeglich(std::optional<std::size_t> anzahl);

private:
  std::array<QLabel*, 3> panels_{};
  QLabel* moeglich_ = nullptr;
};
