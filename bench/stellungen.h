// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// stellungen.h: positions the benchmarks of the search and of the Tipp in the window share.
#pragma once

#include "loeser.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

// The search's own first guess of a six-digit game with repeats and the score that leaves
// the most.
inline std::vector<kf::Rateversuch> schwersterStand()
{
  const kf::Vorrat& vorrat = kf::Vorrat::von({6, true});
  const kf::Packcode erster = kf::packe(vorrat.ersterTipp(), 6);
  std::map<std::pair<int, int>, std::size_t> teile;
  for (std::size_t i = 0; i < vorrat.groesse(); ++i) {
    const kf::Bewertung b = kf::bewerte(erster, vorrat.code(i));
    ++teile[{b.gut, b.richtig}];
  }
  auto groesster = teile.begin();
  for (auto t = teile.begin(); t != teile.end(); ++t)
    if (t->second > groesster->second)
      groesster = t;
  return {{vorrat.ersterTipp(), {groesster->first.first, groesster->first.second}}};
}
