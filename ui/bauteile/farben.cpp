// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// farben.cpp: colours made from the palette.
#include "farben.h"

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of the Web Content Accessibility Guidelines.
double leuchtdichte(const QColor& c)
{
  // Undoes the sRGB curve for one channel from 0 to 1, because the weights below only hold for
  // linear light.
  const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

double kontrast(const QColor& a, const QColor& b)
{
  const double la = leuchtdichte(a), lb = leuchtdichte(b);
  // Lighter over darker, so the order of the arguments does not matter: 1 for equal colours, 1.05
  // / 0.05 = 21 for black and white. The 0.05 also keeps black from dividing by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

QColor schriftAufHervorhebung(const QPalette& palette)
{
  const QColor grund = palette.color(QPalette::Highlight);
  const QColor eigene = palette.color(QPalette::HighlightedText);
  if (kontrast(eigene, grund) >= 4.5)
    return eigene;
  // Starting from the theme's own colour, only a strictly better contrast replaces it; on a tie
  // the earlier role stays. The winner may still be below 4.5.
  QColor beste = eigene;
  for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::Window, QPalette::Base, QPalette::BrightText})
    if (kontrast(palette.color(rolle), grund) > kontrast(beste, grund))
      beste = palette.color(rolle);
  return beste;
}
