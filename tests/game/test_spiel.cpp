// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The game state: drawing secrets, emptying the board, new games and playing guesses.
#include "spiel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace {

using kf::Ausgang;
using kf::Spiel;
using kf::Ziffern;

// A game as the main window has it after reading the settings.
Spiel spielMit(std::int32_t spiele, std::int32_t ziffern, bool zeit = true)
{
  Spiel s;
  s.seed(1);
  s.spiele = spiele;
  s.ziffern = ziffern;
  s.zeit = zeit;
  s.doppelt = true;
  s.start();
  return s;
}

void fuelleBrett(Spiel& s)
{
  for (int r = 0; r < kf::kZeilen; ++r)
    for (int c = 0; c < kf::kSpalten; ++c)
      s.zelle(r, c) = "x";
}

TEST(Spielstand, ConstructionValues)
{
  const Spiel s;
  EXPECT_TRUE(s.offen);
  EXPECT_TRUE(s.dateiname.empty());
  EXPECT_EQ(s.zeile, 0u);
  EXPECT_EQ(s.sekunden, 0u);
  EXPECT_EQ(s.spiele, 0);
  EXPECT_EQ(s.ziffern, 0);
  EXPECT_FALSE(s.zeit);
  EXPECT_FALSE(s.doppelt);
  EXPECT_FALSE(s.uhrLaeuft);
  EXPECT_EQ(s.uhrAnzeige, "00:00:00");
  for (const auto& reihe : s.brett)
    for (const auto& text : reihe)
      EXPECT_TRUE(text.empty());
}

TEST(Spielstand, CellsOutsideTheBoardAreRefused)
{
  Spiel s;
  EXPECT_THROW(s.zelle(15, 0), std::out_of_range);
  EXPECT_THROW(s.zelle(-1, 0), std::out_of_range);
  EXPECT_THROW(s.zelle(0, 8), std::out_of_range);
}

TEST(Zufall, WithoutRepeatsAllSixDigitsDiffer)
{
  Spiel s;
  s.seed(99);
  s.doppelt = false;
  for (int i = 0; i < 2000; ++i) {
    s.zufall();
    EXPECT_EQ(std::set<std::uint32_t>(s.gesucht.begin(), s.gesucht.end()).size(), 6u);
  }
}

TEST(Zufall, UsesAllTenDigitsAndRepeatsWhenAllowed)
{
  Spiel s;
  s.seed(5);
  s.doppelt = true;
  std::set<std::uint32_t> gesehen;
  bool wiederholt = false;
  for (int i = 0; i < 500; ++i) {
    s.zufall();
    gesehen.insert(s.gesucht.begin(), s.gesucht.end());
    wiederholt |= std::set<std::uint32_t>(s.gesucht.begin(), s.gesucht.end()).size() < 6;
  }
  EXPECT_TRUE(wiederholt);
  EXPECT_EQ(gesehen, (std::set<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Zufall, SeedMakesDrawsReproducibleAndDrawsFollowEachOther)
{
  Spiel a, b;
  a.seed(1234);
  b.seed(1234);
  a.zufall();
  b.zufall();
  EXPECT_EQ(a.gesucht, b.gesucht);
  // Two games in a row (in the same second, too) get different secrets.
  std::set<Ziffern> secrets;
  for (int i = 0; i < 20; ++i) {
    a.neustart();
    secrets.insert(a.gesucht);
  }
  EXPECT_GT(secrets.size(), 15u);
}

TEST(Zufall, UnseededGamesDiffer)
{
  std::set<Ziffern> secrets;
  for (int i = 0; i < 10; ++i) {
    Spiel s;
    s.doppelt = true;
    s.zufall();
    secrets.insert(s.gesucht);
  }
  EXPECT_GT(secrets.size(), 5u);
}

TEST(Loesch, EmptiesEveryTextAndTheClockAndNothingElse)
{
  Spiel s = spielMit(12, 4);
  fuelleBrett(s);
  s.zeile = 7;
  s.sekunden = 99;
  s.offen = false;
  s.dateiname = "a.kfd";
  s.uhrLaeuft = true;
  s.uhrAnzeige = "0:1:39";
  const auto gesucht = s.gesucht;
  s.loesch();
  for (const auto& reihe : s.brett)
    for (const auto& text : reihe)
      EXPECT_TRUE(text.empty());
  EXPECT_EQ(s.uhrAnzeige, "00:00:00");
  EXPECT_EQ(s.zeile, 7u);
  EXPECT_EQ(s.sekunden, 99u);
  EXPECT_FALSE(s.offen);
  EXPECT_TRUE(s.uhrLaeuft);
  EXPECT_EQ(s.dateiname, "a.kfd");
  EXPECT_EQ(s.gesucht, gesucht);
}

TEST(Neustart, ResetsTheGameAndKeepsSettingsAndFileName)
{
  Spiel s = spielMit(12, 4, true);
  s.doppelt = false;
  fuelleBrett(s);
  s.zeile = 5;
  s.sekunden = 61;
  s.offen = false;
  s.uhrLaeuft = true;
  s.uhrAnzeige = "0:1:1";
  s.dateiname = "spiel.kfd";
  const auto alt = s.gesucht;
  s.neustart();
  EXPECT_NE(s.gesucht, alt);
  EXPECT_EQ(std::set<std::uint32_t>(s.gesucht.begin(), s.gesucht.end()).size(), 6u);
  EXPECT_FALSE(s.uhrLaeuft);
  EXPECT_EQ(s.uhrAnzeige, "00:00:00");
  EXPECT_EQ(s.zeile, 0u);
  EXPECT_EQ(s.sekunden, 0u);
  EXPECT_TRUE(s.offen);
  for (const auto& reihe : s.brett)
    for (const auto& text : reihe)
      EXPECT_TRUE(text.empty());
  EXPECT_EQ(s.dateiname, "spiel.kfd");
  EXPECT_EQ(s.spiele, 12);
  EXPECT_EQ(s.ziffern, 4);
  EXPECT_TRUE(s.zeit);
  EXPECT_FALSE(s.doppelt);
}

TEST(Uhr, TickCountsAndWraps)
{
  Spiel s;
  EXPECT_EQ(s.tick(), "0:0:1");
  s.sekunden = 3599;
  EXPECT_EQ(s.tick(), "1:0:0");
  s.sekunden = 4294967295u;
  EXPECT_EQ(s.tick(), "0:0:0");
  EXPECT_EQ(s.sekunden, 0u);
  EXPECT_EQ(s.uhrAnzeige, "0:0:0");
}

TEST(Rate, WritesTheRowAndGoesOn)
{
  Spiel s = spielMit(15, 6);
  s.gesucht = {1, 2, 3, 4, 5, 6};
  s.offen = false;
  const auto zug = s.rate({6, 5, 3, 0, 0, 9});
  EXPECT_EQ(zug.ausgang, Ausgang::weiter);
  EXPECT_TRUE(zug.meldung.empty());
  const kf::Brettzeile erwartet{"6", "5", "3", "0", "0", "9", "2", "1"};
  EXPECT_EQ(s.brett[0], erwartet);
  EXPECT_EQ(s.zeile, 1u);
  EXPECT_TRUE(s.offen);
}

TEST(Rate, TheFirstGuessStartsTheClockOnlyWhenItIsOn)
{
  for (bool zeit : {true, false}) {
    Spiel s = spielMit(15, 6, zeit);
    s.gesucht = {1, 2, 3, 4, 5, 6};
    s.rate({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.uhrLaeuft, zeit);
    s.uhrLaeuft = false;
    s.rate({0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(s.uhrLaeuft) << "a later guess never touches the clock";
  }
}

TEST(Rate, WinInRowThreeGivesTheMessageAndStopsTheClock)
{
  Spiel s = spielMit(15, 6);
  s.gesucht = {1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(s.rate({0, 0, 0, 0, 0, 0}).ausgang, Ausgang::weiter);
  ASSERT_TRUE(s.uhrLaeuft);
  const auto zug = s.rate({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(zug.ausgang, Ausgang::gewonnen);
  EXPECT_EQ(zug.meldung, "Die Ziffern wurden erraten!\nDie Ziffern waren 1 2 3 4 5 6");
  EXPECT_FALSE(s.uhrLaeuft);
  const kf::Brettzeile erwartet{"1", "2", "3", "4", "5", "6", "0", "6"};
  EXPECT_EQ(s.brett[3], erwartet);
  EXPECT_EQ(s.zeile, 4u);
}

TEST(Rate, FirstGuessRightStartsAndStopsTheClock)
{
  Spiel s = spielMit(15, 6, true);
  s.gesucht = {0, 0, 0, 0, 0, 0};
  EXPECT_EQ(s.rate({0, 0, 0, 0, 0, 0}).ausgang, Ausgang::gewonnen);
  EXPECT_FALSE(s.uhrLaeuft);
}

struct Ende {
  std::int32_t spiele;
  std::int32_t ziffern;
  std::uint32_t letzteZeile;  // zeile before the deciding guess
  Ziffern tipp;
  Ausgang ausgang;
  const char* meldung;
};

void PrintTo(const Ende& e, std::ostream* os)
{
  *os << e.spiele << " Spiele, " << e.ziffern << " Ziffern, Zeile " << e.letzteZeile;
}

class Spielende : public testing::TestWithParam<Ende> {};

TEST_P(Spielende, DecidesOnTheDecidingGuess)
{
  const auto& e = GetParam();
  Spiel s = spielMit(e.spiele, e.ziffern);
  s.gesucht = {1, 2, 3, 4, 5, 6};
  s.zeile = e.letzteZeile;
  const auto zug = s.rate(e.tipp);
  EXPECT_EQ(zug.ausgang, e.ausgang);
  EXPECT_EQ(zug.meldung, e.meldung);
  EXPECT_EQ(s.zeile, e.letzteZeile + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Spielende, testing::Values(
    // A full score on the last row wins.
    Ende{15, 6, 14, {1, 2, 3, 4, 5, 6}, Ausgang::gewonnen,
         "Die Ziffern wurden erraten!\nDie Ziffern waren 1 2 3 4 5 6"},
    Ende{15, 6, 14, {1, 2, 3, 4, 5, 0}, Ausgang::verloren,
         "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4 5 6"},
    Ende{15, 6, 13, {1, 2, 3, 4, 5, 0}, Ausgang::weiter, ""},
    Ende{12, 6, 11, {0, 0, 0, 0, 0, 0}, Ausgang::verloren,
         "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4 5 6"},
    Ende{12, 4, 11, {6, 5, 4, 3, 2, 1}, Ausgang::verloren,
         "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4"},
    Ende{12, 4, 2, {1, 2, 3, 4, 0, 0}, Ausgang::gewonnen,
         "Die Ziffern wurden erraten!\nDie Ziffern waren 1 2 3 4"},
    Ende{12, 4, 10, {1, 2, 3, 0, 5, 6}, Ausgang::weiter, ""},
    // Settings no game should have: the game still ends within the board's 15 rows.
    Ende{20, 6, 14, {0, 0, 0, 0, 0, 0}, Ausgang::verloren,
         "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4 5 6"},
    Ende{0, 6, 0, {0, 0, 0, 0, 0, 0}, Ausgang::verloren,
         "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4 5 6"},
    Ende{15, 99, 3, {1, 2, 3, 4, 5, 6}, Ausgang::weiter, ""}));

TEST(Rate, FourDigitGameStillWritesColumnsFourAndFive)
{
  Spiel s = spielMit(12, 4);
  s.gesucht = {1, 2, 3, 4, 5, 6};
  s.rate({1, 2, 9, 9, 5, 6});
  const kf::Brettzeile erwartet{"1", "2", "9", "9", "5", "6", "0", "2"};
  EXPECT_EQ(s.brett[0], erwartet);
}

TEST(Rate, RowFifteenOrBeyondWritesNothingAndStillEndsTheGame)
{
  for (std::uint32_t zeile : {15u, 16u, 1000u, 4294967294u}) {
    Spiel s = spielMit(15, 6);
    s.gesucht = {1, 2, 3, 4, 5, 6};
    s.zeile = zeile;
    const auto vorher = s.brett;
    const auto zug = s.rate({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(zug.ausgang, Ausgang::verloren) << zeile;
    EXPECT_EQ(zug.richtig, 0);
    EXPECT_EQ(zug.gut, 0);
    EXPECT_EQ(s.brett, vorher);
  }
}

}  // namespace
