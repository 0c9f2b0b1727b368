// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// Scores given by hand: one score that no secret can give, and the fewest rows that
// cannot all be right.
#include "handwertung.h"

#include "zahl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kf::Aufbau;
using kf::Bewertung;
using kf::Rateversuch;

struct Zeile {
  const char* tipp;
  int gut;
  int richtig;
};

std::vector<Rateversuch> zeilen(const std::vector<Zeile>& liste)
{
  std::vector<Rateversuch> aus;
  for (const Zeile& r : liste)
    aus.push_back({zahl(r.tipp), {r.gut, r.richtig}});
  return aus;
}

TEST(Handwertung, AScoreNoSecretCanGiveIsRefusedWithItsReason)
{
  struct Fall {
    Aufbau aufbau;
    const char* tipp;
    Bewertung bewertung;  // {gut, richtig}
    const char* grund;    // a word of the reason; empty: the score can be right
  };
  const Fall faelle[] = {
      {{4, true}, "1234", {0, 0}, ""},
      {{4, true}, "1234", {0, 4}, ""},
      {{4, true}, "1234", {4, 0}, ""},
      {{4, true}, "1234", {-1, 2}, "zwischen 0 und 4"},
      {{4, true}, "1234", {0, 5}, "zwischen 0 und 4"},
      {{4, true}, "1234", {2, 3}, "höchstens 4"},
      {{4, true}, "1234", {1, 3}, "3 richtig und 1 gut"},
      {{6, true}, "123456", {1, 5}, "5 richtig und 1 gut"},
      {{6, false}, "012345", {1, 0}, "mindestens 2"},
      {{6, false}, "012345", {2, 0}, ""},
      {{4, false}, "0123", {0, 0}, ""},  // four of ten digits can share none
      {{6, true}, "000000", {1, 0}, "diesen Tipp"},
      {{4, true}, "0001", {3, 0}, "diesen Tipp"},  // three of 0, 0, 0, 1 elsewhere: two zeros would have to swap
      {{4, true}, "0011", {3, 1}, "diesen Tipp"},
      {{6, false}, "000000", {0, 1}, ""},  // a guess with repeats where the secrets have none
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.tipp) + " " + std::to_string(f.bewertung.gut) + " gut " + std::to_string(f.bewertung.richtig) + " richtig");
    const std::string grund = kf::pruefeBewertung(f.aufbau, zahl(f.tipp), f.bewertung);
    if (*f.grund == '\0') {
      EXPECT_EQ(grund, "");
    } else {
      EXPECT_NE(grund.find(f.grund), std::string::npos) << grund;
    }
  }
}

TEST(Handwertung, TheFewestRowsThatCannotAllBeRight)
{
  struct Fall {
    const char* name;
    Aufbau aufbau;
    std::vector<Zeile> zeilen;
    std::vector<std::size_t> widerspruch;
  };
  const Fall faelle[] = {
      {"scores from one secret (1234)", {4, true}, {{"0011", 1, 0}, {"1123", 2, 1}, {"2345", 3, 0}}, {}},
      {"no rows", {4, true}, {}, {}},
      // No 1 and no 2, yet three of 1, 2, 3, 4: each row alone can be right.
      {"two rows", {4, true}, {{"1122", 0, 0}, {"3456", 1, 0}, {"1234", 2, 1}}, {0, 2}},
      // Three right and one elsewhere: no secret at all; found alone though 0 and 2 clash too.
      {"one row that is never right", {4, true}, {{"1122", 0, 0}, {"1234", 2, 1}, {"5678", 1, 3}}, {2}},
      {"a count out of range", {4, true}, {{"1122", 0, 0}, {"3456", -1, 1}}, {1}},
      {"a sum above the digits", {4, true}, {{"1122", 3, 2}}, {0}},
      // Every two of these rows admit a secret, the three together none; the second row
      // fits a secret of the first and third.
      {"three rows, every pair possible", {4, false},
       {{"8296", 1, 1}, {"5678", 0, 1}, {"8390", 3, 0}, {"3406", 1, 0}}, {0, 2, 3}},
      // Rows 0 and 3 clash, and rows 1 and 2: the pair the rows reached first.
      {"two pairs", {4, true}, {{"1111", 0, 0}, {"2233", 0, 0}, {"2345", 1, 2}, {"1111", 0, 1}}, {1, 2}},
      {"six digits with repeats", {6, true}, {{"111222", 0, 0}, {"333444", 0, 2}, {"123456", 3, 2}}, {0, 2}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::vector<Rateversuch> gespielt = zeilen(f.zeilen);
    const std::vector<std::size_t> gefunden = kf::widerspruechlicheZeilen(f.aufbau, gespielt);
    EXPECT_EQ(gefunden, f.widerspruch);
    // The rows returned admit no secret, and leaving any one of them out admits one.
    if (!gefunden.empty()) {
      std::vector<Rateversuch> nur;
      for (std::size_t r : gefunden)
        nur.push_back(gespielt[r]);
      EXPECT_TRUE(kf::moeglicheGeheimzahlen(kf::Vorrat::von(f.aufbau), nur).empty());
      for (std::size_t ohne = 0; ohne < nur.size() && nur.size() > 1; ++ohne) {
        std::vector<Rateversuch> rest = nur;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(ohne));
        EXPECT_FALSE(kf::moeglicheGeheimzahlen(kf::Vorrat::von(f.aufbau), rest).empty());
      }
    }
  }
  EXPECT_THROW(kf::widerspruechlicheZeilen({4, true}, zeilen(std::vector<Zeile>(21, {"1234", 0, 0}))),
               std::length_error);
}

}  // namespace
