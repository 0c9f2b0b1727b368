// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// bench_ziffernuebersicht.cpp: the digit overview of the hints after the first row of a
// six-digit game with repeats, when most secrets still fit.
#include "ziffernuebersicht.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Ziffernuebersicht(benchmark::State& state)
{
  const kf::Vorrat& vorrat = kf::Vorrat::von({6, true});
  // 0 1 2 3 4 5 scored 3 gut, 0 richtig: 205 840 secrets remain, more than after any other score of it.
  const kf::Rateversuch zeile{{0, 1, 2, 3, 4, 5}, {3, 0}};
  const auto moegliche = kf::moeglicheGeheimzahlen(vorrat, std::span(&zeile, 1));
  for (auto _ : state) {
    auto u = kf::ziffernuebersicht(vorrat, moegliche);
    benchmark::DoNotOptimize(u);
  }
  state.counters["Zahlen"] = static_cast<double>(moegliche.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(moegliche.size()));
}
BENCHMARK(BM_Ziffernuebersicht)->Unit(benchmark::kMicrosecond);

}  // namespace
