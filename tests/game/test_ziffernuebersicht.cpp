// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The digit overview against a plain count over every code with the scoring rule itself.
#include "ziffernuebersicht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using kf::Ziffern;

kf::Bewertung mitTest(const Ziffern& geheim, const Ziffern& tipp, int n)
{
  std::int32_t gut = 0, richtig = 0;
  kf::test(gut, richtig, geheim, tipp, n);
  return {gut, richtig};
}

// Every code of the setup that fits every row, counted digit by digit.
kf::Ziffernuebersicht vonHand(kf::Aufbau art, const std::vector<kf::Rateversuch>& zeilen)
{
  kf::Ziffernuebersicht u;
  u.stellen = art.ziffern;
  u.mindestens.fill(99);
  int grenze = 1;
  for (int i = 0; i < art.ziffern; ++i)
    grenze *= 10;
  for (int wert = 0; wert < grenze; ++wert) {
    Ziffern code{};
    std::array<int, kf::kZiffernwerte> anzahl{};
    bool doppelt = false;
    for (int i = art.ziffern - 1, rest = wert; i >= 0; --i, rest /= 10) {
      const auto d = static_cast<std::uint32_t>(rest % 10);
      code[static_cast<std::size_t>(i)] = d;
      doppelt = doppelt || anzahl[d] > 0;
      ++anzahl[d];
    }
    if (doppelt && !art.doppelt)
      continue;
    if (!std::all_of(zeilen.begin(), zeilen.end(),
                     [&](const kf::Rateversuch& z) { return mitTest(code, z.ziffern, art.ziffern) == z.bewertung; }))
      continue;
    ++u.zahlen;
    for (std::size_t i = 0; i < static_cast<std::size_t>(art.ziffern); ++i)
      u.moeglich[i] = static_cast<std::uint16_t>(u.moeglich[i] | 1U << code[i]);
    for (std::size_t d = 0; d < kf::kZiffernwerte; ++d) {
      u.mindestens[d] = std::min(u.mindestens[d], anzahl[d]);
      u.hoechstens[d] = std::max(u.hoechstens[d], anzahl[d]);
    }
  }
  if (u.zahlen == 0)
    u.mindestens.fill(0);
  return u;
}

struct Fall {
  const char* name;
  kf::Aufbau art;
  Ziffern geheim;                   // scores the guesses
  std::vector<Ziffern> tipps;
};

TEST(Ziffernuebersicht, AgreesWithEveryCodeCountedByTheRules)
{
  const Fall faelle[] = {
      {"no rows, 4 digits", {4, true}, {1, 2, 3, 4}, {}},
      {"4 digits with repeats", {4, true}, {7, 7, 1, 0}, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
      {"4 digits with repeats, solved down to one", {4, true}, {7, 7, 1, 0},
       {{0, 1, 2, 3}, {4, 5, 6, 7}, {7, 7, 0, 1}, {1, 7, 7, 0}, {7, 0, 1, 7}}},
      {"4 digits, no repeats", {4, false}, {3, 9, 0, 5}, {{0, 1, 2, 3}, {5, 9, 8, 4}}},
      {"6 digits with repeats, one row", {6, true}, {1, 1, 2, 9, 9, 9}, {{0, 1, 2, 3, 4, 5}}},
      {"6 digits with repeats, three rows", {6, true}, {1, 1, 2, 9, 9, 9},
       {{0, 1, 2, 3, 4, 5}, {9, 9, 9, 1, 1, 1}, {2, 6, 7, 8, 9, 9}}},
      {"6 digits, no repeats", {6, false}, {5, 0, 8, 3, 1, 7}, {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 0, 1}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<kf::Rateversuch> zeilen;
    for (const Ziffern& t : f.tipps)
      zeilen.push_back({t, mitTest(f.geheim, t, f.art.ziffern)});
    const kf::Vorrat& vorrat = kf::Vorrat::von(f.art);
    const auto moegliche = kf::moeglicheGeheimzahlen(vorrat, zeilen);
    const kf::Ziffernuebersicht u = kf::ziffernuebersicht(vorrat, moegliche);
    const kf::Ziffernuebersicht erwartet = vonHand(f.art, zeilen);
    ASSERT_GT(erwartet.zahlen, 0u);
    EXPECT_EQ(u.zahlen, erwartet.zahlen);
    EXPECT_EQ(u.stellen, erwartet.stellen);
    EXPECT_EQ(u.moeglich, erwartet.moeglich);
    EXPECT_EQ(u.mindestens, erwartet.mindestens);
    EXPECT_EQ(u.hoechstens, erwartet.hoechstens);
  }
}

TEST(Ziffernuebersicht, OneSecretLeftMakesEveryPlaceCertain)
{
  const kf::Vorrat& vorrat = kf::Vorrat::von({6, true});
  const Ziffern geheim{4, 0, 4, 9, 4, 0};
  std::uint32_t index = 0;
  while (vorrat.ziffern(index) != geheim)
    ++index;
  const std::uint32_t eine[] = {index};
  const auto u = kf::ziffernuebersicht(vorrat, eine);
  for (int s = 0; s < 6; ++s) {
    EXPECT_TRUE(u.sicher(s)) << s;
    EXPECT_TRUE(u.moeglichAn(s, static_cast<int>(geheim[static_cast<std::size_t>(s)]))) << s;
  }
  EXPECT_EQ(u.mindestens, (std::array<std::int32_t, 10>{2, 0, 0, 0, 3, 0, 0, 0, 0, 1}));
  EXPECT_EQ(u.mindestens, u.hoechstens);
}

TEST(Ziffernuebersicht, NoSecretLeftLeavesEverythingEmpty)
{
  const auto u = kf::ziffernuebersicht(kf::Vorrat::von({4, false}), {});
  EXPECT_EQ(u, kf::Ziffernuebersicht{.stellen = 4});
  EXPECT_FALSE(u.sicher(0));
}

}  // namespace
