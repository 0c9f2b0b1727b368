// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// bench_loeser.cpp: the solver – the packed score against the plain one on the same pairs,
// filtering every six-digit secret, and the hardest suggestion of a six-digit game.
#include "loeser.h"
#include "stellungen.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr std::size_t kPaare = 1024;

std::vector<kf::Ziffern> zufallsCodes(std::size_t anzahl, std::uint32_t saat)
{
  std::mt19937 gen(saat);
  std::vector<kf::Ziffern> codes(anzahl);
  for (auto& c : codes)
    for (auto& d : c)
      d = static_cast<std::uint32_t>(gen() % 10);
  return codes;
}

// The plain rule: one call of test per pair.
void BM_ScorePlain(benchmark::State& state)
{
  const auto geheim = zufallsCodes(kPaare, 1);
  const kf::Ziffern tipp = zufallsCodes(1, 2).front();
  const auto n = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    for (const auto& g : geheim) {
      std::int32_t gut = 0, richtig = 0;
      kf::test(gut, richtig, g, tipp, n);
      benchmark::DoNotOptimize(gut);
      benchmark::DoNotOptimize(richtig);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPaare));
}
BENCHMARK(BM_ScorePlain)->Arg(6)->Arg(4);

// The same pairs, packed once: two ANDs and two popcounts each.
void BM_ScorePacked(benchmark::State& state)
{
  const auto n = static_cast<std::int32_t>(state.range(0));
  std::vector<kf::Packcode> geheim;
  for (const auto& g : zufallsCodes(kPaare, 1))
    geheim.push_back(kf::packe(g, n));
  const kf::Packcode tipp = kf::packe(zufallsCodes(1, 2).front(), n);
  std::vector<kf::Bewertung> aus(kPaare);
  for (auto _ : state) {
    kf::bewerteAlle(tipp, geheim, aus);
    benchmark::DoNotOptimize(aus.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPaare));
}
BENCHMARK(BM_ScorePacked)->Arg(6)->Arg(4);

void BM_FilterMillion(benchmark::State& state)
{
  const kf::Vorrat& vorrat = kf::Vorrat::von({6, true});
  const auto zeilen = schwersterStand();
  std::size_t moeglich = 0;
  for (auto _ : state) {
    const auto m = kf::moeglicheGeheimzahlen(vorrat, zeilen);
    moeglich = m.size();
    benchmark::DoNotOptimize(m.data());
  }
  state.counters["moeglich"] = static_cast<double>(moeglich);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(vorrat.groesse()));
}
BENCHMARK(BM_FilterMillion)->Unit(benchmark::kMillisecond);

// A suggestion for six digits with repeats after `zeilen`, timed; the secrets are built
// before timing, as in a game under way.
void schlageVorNach(benchmark::State& state, const std::vector<kf::Rateversuch>& zeilen)
{
  kf::Vorrat::von({6, true});
  std::size_t moeglich = 0;
  for (auto _ : state) {
    const auto v = kf::schlageVor({6, true}, zeilen);
    moeglich = v.moeglich;
    benchmark::DoNotOptimize(v.tipp);
  }
  state.counters["moeglich"] = static_cast<double>(moeglich);
}

// The search alone at its hardest: right after its own first guess (001234; the book
// opens with 001123), the score that leaves the most secrets.
void BM_SuggestHardest(benchmark::State& state)
{
  schlageVorNach(state, schwersterStand());
}
BENCHMARK(BM_SuggestHardest)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a setup's secrets cost before the first suggestion: the set itself keeps no table,
// so this is making it and working out the search's own first guess (every secret scored
// against one code per pattern of repeats), which the set keeps.
void BM_BuildAllSecrets(benchmark::State& state)
{
  const kf::Aufbau aufbau{static_cast<std::int32_t>(state.range(0)), state.range(1) != 0};
  for (auto _ : state) {
    const kf::Vorrat vorrat(aufbau);
    benchmark::DoNotOptimize(vorrat.ersterTipp());
  }
}
BENCHMARK(BM_BuildAllSecrets)->Args({6, 1})->Args({6, 0})->Unit(benchmark::kMillisecond);

// A Tipp after a first guess that tells little (000000, nothing right): far from the
// opening book, with more than half a million secrets left, the search alone.
void BM_SuggestAfterAPoorFirstGuess(benchmark::State& state)
{
  schlageVorNach(state, {{kf::Ziffern{0, 0, 0, 0, 0, 0}, {0, 0}}});
}
BENCHMARK(BM_SuggestAfterAPoorFirstGuess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
