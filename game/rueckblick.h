// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// rueckblick.h: what each row of a finished game was worth – how many secrets it left, the
// information it gained, whether it could have been the secret – and how the solver would
// have gone on from any point. Standard library only.
#pragma once

#include "loeser.h"

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace kf {

struct Rueckblickzeile {
  Rateversuch versuch;
  std::size_t vorher = 0;     // secrets the rows before it allowed
  std::size_t danach = 0;     // ... and with it
  double bits = 0;            // log2(vorher / danach): the information it gained
  bool konnteSein = false;    // it fitted every row before it (and the setup): it could have been the secret
  std::optional<int> loeser;  // rows the solver needed from this row on (this one included), once worked out
};

struct Rueckblick {
  Aufbau aufbau;
  Ziffern geheim{};
  bool gewonnen = false;  // the last row hit the secret
  std::vector<Rueckblickzeile> zeilen;
};

// The quick part of a review: the counts, bits and "could have been" of every row.
Rueckblick werteAus(Aufbau aufbau, const Ziffern& geheim, std::span<const Rateversuch> zeilen);

// The slow part: the solver takes over after the first `ab` rows and plays until it hits the
// secret. Returns the rows it needed from there on, or nothing when stopped (or, with rows
// that contradict each other, when no secret fits). `threads`: 0 for one per processor.
std::optional<int> loeserZuegeAb(Aufbau aufbau, const Ziffern& geheim, std::span<const Rateversuch> zeilen,
                                 std::size_t ab, std::stop_token stopp = {}, unsigned threads = 0);

// A short verdict in German, one sentence per entry: rows that brought nothing new, the most
// telling row, when the secret was certain, and what the solver would have needed (where known).
std::vector<std::string> urteil(const Rueckblick& rueckblick);

// The solver's own distribution for a setup: rows needed (1, 2, ...) -> games, as measured by
// the simulation (bench/simulation.cpp) over every secret of the setup. The number of rows
// on the board does not change it.
const std::map<int, int>& loeserVerteilung(Aufbau aufbau);

}  // namespace kf
