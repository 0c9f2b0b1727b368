// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// Quaz.h: start-up of Knobelfux and its splash window.
#pragma once

#include <QWidget>

class Tfrm_splash : public QWidget {
public:
  Tfrm_splash();
};
