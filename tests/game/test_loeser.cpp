// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver: fast scoring, which secrets the rows allow, contradictions and suggestions.
#include "codeleser.h"
#include "codetabelle.h"
#include "durchlauf.h"
#include "loeser.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using kf::Aufbau;
using kf::Bewertung;
using kf::Rateversuch;
using kf::Ziffern;

Bewertung mitTest(const Ziffern& geheim, const Ziffern& tipp, int n)
{
  std::int32_t gut = 0, richtig = 0;
  kf::test(gut, richtig, geheim, tipp, n);
  return {gut, richtig};
}

bool gleich(const kf::Packcode& a, const kf::Packcode& b)
{
  return a.stellen == b.stellen && a.mengen == b.mengen;
}

Ziffern zufaellig(std::mt19937& gen, int n, bool doppelt)
{
  Ziffern z{};
  std::vector<std::uint32_t> ziffern{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::shuffle(ziffern.begin(), ziffern.end(), gen);
  for (int i = 0; i < n; ++i)
    z[static_cast<std::size_t>(i)] = doppelt ? static_cast<std::uint32_t>(gen() % 10) : ziffern[static_cast<std::size_t>(i)];
  return z;
}

// A game played by the solver against `geheim`; returns the number of guesses.
int spieleDurch(Aufbau aufbau, const Ziffern& geheim, int grenze)
{
  std::vector<Rateversuch> zeilen;
  for (int zug = 1; zug <= grenze; ++zug) {
    const kf::Vorschlag v = kf::schlageVor(aufbau, zeilen);
    if (!v.tipp)
      return -1;
    const Bewertung b = mitTest(geheim, *v.tipp, aufbau.ziffern);
    if (b.richtig == aufbau.ziffern)
      return zug;
    zeilen.push_back({*v.tipp, b});
  }
  return grenze + 1;
}

TEST(Loeser, FastScoreAgreesWithTheRules)
{
  std::mt19937 gen(7);
  for (int n : {1, 4, 6}) {
    for (int i = 0; i < 20000; ++i) {
      const Ziffern a = zufaellig(gen, 6, true);
      const Ziffern b = zufaellig(gen, 6, i % 2 == 0);
      ASSERT_EQ(kf::bewerte(kf::packe(a, n), kf::packe(b, n)), mitTest(a, b, n))
          << "n=" << n << " i=" << i;
    }
  }
  // Many copies of one digit, and digits outside 0..9 that never score.
  const Ziffern sechsNeunen{9, 9, 9, 9, 9, 9};
  EXPECT_EQ(kf::bewerte(kf::packe(sechsNeunen, 6), kf::packe({9, 0, 9, 0, 9, 0}, 6)), (Bewertung{0, 3}));
  EXPECT_EQ(kf::bewerte(kf::packe({12, 1, 2, 3, 4, 5}, 6), kf::packe({12, 1, 2, 3, 4, 5}, 6)), (Bewertung{0, 5}));
}

TEST(Loeser, SetupsHoldEverySecretOnce)
{
  struct Fall {
    Aufbau aufbau;
    std::size_t groesse;
  };
  for (const Fall& f : {Fall{{4, true}, 10000}, Fall{{4, false}, 5040}, Fall{{6, false}, 151200},
                        Fall{{6, true}, 1000000}, Fall{{1, true}, 10}}) {
    const kf::Vorrat& v = kf::Vorrat::von(f.aufbau);
    ASSERT_EQ(v.groesse(), f.groesse);
    EXPECT_EQ(&v, &kf::Vorrat::von(f.aufbau));  // built once
    // Ascending, and the packed code matches the digits.
    for (std::size_t i = 0; i < v.groesse(); i += v.groesse() / 97 + 1) {
      EXPECT_EQ(kf::bewerte(v.code(i), kf::packe(v.ziffern(i), f.aufbau.ziffern)).richtig, f.aufbau.ziffern);
      if (i > 0) {
        EXPECT_LT(v.ziffern(i - 1), v.ziffern(i));
      }
    }
  }
}

// A secret's index is its code read as a number (with repeats) or its rank among the
// codes without repeats, ascending either way; the digits, the packed code, the index of
// a code and the walks over many codes all agree on it.
TEST(Loeser, EverySetupWorksItsCodesOutFromTheirIndices)
{
  for (int n = 1; n <= kf::kZiffernMax; ++n) {
    for (const bool doppelt : {false, true}) {
      const kf::Vorrat& v = kf::Vorrat::von({n, doppelt});
      SCOPED_TRACE(std::to_string(n) + (doppelt ? " doppelt" : " ohne"));
      const std::vector<kf::Packcode> tabelle = kf::codetabelle(v);  // counted up like an odometer
      ASSERT_EQ(tabelle.size(), v.groesse());
      kf::loeser::Codeleser leser(v);  // remembers the places of the code before
      const std::uint32_t schritt = v.groesse() > 200000 ? 7 : 1;
      Ziffern davor{};
      for (std::uint32_t i = 0; i < v.groesse(); i += schritt) {
        const Ziffern z = v.ziffern(i);
        const kf::Packcode p = kf::packe(z, n);
        ASSERT_EQ(v.index(z), i);
        ASSERT_TRUE(gleich(v.code(i), p)) << i;
        ASSERT_TRUE(gleich(tabelle[i], p)) << i;
        ASSERT_TRUE(gleich(leser(i), p)) << i;
        if (doppelt) {
          std::uint32_t zahl = 0;
          for (int k = 0; k < n; ++k)
            zahl = zahl * 10 + z[static_cast<std::size_t>(k)];
          ASSERT_EQ(zahl, i);
        }
        if (i > 0) {
          ASSERT_LT(davor, z) << i;
        }
        davor = z;
      }
      // Read out of order, too.
      std::mt19937 gen(static_cast<unsigned>(n));
      for (int k = 0; k < 200; ++k) {
        const auto i = static_cast<std::uint32_t>(gen() % v.groesse());
        ASSERT_TRUE(gleich(leser(i), tabelle[i])) << i;
      }
    }
  }
  // Codes a setup does not hold have no index.
  EXPECT_FALSE(kf::Vorrat::von({4, false}).index({1, 1, 2, 3}));
  EXPECT_FALSE(kf::Vorrat::von({4, true}).index({1, 10, 2, 3}));
  EXPECT_EQ(kf::Vorrat::von({4, false}).index({9, 8, 7, 6}), 5039U);
}

// Filtering every secret against a plain check with the game's own scoring, in every
// setup, rows with repeats and without.
TEST(Loeser, FilteringEverySetupMatchesTheRules)
{
  std::mt19937 gen(3);
  for (int n = 1; n <= kf::kZiffernMax; ++n) {
    for (const bool doppelt : {false, true}) {
      const kf::Vorrat& vorrat = kf::Vorrat::von({n, doppelt});
      for (int runde = 0; runde < (n == 6 ? 2 : 4); ++runde) {
        const Ziffern geheim = zufaellig(gen, n, doppelt);
        std::vector<Rateversuch> zeilen;
        for (int r = 0; r <= runde % 3; ++r) {
          const Ziffern tipp = zufaellig(gen, n, r % 2 == 0);
          zeilen.push_back({tipp, mitTest(geheim, tipp, n)});
        }
        std::vector<std::uint32_t> erwartet;
        for (std::uint32_t i = 0; i < vorrat.groesse(); ++i) {
          const Ziffern z = vorrat.ziffern(i);
          bool passt = true;
          for (std::size_t r = 0; r < zeilen.size() && passt; ++r)
            passt = mitTest(z, zeilen[r].ziffern, n) == zeilen[r].bewertung;
          if (passt)
            erwartet.push_back(i);
        }
        ASSERT_EQ(kf::moeglicheGeheimzahlen(vorrat, zeilen), erwartet) << n << (doppelt ? " doppelt" : " ohne");
      }
    }
  }
}

// Filtering against a plain check of every code with the game's own scoring.
TEST(Loeser, FilteringMatchesABruteForceCheck)
{
  std::mt19937 gen(11);
  for (const Aufbau aufbau : {Aufbau{3, true}, Aufbau{3, false}, Aufbau{4, false}}) {
    const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
    for (int runde = 0; runde < 20; ++runde) {
      const Ziffern geheim = zufaellig(gen, aufbau.ziffern, aufbau.doppelt);
      std::vector<Rateversuch> zeilen;
      for (int r = 0; r < runde % 5; ++r) {
        const Ziffern tipp = zufaellig(gen, aufbau.ziffern, true);
        zeilen.push_back({tipp, mitTest(geheim, tipp, aufbau.ziffern)});
      }
      std::vector<std::uint32_t> erwartet;
      for (std::uint32_t i = 0; i < vorrat.groesse(); ++i) {
        bool passt = true;
        for (const Rateversuch& z : zeilen)
          passt = passt && mitTest(vorrat.ziffern(i), z.ziffern, aufbau.ziffern) == z.bewertung;
        if (passt)
          erwartet.push_back(i);
      }
      const auto moeglich = kf::moeglicheGeheimzahlen(vorrat, zeilen);
      ASSERT_EQ(moeglich, erwartet);
      if (!zeilen.empty()) {
        // Row by row gives the same.
        std::vector<std::uint32_t> schrittweise = kf::moeglicheGeheimzahlen(vorrat, {});
        for (const Rateversuch& z : zeilen)
          schrittweise = kf::moeglicheGeheimzahlen(vorrat, schrittweise, z);
        EXPECT_EQ(schrittweise, erwartet);
      }
    }
  }
}

TEST(Loeser, ContradictionsNameTheRow)
{
  const std::vector<Rateversuch> zeilen{{{0, 1, 2, 3}, {1, 1}}, {{4, 5, 6, 7}, {0, 0}}};
  // 0 and 1 among the four, 4..7 absent: 1 0 8 9 has two misplaced, not one of each.
  const auto w = kf::widerspruch({1, 0, 8, 9}, 4, zeilen);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->zeile, 0U);
  EXPECT_EQ(w->dort, (Bewertung{1, 1}));
  EXPECT_EQ(w->waere, (Bewertung{2, 0}));
  const auto w2 = kf::widerspruch({0, 2, 8, 4}, 4, zeilen);
  ASSERT_TRUE(w2);
  EXPECT_EQ(w2->zeile, 1U);
  EXPECT_FALSE(kf::widerspruch({0, 2, 8, 9}, 4, zeilen));

  const kf::Vorrat& vorrat = kf::Vorrat::von({4, true});
  EXPECT_FALSE(kf::ersteUnmoeglicheZeile(vorrat, zeilen));
  // A third row that no secret allowed by the first two can give.
  auto kaputt = zeilen;
  kaputt.push_back({{8, 9, 8, 9}, {0, 4}});
  kaputt.push_back({{1, 1, 1, 1}, {0, 0}});
  EXPECT_EQ(kf::ersteUnmoeglicheZeile(vorrat, kaputt), 2U);
  EXPECT_TRUE(kf::moeglicheGeheimzahlen(vorrat, kaputt).empty());
  EXPECT_FALSE(kf::schlageVor(Aufbau{4, true}, kaputt).tipp);
}

TEST(Loeser, SuggestsTheSecretOnceOneRemains)
{
  std::mt19937 gen(5);
  for (const Aufbau aufbau : {Aufbau{4, false}, Aufbau{4, true}, Aufbau{6, true}}) {
    const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
    const Ziffern geheim = zufaellig(gen, aufbau.ziffern, aufbau.doppelt);
    // Random rows (never the secret) until it is the only one left.
    std::vector<Rateversuch> zeilen;
    std::vector<std::uint32_t> moeglich = kf::moeglicheGeheimzahlen(vorrat, {});
    while (moeglich.size() > 1) {
      const Ziffern tipp = zufaellig(gen, aufbau.ziffern, true);
      const Bewertung b = mitTest(geheim, tipp, aufbau.ziffern);
      if (b.richtig == aufbau.ziffern)
        continue;
      zeilen.push_back({tipp, b});
      moeglich = kf::moeglicheGeheimzahlen(vorrat, moeglich, zeilen.back());
    }
    const kf::Vorschlag v = kf::schlageVor(aufbau, zeilen);
    ASSERT_EQ(v.moeglich, 1U);
    ASSERT_TRUE(v.tipp);
    EXPECT_EQ(*v.tipp, geheim);
  }
}

TEST(Loeser, FinishesGamesWithinTheirRows)
{
  struct Fall {
    Aufbau aufbau;
    int spiele;
    int grenze;  // the measured worst case of this setup
    int anzahl;
  };
  std::mt19937 gen(2026);
  for (const Fall& f : {Fall{{4, false}, 60, 7, 12}, Fall{{4, true}, 40, 8, 12}, Fall{{6, false}, 3, 9, 15},
                        Fall{{6, true}, 3, 9, 15}}) {
    for (int i = 0; i < f.spiele; ++i) {
      const Ziffern geheim = zufaellig(gen, f.aufbau.ziffern, f.aufbau.doppelt);
      const int zuege = spieleDurch(f.aufbau, geheim, f.anzahl);
      EXPECT_GE(zuege, 1);
      EXPECT_LE(zuege, f.grenze) << f.aufbau.ziffern << (f.aufbau.doppelt ? " doppelt" : "");
    }
  }
}

TEST(Loeser, SameSeedSameSuggestionOnAnyNumberOfThreads)
{
  const Aufbau aufbau{6, true};
  const Ziffern geheim{7, 7, 0, 3, 1, 9};
  const Ziffern erster = kf::Vorrat::von(aufbau).ersterTipp();
  const std::vector<Rateversuch> zeilen{{erster, mitTest(geheim, erster, 6)}};
  kf::Loeseroptionen eins;
  eins.threads = 1;
  kf::Loeseroptionen zwei;
  zwei.threads = 2;
  const auto a = kf::schlageVor(aufbau, zeilen, {}, eins);
  const auto b = kf::schlageVor(aufbau, zeilen, {}, zwei);
  ASSERT_TRUE(a.tipp);
  EXPECT_EQ(a.tipp, b.tipp);
  EXPECT_GT(a.moeglich, 1000U);
}

TEST(Loeser, StopsAtTheNextLookOnceAsked)
{
  const Aufbau aufbau{6, true};
  const Ziffern erster = kf::Vorrat::von(aufbau).ersterTipp();
  const std::vector<Rateversuch> zeilen{{erster, {1, 1}}};
  std::stop_source quelle;
  int meldungen = 0;
  int nachDemStopp = 0;
  kf::Loeseroptionen optionen;
  optionen.threads = 2;
  optionen.fortschritt = [&](int) {
    if (quelle.stop_requested())
      ++nachDemStopp;
    if (++meldungen == 1)
      quelle.request_stop();
  };
  const kf::Vorschlag v = kf::schlageVor(aufbau, zeilen, quelle.get_token(), optionen);
  EXPECT_TRUE(v.abgebrochen);
  EXPECT_FALSE(v.tipp);
  EXPECT_EQ(meldungen, 1);
  EXPECT_EQ(nachDemStopp, 0);

  // Asked before it starts: nothing is worked out.
  std::stop_source vorher;
  vorher.request_stop();
  EXPECT_TRUE(kf::schlageVor(aufbau, zeilen, vorher.get_token()).abgebrochen);
}

// The games played over many secrets score by the rules and notice a secret that is
// missing from the set its rows allow (here left out from the start).
TEST(Durchlauf, ReportsASecretMissingFromTheSetItsRowsAllow)
{
  const kf::Vorrat& vorrat = kf::Vorrat::von({4, false});
  std::vector<std::uint32_t> ohneEine(vorrat.groesse());
  std::iota(ohneEine.begin(), ohneEine.end(), 0U);
  const std::uint32_t fehlt = *vorrat.index({5, 0, 7, 2});
  ohneEine.erase(ohneEine.begin() + fehlt);
  const std::vector<std::uint32_t> ziele{fehlt, fehlt + 1};
  const kf::Durchlauf d = kf::spieleDurch(vorrat, {}, ohneEine, ziele, 1);
  EXPECT_EQ(d.verloren, 1U);
  EXPECT_FALSE(d.vollstaendig);
  EXPECT_EQ(d.spiele, 1U);  // the other one's game ends

  const kf::Durchlauf ganz = kf::spieleDurch(vorrat, {}, kf::moeglicheGeheimzahlen(vorrat, {}), ziele, 1);
  EXPECT_EQ(ganz.verloren, 0U);
  EXPECT_TRUE(ganz.vollstaendig);
  EXPECT_EQ(ganz.spiele, 2U);
}

}  // namespace
