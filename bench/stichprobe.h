// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// stichprobe.h: the secrets the measuring runs in bench/ play – every secret of a setup,
// or a fixed sample of them that is the same on every run.
#pragma once

#include "loeser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

// Every secret of the setup (probe 0 or not smaller than the setup), or `probe` of them,
// drawn with a fixed seed; ascending indices.
inline std::vector<std::uint32_t> zieleFuer(const kf::Vorrat& vorrat, std::size_t probe)
{
  std::vector<std::uint32_t> ziele(vorrat.groesse());
  std::iota(ziele.begin(), ziele.end(), 0U);
  if (probe != 0 && probe < ziele.size()) {
    // A fixed sample: the same secrets on every run and machine.
    std::mt19937_64 gen(20261215);
    std::shuffle(ziele.begin(), ziele.end(), gen);
    ziele.resize(probe);
    std::sort(ziele.begin(), ziele.end());
  }
  return ziele;
}
