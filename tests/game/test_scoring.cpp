// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring, the clock text and the visibility rule.
#include "regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

namespace {

using kf::Ziffern;

struct Bewertung {
  Ziffern geheim;
  Ziffern tipp;
  std::int32_t n;
  std::int32_t gut;
  std::int32_t richtig;
};

void PrintTo(const Ziffern& z, std::ostream* os)
{
  for (auto d : z)
    *os << d << ' ';
}

void PrintTo(const Bewertung& b, std::ostream* os)
{
  PrintTo(b.geheim, os);
  *os << "/ ";
  PrintTo(b.tipp, os);
  *os << "n=" << b.n;
}

class Scoring : public testing::TestWithParam<Bewertung> {};

TEST_P(Scoring, GivesTheExpectedCounts)
{
  const auto& b = GetParam();
  std::int32_t gut = 0, richtig = 0;
  kf::test(gut, richtig, b.geheim, b.tipp, b.n);
  EXPECT_EQ(gut, b.gut);
  EXPECT_EQ(richtig, b.richtig);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Scoring, testing::Values(
    Bewertung{{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, 6, 6, 0},
    Bewertung{{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 9, 9}, 6, 0, 4},
    Bewertung{{1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}, 6, 0, 1},
    Bewertung{{1, 1, 2, 2, 3, 3}, {1, 2, 1, 2, 1, 2}, 6, 2, 2},
    Bewertung{{3, 3, 3, 0, 1, 2}, {3, 0, 0, 3, 3, 3}, 6, 3, 1},
    Bewertung{{5, 5, 5, 5, 5, 5}, {5, 4, 3, 2, 1, 0}, 6, 0, 1},
    Bewertung{{4, 1, 4, 1, 8, 8}, {8, 8, 1, 4, 7, 3}, 4, 2, 0},
    Bewertung{{4, 1, 4, 1, 8, 8}, {8, 8, 1, 4, 8, 8}, 4, 2, 0},
    Bewertung{{1, 2, 3, 4, 0, 0}, {1, 1, 2, 2, 0, 0}, 4, 1, 1},
    Bewertung{{9, 9, 9, 9, 9, 9}, {9, 9, 9, 9, 9, 9}, 6, 0, 6},
    Bewertung{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 0, 0, 0}));

// Values no game produces, as a damaged file or setting could bring them: scoring stays
// within its six positions and ten digits and never counts an impossible digit.
INSTANTIATE_TEST_SUITE_P(OutOfRange, Scoring, testing::Values(
    Bewertung{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 99, 0, 6},
    Bewertung{{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, -3, 0, 0},
    Bewertung{{12, 2, 3, 4, 5, 6}, {12, 12, 3, 4, 5, 6}, 6, 0, 4},
    Bewertung{{4000000000u, 2, 3, 4, 5, 6}, {2, 4000000000u, 3, 4, 5, 6}, 6, 1, 4}));

// The standard score, counted the obvious way.
void minCount(const Ziffern& s, const Ziffern& g, std::size_t n, std::int32_t& gut,
              std::int32_t& richtig)
{
  richtig = 0;
  std::int32_t gemeinsam = 0;
  for (std::size_t i = 0; i < n; ++i)
    richtig += g[i] == s[i];
  for (std::uint32_t d = 0; d < 10; ++d) {
    const auto inG = std::count(g.begin(), g.begin() + static_cast<long>(n), d);
    const auto inS = std::count(s.begin(), s.begin() + static_cast<long>(n), d);
    gemeinsam += static_cast<std::int32_t>(std::min(inG, inS));
  }
  gut = gemeinsam - richtig;
}

TEST(ScoringProperties, MatchesTheMinCountFormulaOnRandomPairs)
{
  std::mt19937 gen(20261215);
  // Small digit ranges make repeats common, which is where scoring goes wrong.
  for (std::uint32_t hoechste : {1u, 2u, 4u, 9u}) {
    std::uniform_int_distribution<std::uint32_t> ziffer(0, hoechste);
    for (int runde = 0; runde < 5000; ++runde) {
      Ziffern s{}, g{};
      for (auto& d : s) d = ziffer(gen);
      for (auto& d : g) d = ziffer(gen);
      for (std::int32_t n : {6, 4}) {
        std::int32_t gut = 0, richtig = 0, erwartetGut = 0, erwartetRichtig = 0;
        kf::test(gut, richtig, s, g, n);
        minCount(s, g, static_cast<std::size_t>(n), erwartetGut, erwartetRichtig);
        ASSERT_EQ(richtig, erwartetRichtig) << "n=" << n;
        ASSERT_EQ(gut, erwartetGut) << "n=" << n;
      }
    }
  }
}

TEST(ScoringProperties, FourDigitScoreIgnoresPositionsFourAndFive)
{
  std::mt19937 gen(7);
  std::uniform_int_distribution<std::uint32_t> ziffer(0, 9);
  for (int runde = 0; runde < 2000; ++runde) {
    Ziffern s{}, g{};
    for (auto& d : s) d = ziffer(gen);
    for (auto& d : g) d = ziffer(gen);
    std::int32_t gut = 0, richtig = 0;
    kf::test(gut, richtig, s, g, 4);
    for (auto [a, b] : {std::pair{0u, 0u}, {9u, 3u}, {s[0], g[1]}}) {
      Ziffern s2 = s, g2 = g;
      s2[4] = a; s2[5] = b; g2[4] = b; g2[5] = a;
      std::int32_t gut2 = 0, richtig2 = 0;
      kf::test(gut2, richtig2, s2, g2, 4);
      ASSERT_EQ(gut, gut2);
      ASSERT_EQ(richtig, richtig2);
    }
  }
}

TEST(ScoringProperties, AddsToTheCountsItIsGiven)
{
  std::int32_t gut = 0, richtig = 0;
  const Ziffern s{1, 1, 2, 2, 3, 3}, g{1, 2, 1, 2, 1, 2};
  kf::test(gut, richtig, s, g, 6);
  kf::test(gut, richtig, s, g, 6);
  EXPECT_EQ(gut, 4);
  EXPECT_EQ(richtig, 4);
}

TEST(IntToTime, FormatsWithoutLeadingZeros)
{
  const std::pair<std::uint32_t, const char*> faelle[] = {
      {0, "0:0:0"},         {1, "0:0:1"},       {61, "0:1:1"},        {126, "0:2:6"},
      {3599, "0:59:59"},    {3600, "1:0:0"},    {86400, "24:0:0"},    {360000, "100:0:0"},
      {4294967295u, "1193046:28:15"}};
  for (const auto& [sekunden, text] : faelle)
    EXPECT_EQ(kf::IntToTime(sekunden), text) << sekunden;
}

TEST(Zeig, VisibilityTable)
{
  for (bool rows15 : {true, false}) {
    for (bool digits6 : {true, false}) {
      int sichtbareZeilen = 0, sichtbareZellen = 0;
      for (int r = 0; r < kf::kZeilen; ++r) {
        sichtbareZeilen += kf::zeileSichtbar(r, rows15);
        for (int c = 0; c < kf::kZiffernMax; ++c)
          sichtbareZellen += kf::zelleSichtbar(r, c, rows15, digits6);
      }
      const int zeilen = rows15 ? 15 : 12, spalten = digits6 ? 6 : 4;
      EXPECT_EQ(sichtbareZeilen, zeilen);
      EXPECT_EQ(sichtbareZellen, zeilen * spalten);
      EXPECT_EQ(kf::zelleSichtbar(zeilen - 1, spalten - 1, rows15, digits6), true);
      EXPECT_EQ(kf::zelleSichtbar(11, 5, rows15, digits6), digits6);
      EXPECT_EQ(kf::zelleSichtbar(14, 0, rows15, digits6), rows15);
    }
  }
}

}  // namespace
