// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// bench_regeln.cpp: how fast a guess is scored and a secret is drawn.
#include "spiel.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<kf::Ziffern> zufallsZiffern(std::size_t anzahl, std::uint32_t saat)
{
  std::mt19937 gen(saat);
  std::uniform_int_distribution<std::uint32_t> ziffer(0, 9);
  std::vector<kf::Ziffern> folge(anzahl);
  for (auto& z : folge)
    for (auto& d : z)
      d = ziffer(gen);
  return folge;
}

void BM_test(benchmark::State& state)
{
  const auto geheim = zufallsZiffern(1024, 1);
  const auto tipps = zufallsZiffern(1024, 2);
  const auto n = static_cast<std::int32_t>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    std::int32_t gut = 0, richtig = 0;
    kf::test(gut, richtig, geheim[i], tipps[i], n);
    benchmark::DoNotOptimize(gut);
    benchmark::DoNotOptimize(richtig);
    i = (i + 1) & 1023;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_test)->Arg(6)->Arg(4);

void BM_zufall(benchmark::State& state)
{
  kf::Spiel spiel;
  spiel.seed(42);
  spiel.doppelt = state.range(0) != 0;
  for (auto _ : state) {
    spiel.zufall();
    benchmark::DoNotOptimize(spiel.gesucht);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_zufall)->ArgName("doppelt")->Arg(1)->Arg(0);

}  // namespace
