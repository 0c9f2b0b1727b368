// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The book tool on small setups: what it writes reads as a book, and the solver playing
// every secret with that book needs exactly the total the book states.
#include "eroeffnung.h"
#include "loeser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using kf::Aufbau;
using kf::Rateversuch;

struct Ausgabe {
  int status = -1;
  std::string text;
};

Ausgabe rufeAuf(const std::string& argumente)
{
  const std::string befehl = std::string(KNOBELFUX_BUCH) + " " + argumente + " 2>/dev/null";
  Ausgabe a;
  FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr)
    return a;
  char puffer[4096];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
    a.text.append(puffer, n);
  const int s = pclose(rohr);
  a.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return a;
}

struct Spiele {
  std::size_t zuege = 0;
  std::size_t spiele = 0;
  std::size_t ohneBuch = 0;  // points with more than the book's limit that it does not answer
};

// The games from `zeilen` on for every secret in `moegliche`, as the program plays them
// with `buch` as its book; scored with the game's own rule.
void spiele(const kf::Vorrat& vorrat, const kf::Eroeffnungsbuch& buch, std::vector<Rateversuch>& zeilen,
            const std::vector<std::uint32_t>& moegliche, Spiele& s)
{
  const int n = vorrat.aufbau().ziffern;
  std::optional<kf::Ziffern> tipp;
  if (moegliche.size() > kf::kBuchAbGeheimzahlen) {
    tipp = buch.tipp(zeilen);
    if (!tipp)
      ++s.ohneBuch;
  }
  if (!tipp) {
    kf::Loeseroptionen ohneBuch;
    ohneBuch.eroeffnungsbuch = false;
    tipp = kf::schlageVor(vorrat, zeilen, moegliche, {}, ohneBuch).tipp;
  }
  ASSERT_TRUE(tipp);
  ASSERT_LT(zeilen.size(), 20U);
  std::map<std::pair<int, int>, std::size_t> teile;  // (gut, richtig) → secrets
  for (std::uint32_t g : moegliche) {
    std::int32_t gut = 0, richtig = 0;
    kf::test(gut, richtig, vorrat.ziffern(g), *tipp, n);
    ++teile[{gut, richtig}];
  }
  for (const auto& [bewertung, anzahl] : teile) {
    if (bewertung.second == n) {
      s.zuege += zeilen.size() + 1;
      ++s.spiele;
      continue;
    }
    zeilen.push_back({*tipp, {bewertung.first, bewertung.second}});
    spiele(vorrat, buch, zeilen, kf::moeglicheGeheimzahlen(vorrat, moegliche, zeilen.back()), s);
    zeilen.pop_back();
  }
}

TEST(Buchwerkzeug, WritesABookWhoseGamesAddUpToItsTotal)
{
  struct Fall {
    Aufbau aufbau;
    const char* methode;  // with its widths: small enough to take well under a second
  };
  for (const Fall& f : {Fall{{2, true}, "suche 1000 1000"}, Fall{{2, false}, "suche 1000 1000"},
                        Fall{{3, false}, "suche 3 10"}, Fall{{3, true}, "rollouts 2 2"},
                        Fall{{3, false}, "rollouts 2 2 112"}}) {  // a first guess with repeats
    const std::string aufruf = std::to_string(f.aufbau.ziffern) + (f.aufbau.doppelt ? " doppelt " : " ohne ") + f.methode;
    SCOPED_TRACE(aufruf);
    const Ausgabe a = rufeAuf(aufruf);
    ASSERT_EQ(a.status, 0);
    const auto buch = kf::Eroeffnungsbuch::lies(a.text, f.aufbau);
    ASSERT_TRUE(buch) << a.text;
    ASSERT_TRUE(buch->summe()) << a.text;
    EXPECT_GE(buch->stellen(), 2U);

    const kf::Vorrat& vorrat = kf::Vorrat::von(f.aufbau);
    std::vector<std::uint32_t> alle(vorrat.groesse());
    std::iota(alle.begin(), alle.end(), 0U);
    std::vector<Rateversuch> zeilen;
    Spiele s;
    spiele(vorrat, *buch, zeilen, alle, s);
    EXPECT_EQ(s.spiele, vorrat.groesse());
    EXPECT_EQ(s.zuege, *buch->summe());
    if (std::string(f.methode).starts_with("suche")) {
      EXPECT_EQ(s.ohneBuch, 0U);  // the search settles every larger point
    }
  }
}

// Books made apart put together part by part: never more guesses than the better of them,
// and the total it states is what the games need.
TEST(Buchwerkzeug, PutsBooksTogetherPartByPart)
{
  const Aufbau aufbau{3, true};
  const std::string ordner = testing::TempDir();
  std::vector<std::string> dateien;
  std::size_t besteSumme = std::numeric_limits<std::size_t>::max();
  for (const char* methode : {"rollouts 2 2", "rollouts 0 3"}) {
    const Ausgabe a = rufeAuf(std::string("3 doppelt ") + methode);
    ASSERT_EQ(a.status, 0) << methode;
    const auto buch = kf::Eroeffnungsbuch::lies(a.text, aufbau);
    ASSERT_TRUE(buch && buch->summe()) << methode;
    besteSumme = std::min(besteSumme, *buch->summe());
    dateien.push_back(ordner + "/buch-" + std::to_string(dateien.size()) + ".txt");
    FILE* f = std::fopen(dateien.back().c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(a.text.c_str(), f);
    std::fclose(f);
  }
  const Ausgabe gemischt = rufeAuf("3 doppelt mische " + dateien[0] + " " + dateien[1]);
  ASSERT_EQ(gemischt.status, 0);
  const auto buch = kf::Eroeffnungsbuch::lies(gemischt.text, aufbau);
  ASSERT_TRUE(buch && buch->summe()) << gemischt.text;
  EXPECT_LE(*buch->summe(), besteSumme);
  const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
  std::vector<std::uint32_t> alle(vorrat.groesse());
  std::iota(alle.begin(), alle.end(), 0U);
  std::vector<Rateversuch> zeilen;
  Spiele s;
  spiele(vorrat, *buch, zeilen, alle, s);
  EXPECT_EQ(s.zuege, *buch->summe());

  // One part worked out anew and put into a whole book: the rest is taken as it stands, its
  // total from the whole book's statement – and still what the games need.
  const std::string erster = gemischt.text.substr(gemischt.text.find("\n- ") + 3, 3);
  const Ausgabe teil = rufeAuf("3 doppelt rollouts 3 3 " + erster + " 00");
  ASSERT_EQ(teil.status, 0);
  dateien.push_back(ordner + "/teil.txt");
  FILE* t = std::fopen(dateien.back().c_str(), "w");
  ASSERT_NE(t, nullptr);
  std::fputs(teil.text.c_str(), t);
  std::fclose(t);
  const Ausgabe eingefuegt = rufeAuf("3 doppelt mische " + dateien[0] + " " + dateien[2]);
  ASSERT_EQ(eingefuegt.status, 0);
  const auto mitTeil = kf::Eroeffnungsbuch::lies(eingefuegt.text, aufbau);
  ASSERT_TRUE(mitTeil && mitTeil->summe()) << eingefuegt.text;
  Spiele u;
  spiele(vorrat, *mitTeil, zeilen, alle, u);
  EXPECT_EQ(u.zuege, *mitTeil->summe());
  EXPECT_NE(eingefuegt.text.find("\n00 "), std::string::npos) << "the part itself has lines";

  // Books of other first guesses, or no book at all, are refused.
  const Ausgabe anders = rufeAuf("3 doppelt rollouts 2 2 123");
  ASSERT_EQ(anders.status, 0);
  FILE* f = std::fopen((ordner + "/anders.txt").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(anders.text.c_str(), f);
  std::fclose(f);
  EXPECT_EQ(rufeAuf("3 doppelt mische " + dateien[0] + " " + ordner + "/anders.txt").status, 2);
  EXPECT_EQ(rufeAuf("3 doppelt mische " + ordner + "/fehlt.txt").status, 2);
}

TEST(Buchwerkzeug, RefusesAWrongCall)
{
  for (const char* aufruf : {"", "4 ohne", "4 ohne raten", "4 ohne rollouts 2 2 012", "4 ohne suche 2 2 0012"}) {
    const Ausgabe a = rufeAuf(aufruf);
    EXPECT_EQ(a.status, 2) << aufruf;
    EXPECT_TRUE(a.text.empty()) << aufruf;
  }
}

}  // namespace
