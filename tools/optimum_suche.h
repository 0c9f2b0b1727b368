// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_suche.h: the exact search for the fewest guesses in all – every code a candidate
// at every point, cut down only by what provably changes nothing.
#pragma once

#include "optimum_tafel.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kf::optimum {

struct Statistik {
  std::uint64_t knoten = 0;        // sets whose candidates were scanned
  std::uint64_t paare = 0;         // guess × secret scored in those scans
  std::uint64_t treffer = 0;       // answered from the table of known sets
  std::uint64_t eintraege = 0;     // entries in that table
  std::uint64_t kandidaten = 0;    // guesses kept by the scans (below the limit)
  std::uint64_t doppelt = 0;       // guesses passed over: they split like one tried before
  std::uint64_t versucht = 0;      // candidates whose parts were looked at
};

// The fewest guesses in all for a set of secrets, every secret counted with all its
// guesses from this point on (the hit included), over every code as a guess at every
// point. Branch and bound with lower bounds per set and a table of the values and lower
// bounds proved so far.
class Suche {
public:
  struct Optionen {
    // Sets at least this large try one guess per class of the guesses so far (klassen).
    std::size_t symmetrieAb = 8;
    // Nonzero: a set larger than this tries only the `breite` guesses that split it best
    // (half by Σ n·log n, half by the lower bound) – then the values are only what such a
    // narrower search reaches, no longer the optimum.
    std::size_t breiteAb = 0;
    std::size_t breite = 0;
    // The table forgets its lower bounds (never its exact values of sets with more than
    // `behalteAb` secrets) when it grows beyond this many entries.
    std::size_t hoechstensEintraege = 16'000'000;
    std::size_t behalteAb = 10;
    // Points reached by this many guesses (counted from the start) are not searched: their
    // value is the least their best split promises, a lower bound only.
    std::size_t grenze = static_cast<std::size_t>(-1);
    // Before a guess's parts are searched one by one, those of at least this many secrets
    // that nothing is known of get the bound of their best split (one scan each): often one
    // of them rules the guess out before any deep search.
    std::size_t vorschauAb = 3;
    // Once this is set the search throws Angehalten (what it found so far is reported).
    const std::atomic<bool>* anhalten = nullptr;
  };
  struct Angehalten {};

  // Reported for every set of at least `ab` secrets reached by at most `tiefe` guesses
  // (counted from the start, the first one included) as soon as its search ends.
  struct Meldung {
    std::size_t tiefe = 0;
    std::size_t ab = 0;
    std::function<void(std::span<const Zug> pfad, const Menge& m, int wert, bool exakt)> an;
    // At the top of the search (the point loese was called for): each guess tried, with
    // what it needs – exact if it is the best so far, else a lower bound – and the best.
    std::function<void(Index tipp, std::size_t nummer, std::size_t von, int wert, bool besser, int beste)> versuch;
  };

  Suche(const Codetafel& tafel, Optionen optionen);

  // F(m) for the secrets m (ascending, at least one), reached by `pfad` from the start
  // (its guesses decide which swaps of places and digits leave m as it is). Fail-soft:
  // below `ober` the exact value; otherwise a proved lower bound ≥ ober.
  int loese(const Menge& m, std::span<const Zug> pfad, int ober);

  // The known facts about m: its exact value and best guess, or a lower bound.
  struct Wissen {
    int wert = 0;
    bool exakt = false;
    Index tipp = 0;
    bool gesucht = false;  // the value comes from a search (at least the best split's bound)
  };
  std::optional<Wissen> weiss(const Menge& m) const;
  void merke(const Menge& m, const Wissen& w);
  // The exact value of m (reached by `pfad`) and a best guess, searched for if need be.
  Wissen bester(const Menge& m, std::span<const Zug> pfad);
  // Like loese, but says whether the value is exact (below `ober`, and no point on the way
  // was cut off by `grenze`).
  Wissen loeseGenau(const Menge& m, std::span<const Zug> pfad, int ober);

  // The lower bound that counting alone gives for n secrets.
  int untere(std::size_t n) const { return untere_[n]; }

  void melde(Meldung meldung) { meldung_ = std::move(meldung); }
  const Statistik& statistik() const { return statistik_; }
  const Codetafel& tafel() const { return tafel_; }

private:
  struct Kandidat {
    int schranke = 0;
    Index tipp = 0;
    std::uint8_t teile = 0;
    bool trifft = false;
    float streuung = 0;
  };
  struct Platz {
    Fingerabdruck f;
    std::uint64_t ort = 0;  // where its secrets lie in mengen_
    std::int32_t wert = 0;
    std::uint32_t groesse = 0;
    Index tipp = 0;
    std::uint8_t belegt = 0;  // 0 free, 1 lower bound, 2 exact
  };

  // How a guess splits a set (see teilung): equal exactly when the splits are the same.
  struct Teilung {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::vector<std::uint8_t> teile;  // above 16 secrets: each secret's part
    friend bool operator==(const Teilung&, const Teilung&) = default;
  };
  struct TeilungHash {
    std::size_t operator()(const Teilung& t) const { return static_cast<std::size_t>(t.a ^ (t.b * 0x9E3779B97F4A7C15ULL)); }
  };
  Teilung teilung(const Menge& m, Index g) const;
  Wissen loeseIntern(const Menge& m, int ober);
  Wissen schnell(const Menge& m, const Fingerabdruck& f);
  int vorschau(const Menge& m, const Fingerabdruck& f);
  const std::vector<Index>& vertreter();
  // The guesses worth trying at m whose bound is below `ober`; kleinste is the least bound
  // of all, draussen the least of those left out for `ober`.
  void kandidaten(const Menge& m, int ober, std::vector<Kandidat>& aus, int& kleinste, int& draussen);
  void zaehleAlle(const Menge& m);
  Platz* suche(const Menge& m, const Fingerabdruck& f) const;
  void lege(const Menge& m, const Fingerabdruck& f, int wert, bool exakt, Index tipp);
  void raeume();

  const Codetafel& tafel_;
  Optionen optionen_;
  Meldung meldung_;
  std::vector<int> untere_;
  std::vector<Zug> pfad_;
  std::size_t obenTiefe_ = 0;
  std::vector<Index> alleCodes_;
  std::deque<std::pair<std::vector<Index>, std::vector<Index>>> klassenGemerkt_;
  mutable std::vector<Platz> tabelle_;
  std::vector<Index> mengen_;  // the secrets of every set in the table, one after another
  std::size_t belegt_ = 0;
  Statistik statistik_;
  // Per guess: how many secrets fall on each answer, and what the parts promise.
  std::vector<std::uint8_t> zaehler8_;    // below 256 secrets
  std::vector<std::uint16_t> zaehler16_;  // from 256 on
  std::vector<std::uint16_t> extra16_;
  std::vector<std::int32_t> extra32_;
  std::vector<std::int32_t> schranke_;
  std::vector<std::uint8_t> teileZahl_;
  std::vector<float> nLogN_;
  std::vector<int> rampen_;
};

}  // namespace kf::optimum
