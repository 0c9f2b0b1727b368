// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// hinweis.h: a hint in the form "short|long" – the short half is the tooltip, the long
// half the status tip that the main window shows in its status bar. Blanks are kept.
#pragma once

#include <QString>

template <class Ziel>  // a QWidget or a QAction
void setzeHinweis(Ziel* ziel, const QString& hinweis)
{
  const auto strich = hinweis.indexOf(QLatin1Char('|'));
  ziel->setToolTip(hinweis.left(strich));
  ziel->setStatusTip(strich < 0 ? hinweis : hinweis.mid(strich + 1));
}
