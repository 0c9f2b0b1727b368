// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// gespielt.cpp: the board's texts read back as rows.
#include "gespielt.h"

#include <algorithm>
#include <stdexcept>

namespace kf {

namespace {

std::uint32_t ziffer(const std::string& text)
{
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? static_cast<std::uint32_t>(text[0] - '0')
                                                               : static_cast<std::uint32_t>(kZiffernwerte);
}

// As the board shows it: leading blanks and a sign taken, anything after the number ignored.
std::int32_t zahl(const std::string& text)
{
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

std::vector<Rateversuch> gespielteZeilen(const Spiel& spiel)
{
  std::vector<Rateversuch> zeilen;
  const auto gespielt = std::min(spiel.zeile, spiel.zeilenImSpiel());
  const int n = spiel.optionen().stellen();
  for (std::uint32_t r = 0; r < gespielt; ++r) {
    const auto& reihe = spiel.brett[r];
    Rateversuch z;
    for (int c = 0; c < n; ++c)
      z.ziffern[static_cast<std::size_t>(c)] = ziffer(reihe[static_cast<std::size_t>(c)]);
    z.bewertung = {zahl(reihe[kSpalteGut]), zahl(reihe[kSpalteRichtig])};
    zeilen.push_back(z);
  }
  return zeilen;
}

}  // namespace kf
