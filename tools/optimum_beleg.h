// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_beleg.h: the reasons for a lower bound, written out so that a program of its own
// can check them (tools/pruefer.cpp) without searching again.
#pragma once

#include "optimum_ablage.h"
#include "optimum_suche.h"

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace kf::optimum {

struct MengenHash {
  std::size_t operator()(const Menge& m) const;
};
// The sets with beleg lines, each with the most its lines prove.
using Belegte = std::unordered_map<Menge, int, MengenHash>;

class Belegen {
public:
  // The beleg lines go to `schreibe`, each after those it builds on.
  Belegen(Suche& suche, std::function<void(const Beleg&)> schreibe, std::size_t ab, Belegte bekannt = {});

  // A line already written (read back from the file): not written again.
  void kenne(const Menge& m, int wert);
  // Writes what proves that the secrets m (reached by pfad) need at least `wert` guesses,
  // asking the search for the bounds of the parts; nothing if counting alone shows it, or
  // if m has fewer than `ab` secrets (a checker works those out on its own). The search
  // must have proved it (else Unbelegt).
  void belege(const Menge& m, const std::vector<Zug>& pfad, int wert);
  std::size_t geschrieben() const { return zeilen_; }

  struct Unbelegt {
    std::vector<Zug> pfad;
    int wert;
  };

  const Belegte& bekannt() const { return bekannt_; }

private:
  const std::vector<Index>& vertreter(const std::vector<Zug>& pfad);

  Suche& suche_;
  std::function<void(const Beleg&)> schreibe_;
  Belegte bekannt_;
  std::map<std::vector<Index>, std::vector<Index>> klassenGemerkt_;
  std::size_t ab_;
  std::size_t zeilen_ = 0;
};

}  // namespace kf::optimum
