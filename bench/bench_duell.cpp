// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// bench_duell.cpp: the computer's guess in a duel at each strength at the hardest points
// (first guesses, six digits, a poor first guess that leaves the most secrets) on one
// thread, and the search for the fewest contradicting rows among fifteen scored by hand.
// Goal: every guess within 250 ms.
#include "computerzug.h"
#include "handwertung.h"
#include "stellungen.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Stelle {
  const char* name;
  kf::Aufbau aufbau;
  std::vector<kf::Rateversuch> zeilen;
};

const std::vector<Stelle>& stellen()
{
  static const std::vector<Stelle> alle{
      {"6 doppelt, erster Zug", {6, true}, {}},
      {"6 ohne, erster Zug", {6, false}, {}},
      {"4 doppelt, erster Zug", {4, true}, {}},
      // Nothing of 000000: more than half a million secrets left, far from any book.
      {"6 doppelt, nach 000000", {6, true}, groessterTeilNach({6, true}, {0, 0, 0, 0, 0, 0})},
      {"6 ohne, nach 012345", {6, false}, groessterTeilNach({6, false}, {0, 1, 2, 3, 4, 5})},
      // The search's own first guess and its largest part.
      {"6 doppelt, nach dem ersten Tipp der Suche", {6, true}, schwersterStand()},
  };
  return alle;
}

// One guess per iteration, each with another saat (another duel).
void BM_Computerzug(benchmark::State& state)
{
  const auto staerke = static_cast<kf::Staerke>(state.range(0));
  const Stelle& stelle = stellen()[static_cast<std::size_t>(state.range(1))];
  state.SetLabel(std::string(kf::staerkeName(staerke)) + ": " + stelle.name);
  kf::Vorrat::von(stelle.aufbau).ersterTipp();  // made once per run, before the first game
  kf::Loeseroptionen optionen;
  optionen.threads = 1;
  std::size_t moeglich = 0;
  for (auto _ : state) {
    ++optionen.saat;
    const kf::Vorschlag v = kf::computerzug(stelle.aufbau, stelle.zeilen, staerke, {}, optionen);
    moeglich = v.moeglich;
    benchmark::DoNotOptimize(v.tipp);
  }
  state.counters["moeglich"] = static_cast<double>(moeglich);
}
BENCHMARK(BM_Computerzug)
    ->ArgsProduct({{static_cast<int>(kf::Staerke::meister), static_cast<int>(kf::Staerke::fortgeschritten),
                    static_cast<int>(kf::Staerke::anfaenger)},
                   {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Fifteen rows of six digits with repeats scored by hand, one score wrong: the fewest
// rows that cannot all be right, found over every secret.
void BM_WiderspruechlicheZeilen(benchmark::State& state)
{
  const kf::Aufbau aufbau{6, true};
  const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
  std::mt19937 gen(42);
  const kf::Ziffern geheim = vorrat.ziffern(gen() % vorrat.groesse());
  std::vector<kf::Rateversuch> zeilen;
  while (zeilen.size() < 15) {
    const kf::Ziffern tipp = vorrat.ziffern(gen() % vorrat.groesse());
    kf::Bewertung b;
    kf::test(b.gut, b.richtig, geheim, tipp, 6);
    if (b.richtig < 6)
      zeilen.push_back({tipp, b});
  }
  // Row 9 one richtig more and one gut less, or the other way round, or one gut more.
  kf::Bewertung& falsch = zeilen[9].bewertung;
  if (falsch.gut > 0) {
    --falsch.gut;
    ++falsch.richtig;
  } else if (falsch.richtig > 0) {
    ++falsch.gut;
    --falsch.richtig;
  } else {
    ++falsch.gut;
  }
  std::size_t gefunden = 0;
  for (auto _ : state) {
    const auto w = kf::widerspruechlicheZeilen(aufbau, zeilen);
    gefunden = w.size();
    benchmark::DoNotOptimize(w.data());
  }
  state.counters["zeilen"] = static_cast<double>(gefunden);
}
BENCHMARK(BM_WiderspruechlicheZeilen)->Unit(benchmark::kMillisecond)->UseRealTime();

// One score typed by hand, checked against every secret of six digits with repeats.
void BM_PruefeBewertung(benchmark::State& state)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(kf::pruefeBewertung({6, true}, {0, 0, 1, 1, 2, 3}, {2, 1}));
}
BENCHMARK(BM_PruefeBewertung)->Unit(benchmark::kMillisecond);

}  // namespace
