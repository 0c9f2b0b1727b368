// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// handwertung.cpp: checking scores given by hand, and the fewest rows that contradict
// each other.
#include "handwertung.h"

#include "codeleser.h"
#include "kerne.h"
#include "wertung.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace kf {

namespace {

// Counts in 0..n and their sum at most n: the score could come from some code at all.
bool inRahmen(Bewertung b, int n)
{
  return b.richtig >= 0 && b.gut >= 0 && b.richtig <= n && b.gut <= n && b.richtig + b.gut <= n;
}

bool ohneDoppelte(const Ziffern& code, int n)
{
  std::uint32_t gesehen = 0;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t bit = 1U << code[static_cast<std::size_t>(i)];
    if ((gesehen & bit) != 0)
      return false;
    gesehen |= bit;
  }
  return true;
}

}  // namespace

std::string pruefeBewertung(Aufbau aufbau, const Ziffern& versuch, Bewertung bewertung)
{
  const Vorrat& vorrat = Vorrat::von(aufbau);
  const int n = vorrat.aufbau().ziffern;
  const std::string stellen = std::to_string(n);
  if (bewertung.richtig < 0 || bewertung.gut < 0 || bewertung.richtig > n || bewertung.gut > n)
    return "Richtig und gut müssen je zwischen 0 und " + stellen + " liegen.";
  if (bewertung.richtig + bewertung.gut > n)
    return "Richtig und gut zusammen können höchstens " + stellen
           + " sein: Jede Ziffer der Geheimzahl zählt nur einmal.";
  if (bewertung.richtig == n - 1 && bewertung.gut == 1)
    return "Bei " + std::to_string(n - 1) + " richtig bleibt der letzten Ziffer nur ihr eigener Platz: "
           + std::to_string(n - 1) + " richtig und 1 gut kann es nicht geben.";
  const int gemeinsam = 2 * n - kZiffernwerte;  // two codes of n different digits share at least this many
  bool gueltig = true;
  for (int i = 0; i < n; ++i)
    gueltig = gueltig && versuch[static_cast<std::size_t>(i)] < kZiffernwerte;
  if (gueltig && !aufbau.doppelt && gemeinsam > 0 && ohneDoppelte(versuch, n)
      && bewertung.richtig + bewertung.gut < gemeinsam)
    return "Zwei Zahlen aus je " + stellen + " verschiedenen Ziffern haben immer mindestens "
           + std::to_string(gemeinsam) + " Ziffern gemeinsam: Richtig und gut zusammen sind mindestens "
           + std::to_string(gemeinsam) + ".";
  const Packcode gepackt = packe(versuch, n);
  const unsigned soll = wertung::schluessel(bewertung);
  std::vector<std::uint64_t> bits((vorrat.groesse() + 63) / 64);
  if (loeser::markiereAlle(vorrat.aufbau(), &gepackt, &soll, 1, bits.data()) == 0)
    return "Diese Bewertung kann es für diesen Tipp nicht geben: Keine Geheimzahl ergibt sie.";
  return {};
}

std::vector<std::size_t> widerspruechlicheZeilen(Aufbau aufbau, std::span<const Rateversuch> zeilen)
{
  const std::size_t m = zeilen.size();
  if (m > kWiderspruchZeilenMax)
    throw std::length_error("widerspruechlicheZeilen: mehr als " + std::to_string(kWiderspruchZeilenMax) + " Zeilen");
  const Vorrat& vorrat = Vorrat::von(aufbau);
  const int n = vorrat.aufbau().ziffern;
  // A score outside what any code gives matches no secret; its key is one no code has.
  constexpr unsigned kNie = wertung::kSchluessel;
  std::vector<Packcode> tipps;
  std::vector<unsigned> soll;
  for (const Rateversuch& z : zeilen) {
    tipps.push_back(packe(z.ziffern, n));
    soll.push_back(inRahmen(z.bewertung, n) ? wertung::schluessel(z.bewertung) : kNie);
  }

  // For each secret the set of rows it fits (bit r: row r); a set of rows admits a secret
  // when it lies within one of these. First the sets that occur, ...
  const std::size_t alle = std::size_t{1} << m;
  std::vector<std::uint8_t> zulaessig(alle, 0);
  loeser::jeStueck(vorrat, [&](std::uint32_t, std::span<const Packcode> codes) {
    for (const Packcode& c : codes) {
      std::size_t passt = 0;
      for (std::size_t r = 0; r < m; ++r)
        passt |= static_cast<std::size_t>(wertung::schluessel(c, tipps[r]) == soll[r]) << r;
      zulaessig[passt] = 1;
    }
  });
  if (zulaessig[alle - 1] != 0)
    return {};
  // ... then every part of them.
  for (std::size_t r = 0; r < m; ++r) {
    const std::size_t bit = std::size_t{1} << r;
    for (std::size_t menge = 0; menge < alle; ++menge)
      if ((menge & bit) != 0 && zulaessig[menge] != 0)
        zulaessig[menge ^ bit] = 1;
  }

  // The sets of k rows in ascending order as numbers (the next with as many bits: the
  // lowest run of ones moves up by one, the rest of it back to the bottom).
  for (std::size_t k = 1; k <= m; ++k) {
    for (std::size_t menge = (std::size_t{1} << k) - 1; menge < alle;) {
      if (zulaessig[menge] == 0) {
        std::vector<std::size_t> aus;
        for (std::size_t rest = menge; rest != 0; rest &= rest - 1)
          aus.push_back(static_cast<std::size_t>(std::countr_zero(rest)));
        return aus;
      }
      const std::size_t unterste = menge & (~menge + 1);
      const std::size_t hoch = menge + unterste;
      menge = hoch | (((menge ^ hoch) >> 2) / unterste);
    }
  }
  return {};  // not reached: all rows together admit none
}

}  // namespace kf
