// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// simulation.cpp: plays the solver against many secrets and prints how many guesses it
// needed – every secret with four digits, a fixed sample of 3000 with six.
//
//   knobelfux_simulation            all four setups
//   knobelfux_simulation 4 doppelt  one setup ("doppelt" or "ohne")
#include "loeser.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace {

struct Ergebnis {
  std::size_t spiele = 0;
  std::size_t summe = 0;
  int schlechteste = 0;
  std::map<int, std::size_t> verteilung;
  double laengste = 0;
  std::size_t laengsteBei = 0;
};

// Follows the solver's game tree from `zeilen` on, but only into the branches where one of
// `ziele` is the secret. The suggestion depends on the rows only, so each branch is worked
// out once for all the secrets that share it.
void spiele(const kf::Vorrat& vorrat, const std::vector<std::uint32_t>& moegliche,
            const std::vector<std::uint32_t>& ziele, std::vector<kf::Rateversuch>& zeilen, Ergebnis& ergebnis)
{
  const int n = vorrat.aufbau().ziffern;
  const auto t0 = std::chrono::steady_clock::now();
  const kf::Vorschlag v = kf::schlageVor(vorrat, moegliche, kf::salzDerZeilen(zeilen), zeilen.empty());
  const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (dt > ergebnis.laengste) { ergebnis.laengste = dt; ergebnis.laengsteBei = moegliche.size(); }
  if (!v.tipp) {
    std::fprintf(stderr, "Kein Vorschlag nach %zu Zeilen\n", zeilen.size());
    std::exit(1);
  }
  const kf::Packcode tipp = kf::packe(*v.tipp, n);
  std::map<std::pair<int, int>, std::vector<std::uint32_t>> gruppen;
  for (std::uint32_t ziel : ziele) {
    const kf::Bewertung b = kf::bewerte(tipp, vorrat.codes()[ziel]);
    gruppen[{b.richtig, b.gut}].push_back(ziel);
  }
  const int zug = static_cast<int>(zeilen.size()) + 1;
  for (const auto& [bewertung, gruppe] : gruppen) {
    if (bewertung.first == n) {
      ergebnis.spiele += gruppe.size();
      ergebnis.summe += gruppe.size() * static_cast<std::size_t>(zug);
      ergebnis.schlechteste = std::max(ergebnis.schlechteste, zug);
      ergebnis.verteilung[zug] += gruppe.size();
      continue;
    }
    if (zug >= 20) {
      std::fprintf(stderr, "Nach 20 Zügen nicht gefunden\n");
      std::exit(1);
    }
    zeilen.push_back({*v.tipp, {bewertung.second, bewertung.first}});
    const auto rest = kf::moeglicheGeheimzahlen(vorrat, moegliche, zeilen.back());
    spiele(vorrat, rest, gruppe, zeilen, ergebnis);
    zeilen.pop_back();
  }
}

void simuliere(kf::Aufbau aufbau)
{
  const auto beginn = std::chrono::steady_clock::now();
  const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
  std::vector<std::uint32_t> alle(vorrat.groesse());
  for (std::size_t i = 0; i < alle.size(); ++i)
    alle[i] = static_cast<std::uint32_t>(i);
  std::vector<std::uint32_t> ziele = alle;
  if (aufbau.ziffern > 4) {
    // A fixed sample: the same 3000 secrets on every run and machine.
    std::mt19937_64 gen(20261215);
    std::shuffle(ziele.begin(), ziele.end(), gen);
    ziele.resize(3000);
    std::sort(ziele.begin(), ziele.end());
  }
  Ergebnis e;
  std::vector<kf::Rateversuch> zeilen;
  spiele(vorrat, alle, ziele, zeilen, e);
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
  const int reihen = aufbau.ziffern > 4 ? 15 : 12;
  std::printf("| %d | %-4s | %7zu | %.4f | %d | %d |", aufbau.ziffern, aufbau.doppelt ? "ja" : "nein",
              e.spiele, static_cast<double>(e.summe) / static_cast<double>(e.spiele), e.schlechteste, reihen);
  for (const auto& [zuege, anzahl] : e.verteilung)
    std::printf(" %d:%zu", zuege, anzahl);
  std::printf(" | %.1f s | %.0f ms (%zu) |\n", sekunden, e.laengste * 1000, e.laengsteBei);
  std::fflush(stdout);
  if (e.schlechteste > reihen)
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv)
{
  std::printf("| Ziffern | Doppelte | Geheimzahlen | Mittel | Höchstens | Zeilen | Verteilung (Züge:Spiele) | Zeit | Längster Vorschlag (bei Geheimzahlen) |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  if (argc >= 3) {
    simuliere({std::atoi(argv[1]), std::strcmp(argv[2], "doppelt") == 0});
    return 0;
  }
  simuliere({4, false});
  simuliere({4, true});
  simuliere({6, false});
  simuliere({6, true});
  return 0;
}
