// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// farben.h: colours made from the palette, so that a dark desktop reads as well as a light one.
#pragma once

#include <QColor>
#include <QPalette>

// a, with `anteilB` (0 to 1) of b mixed in.
inline QColor mische(const QColor& a, const QColor& b, double anteilB)
{
  const auto m = [anteilB](double x, double y) { return static_cast<float>(x * (1.0 - anteilB) + y * anteilB); };
  return QColor::fromRgbF(m(a.redF(), b.redF()), m(a.greenF(), b.greenF()), m(a.blueF(), b.blueF()));
}

// The text to write on the palette's highlight: the theme's own highlighted text while it
// reads (4.5:1), otherwise the palette's colour that reads best there – a theme may pair its
// highlight with a text that hardly stands out from it.
QColor schriftAufHervorhebung(const QPalette& palette);
