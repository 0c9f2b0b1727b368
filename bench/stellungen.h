// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// stellungen.h: positions the benchmarks of the search and of the Tipp in the window share.
#pragma once

#include "loeser.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

// A first guess and the score of it that leaves the most secrets.
inline std::vector<kf::Rateversuch> groessterTeilNach(kf::Aufbau aufbau, const kf::Ziffern& erster)
{
  const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
  const kf::Packcode tipp = kf::packe(erster, aufbau.ziffern);
  std::map<std::pair<int, int>, std::size_t> teile;
  for (std::size_t i = 0; i < vorrat.groesse(); ++i) {
    const kf::Bewertung b = kf::bewerte(tipp, vorrat.code(i));
    ++teile[{b.gut, b.richtig}];
  }
  auto groesster = teile.begin();
  for (auto t = teile.begin(); t != teile.end(); ++t)
    if (t->second > groesster->second)
      groesster = t;
  return {{erster, {groesster->first.first, groesster->first.second}}};
}

// The search's own first guess of a six-digit game with repeats and the score that leaves
// the most.
inline std::vector<kf::Rateversuch> schwersterStand()
{
  return groessterTeilNach({6, true}, kf::Vorrat::von({6, true}).ersterTipp());
}
