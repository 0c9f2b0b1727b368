// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spielnummer.cpp: game numbers – every game counted once, shuffled by a small keyed
// permutation, and closed with a check digit.
//
// The count: the eight setups in the order of kAufbauten, each with all of its secrets in
// ascending order. The shuffle: a four-round Feistel network on 22 bits (two halves of 11),
// applied again while the result lies beyond the count (cycle walking), so it maps the
// count onto itself. The check digit: Damm's algorithm, which catches every single wrong
// digit and every swap of two neighbours.
#include "spielnummer.h"

#include "loeser.h"

#include <array>

namespace kf {

namespace {

struct Aufbauzeile {
  std::int32_t ziffern;
  bool doppelt;
  std::int32_t spiele;
};

constexpr std::array<Aufbauzeile, 8> kAufbauten{{
    {6, true, 15}, {6, true, 12}, {6, false, 15}, {6, false, 12},
    {4, true, 15}, {4, true, 12}, {4, false, 15}, {4, false, 12},
}};

constexpr int kHalbBits = 11;
constexpr std::uint32_t kHalbMaske = (1U << kHalbBits) - 1;
constexpr std::array<std::uint64_t, 4> kRundenschluessel{
    0x4B6E6F62656C6675ULL, 0x78204E756D6D6572ULL, 0x5370696C2064657AULL, 0x2054616765732121ULL};

// Damm's table: a totally anti-symmetric quasigroup of order 10.
constexpr std::array<std::array<std::uint8_t, 10>, 10> kDamm{{
    {0, 3, 1, 7, 5, 9, 8, 6, 4, 2}, {7, 0, 9, 2, 1, 5, 4, 8, 6, 3}, {4, 2, 0, 6, 8, 7, 1, 3, 5, 9},
    {1, 7, 5, 0, 9, 8, 3, 4, 2, 6}, {6, 1, 2, 3, 0, 4, 5, 9, 7, 8}, {3, 6, 7, 4, 2, 0, 9, 5, 8, 1},
    {5, 8, 6, 9, 7, 2, 0, 1, 3, 4}, {8, 9, 4, 5, 3, 6, 2, 0, 1, 7}, {9, 4, 3, 8, 6, 1, 7, 2, 0, 5},
    {2, 5, 8, 1, 4, 3, 6, 7, 9, 0},
}};

std::uint32_t groesse(const Aufbauzeile& a)
{
  return static_cast<std::uint32_t>(Vorrat::von({a.ziffern, a.doppelt}).groesse());
}

std::uint32_t runde(std::uint32_t haelfte, std::uint64_t schluessel)
{
  std::uint64_t z = haelfte + schluessel;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return static_cast<std::uint32_t>(z ^ (z >> 31)) & kHalbMaske;
}

std::uint32_t feistel(std::uint32_t x)
{
  std::uint32_t l = x >> kHalbBits, r = x & kHalbMaske;
  for (const std::uint64_t k : kRundenschluessel) {
    const std::uint32_t neu = l ^ runde(r, k);
    l = r;
    r = neu;
  }
  return (l << kHalbBits) | r;
}

std::uint32_t feistelZurueck(std::uint32_t x)
{
  std::uint32_t l = x >> kHalbBits, r = x & kHalbMaske;
  for (auto k = kRundenschluessel.rbegin(); k != kRundenschluessel.rend(); ++k) {
    const std::uint32_t alt = r ^ runde(l, *k);
    r = l;
    l = alt;
  }
  return (l << kHalbBits) | r;
}

// Both stay within [0, anzahlNummern()) as long as they start there.
std::uint32_t mische(std::uint32_t x)
{
  do
    x = feistel(x);
  while (x >= anzahlNummern());
  return x;
}

std::uint32_t entmische(std::uint32_t x)
{
  do
    x = feistelZurueck(x);
  while (x >= anzahlNummern());
  return x;
}

int pruefziffer(std::string_view ziffern)
{
  int zwischen = 0;
  for (const char c : ziffern)
    zwischen = kDamm[static_cast<std::size_t>(zwischen)][static_cast<std::size_t>(c - '0')];
  return zwischen;
}

}  // namespace

std::uint32_t anzahlNummern()
{
  static const std::uint32_t anzahl = [] {
    std::uint32_t summe = 0;
    for (const auto& a : kAufbauten)
      summe += groesse(a);
    return summe;
  }();
  return anzahl;
}

std::optional<std::string> spielnummer(const Nummernspiel& spiel)
{
  std::uint32_t fortlaufend = 0;
  for (const auto& a : kAufbauten) {
    if (a.ziffern == spiel.ziffern && a.doppelt == spiel.doppelt && a.spiele == spiel.spiele) {
      if (spiel.index >= groesse(a))
        return std::nullopt;
      std::string text = std::to_string(mische(fortlaufend + spiel.index));
      text.insert(0, kNummerStellen - 1 - text.size(), '0');
      text += static_cast<char>('0' + pruefziffer(text));
      return text;
    }
    fortlaufend += groesse(a);
  }
  return std::nullopt;
}

std::optional<std::string> spielnummer(std::int32_t ziffern, bool doppelt, std::int32_t spiele, const Ziffern& gesucht)
{
  if (ziffern != 4 && ziffern != 6)
    return std::nullopt;
  const auto index = Vorrat::von({ziffern, doppelt}).index(gesucht);
  if (!index)
    return std::nullopt;
  return spielnummer(Nummernspiel{ziffern, doppelt, spiele, *index});
}

Nummernlesung liesSpielnummer(std::string_view text)
{
  // Blanks around it are nothing; dots, dashes and blanks between digits group them
  // ("1235 4037", "1235-4037"). A sign or a mark at either end makes it no number.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  if (!text.empty() && ((text.front() < '0' || text.front() > '9') || (text.back() < '0' || text.back() > '9')))
    return {std::nullopt, "Eine Spielnummer besteht nur aus Ziffern."};
  std::string ziffern;
  for (const char c : text) {
    if (c >= '0' && c <= '9')
      ziffern += c;
    else if (c != ' ' && c != '.' && c != '-' && c != '\t')
      return {std::nullopt, "Eine Spielnummer besteht nur aus Ziffern."};
  }
  if (ziffern.empty())
    return {std::nullopt, "Bitte eine Spielnummer eingeben."};
  if (ziffern.size() != kNummerStellen)
    return {std::nullopt, "Eine Spielnummer hat " + std::to_string(kNummerStellen) + " Ziffern, hier sind es "
                              + std::to_string(ziffern.size()) + "."};
  if (pruefziffer(ziffern) != 0)
    return {std::nullopt, "Die Spielnummer stimmt nicht: Eine Ziffer ist falsch, oder zwei sind vertauscht. "
                          "Bitte prüfen Sie die Nummer."};
  const auto gemischt = static_cast<std::uint32_t>(std::stoul(ziffern.substr(0, kNummerStellen - 1)));
  if (gemischt >= anzahlNummern())
    return {std::nullopt, "Zu dieser Spielnummer gibt es kein Spiel."};
  std::uint32_t rest = entmische(gemischt);
  for (const auto& a : kAufbauten) {
    if (rest < groesse(a))
      return {Nummernspiel{a.ziffern, a.doppelt, a.spiele, rest}, {}};
    rest -= groesse(a);
  }
  return {std::nullopt, "Zu dieser Spielnummer gibt es kein Spiel."};  // not reached
}

}  // namespace kf
