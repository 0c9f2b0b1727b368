// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// regeln.cpp: scoring, the clock text and the visibility rule.
#include "regeln.h"

#include <algorithm>

namespace kf {

namespace {

bool istZiffer(std::uint32_t z) { return z < kZiffernwerte; }

}  // namespace

void test(std::int32_t& gut, std::int32_t& richtig, Ziffern s, Ziffern g, std::int32_t n)
{
  const auto stellen = static_cast<std::size_t>(std::clamp(n, 0, kZiffernMax));

  // Every misplaced guess digit that the secret holds anywhere counts as "gut" ...
  for (std::size_t i = 0; i < stellen; ++i) {
    if (!istZiffer(g[i]))
      continue;
    if (g[i] == s[i]) {
      ++richtig;
      continue;
    }
    for (std::size_t j = 0; j < s.size(); ++j) {
      if (j != i && s[j] == g[i]) {
        ++gut;
        break;
      }
    }
  }

  // ... then the guess digits beyond the number of times the secret (first n
  // positions) holds them are taken back.
  std::array<std::int32_t, kZiffernwerte> ueberschuss{};
  for (std::size_t i = 0; i < stellen; ++i) {
    if (istZiffer(g[i]))
      ++ueberschuss[g[i]];
    if (istZiffer(s[i]))
      --ueberschuss[s[i]];
  }
  for (std::uint32_t d = 0; d < kZiffernwerte; ++d) {
    if (ueberschuss[d] > 0 && std::find(s.begin(), s.end(), d) != s.end())
      gut -= ueberschuss[d];
  }
}

std::string IntToTime(std::uint32_t sekunden)
{
  return std::to_string(sekunden / 3600) + ':' + std::to_string(sekunden % 3600 / 60) + ':'
         + std::to_string(sekunden % 60);
}

bool zeileSichtbar(int zeile, bool rows15)
{
  return zeile <= 11 || rows15;
}

bool zelleSichtbar(int zeile, int spalte, bool rows15, bool digits6)
{
  return zeileSichtbar(zeile, rows15) && (spalte <= 3 || digits6);
}

}  // namespace kf
