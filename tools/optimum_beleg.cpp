// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_beleg.cpp: the reasons for a lower bound, one line per point.
#include "optimum_beleg.h"

#include <algorithm>

namespace kf::optimum {

// One half of the fingerprint is enough for a bucket. Two sets that share it are still told apart,
// since the map compares the sets themselves.
std::size_t MengenHash::operator()(const Menge& m) const
{
  const Fingerabdruck f = fingerabdruck(m);
  return static_cast<std::size_t>(f.a);
}

// Sets of one or two secrets have fixed values and need no reasons, so ab is raised to at least 3.
Belegen::Belegen(Suche& suche, std::function<void(const Beleg&)> schreibe, std::size_t ab, Belegte bekannt)
    : suche_(suche), schreibe_(std::move(schreibe)), bekannt_(std::move(bekannt)), ab_(std::max<std::size_t>(ab, 3))
{
}

void Belegen::kenne(const Menge& m, int wert)
{
  // A set seen for the first time starts at 0, so the maximum takes the new value; a weaker bound
  // leaves a stronger one in place.
  int& w = bekannt_[m];
  w = std::max(w, wert);
}

// One code per class of the guesses on the way (all codes when there is only one per class).
const std::vector<Index>& Belegen::vertreter(const std::vector<Zug>& pfad)
{
  std::vector<Index> verlauf;
  for (const Zug& z : pfad)
    verlauf.push_back(z.tipp);
  // Sorted and without repeats, so the same guesses in another order find the same entry.
  std::sort(verlauf.begin(), verlauf.end());
  verlauf.erase(std::unique(verlauf.begin(), verlauf.end()), verlauf.end());
  auto it = klassenGemerkt_.find(verlauf);
  if (it != klassenGemerkt_.end())
    return it->second;
  const Codetafel& tafel = suche_.tafel();
  const auto klasse = klassen(tafel, verlauf);
  std::vector<Index> liste;
  for (std::size_t c = 0; c < tafel.groesse(); ++c)
    if (klasse.empty() || klasse[c] == c)
      liste.push_back(static_cast<Index>(c));
  // Keeps the cache small by emptying it before the new entry goes in, so the reference returned
  // now is good. References from earlier calls are not, once this has happened.
  if (klassenGemerkt_.size() > 256)
    klassenGemerkt_.clear();
  return klassenGemerkt_.emplace(std::move(verlauf), std::move(liste)).first->second;
}

void Belegen::belege(const Menge& m, const std::vector<Zug>& pfad, int wert)
{
  const std::size_t n = m.size();
  if (n < ab_ || wert <= suche_.untere(n))
    return;
  if (const auto it = bekannt_.find(m); it != bekannt_.end() && it->second >= wert)
    return;
  const Codetafel& tafel = suche_.tafel();
  const unsigned sieg = tafel.sieg();

  // 2n: no secret of the set splits the others into singles.
  if (wert <= static_cast<int>(2 * n)) {
    bool einzeln = false;
    for (const Index g : m) {
      // Counts how often each answer occurs with g as the guess; alle stays true only if no answer
      // but the hit comes twice. With five secrets such a guess needs 5 + 4 = 9 guesses, that is
      // 2n − 1. If no secret does this, 2n = 10 is the least, as a code from outside the set
      // already costs 5 + 5.
      std::array<std::uint8_t, wertung::kSchluessel> zaehler{};
      bool alle = true;
      for (const Index s : m) {
        const unsigned a = tafel.antwort(g, s);
        alle = alle && (a == sieg || ++zaehler[a] == 1);
      }
      einzeln = einzeln || alle;
    }
    if (!einzeln) {
      schreibe_({pfad, wert, Beleg::Regel::paare, {}});
      ++zeilen_;
      kenne(m, wert);
      return;
    }
  }

  // Every class of codes: the counting bounds of its parts, raised by the search where
  // they fall short; the parts raised get their own lines first.
  struct Anspruch {
    Menge teil;
    std::vector<Zug> pfad;
    int wert;
  };
  std::vector<Anspruch> ansprueche;
  Beleg beleg{pfad, wert, Beleg::Regel::teilung, {}};
  // A copy, so it does not depend on the cache that vertreter() may empty.
  const std::vector<Index> liste = vertreter(pfad);
  for (const Index g : liste) {
    auto t = teile(tafel, m, g);
    if (t[sieg].empty() && std::any_of(t.begin(), t.end(), [&](const Menge& x) { return x.size() == n; }))
      continue;  // tells nothing
    int summe = static_cast<int>(n);
    std::vector<unsigned> reihe;
    for (unsigned a = 0; a < t.size(); ++a) {
      if (a == sieg || t[a].empty())
        continue;
      summe += suche_.untere(t[a].size());
      // One or two secrets cannot be raised above their fixed values, so only larger parts are
      // worth a search.
      if (t[a].size() > 2)
        reihe.push_back(a);
    }
    // Counting alone is enough for this code, so it needs no claims and is not listed in the line.
    if (summe >= wert)
      continue;
    // Largest part first; the smaller ones are searched only while the sum still falls short.
    std::sort(reihe.begin(), reihe.end(), [&](unsigned a, unsigned b) { return t[a].size() > t[b].size(); });
    const std::size_t vorher = ansprueche.size();
    for (const unsigned a : reihe) {
      if (summe >= wert)
        break;
      const int unten = suche_.untere(t[a].size());
      // What this part must reach if the others stay as they are. With wert 30, a sum of 26 and a
      // counting bound of 8 here, the others give 18 and this part has to prove 12.
      const int noetig = wert - (summe - unten);
      std::vector<Zug> weiter = pfad;
      weiter.push_back({g, static_cast<std::uint8_t>(a)});
      const Suche::Wissen w = suche_.loeseGenau(t[a], weiter, noetig);
      // Claims no more than is needed, even if the search proved more, so the part's own line has
      // less to show.
      const int anspruch = std::min(w.wert, noetig);
      if (anspruch > unten) {
        summe += anspruch - unten;
        ansprueche.push_back({std::move(t[a]), std::move(weiter), anspruch});
      }
    }
    // Thrown before any line for this point is written.
    if (summe < wert)
      throw Unbelegt{pfad, wert};
    if (ansprueche.size() > vorher)
      beleg.tipps.push_back(g);
  }
  // The parts come first, so their lines stand before the one that builds on them. Each part is
  // smaller than m, since codes that do not split m were passed over, and so the recursion ends.
  for (const Anspruch& a : ansprueche)
    belege(a.teil, a.pfad, a.wert);
  schreibe_(beleg);
  ++zeilen_;
  kenne(m, wert);
}

}  // namespace kf::optimum
