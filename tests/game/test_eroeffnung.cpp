// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening books: reading them, following them, and the games they lead to.
#include "durchlauf.h"
#include "eroeffnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using kf::Aufbau;
using kf::Rateversuch;
using kf::Ziffern;

Ziffern z(const std::string& text)
{
  Ziffern aus{};
  for (std::size_t i = 0; i < text.size(); ++i)
    aus[i] = static_cast<std::uint32_t>(text[i] - '0');
  return aus;
}

TEST(Eroeffnungsbuch, RefusesABrokenText)
{
  const struct {
    const char* text;
    Aufbau aufbau;
  } faelle[] = {
      {"0123\n", {4, false}},               // no guess
      {"- 012\n", {4, false}},              // too short
      {"- 01234\n", {4, false}},            // too long
      {"- 01a3\n", {4, true}},              // not a digit
      {"1 0123\n", {4, true}},              // half a score
      {"10.0 0123\n", {4, true}},           // half a score after the first
      {"10-02 0123\n", {4, true}},          // not separated by a dot
      {"- 0123\n- 4567\n", {4, false}},     // the same point twice
  };
  for (const auto& f : faelle)
    EXPECT_FALSE(kf::Eroeffnungsbuch::lies(f.text, f.aufbau)) << f.text;
}

TEST(Eroeffnungsbuch, FollowsTheRowsWhileTheyPlayedItsGuesses)
{
  const auto buch = kf::Eroeffnungsbuch::lies("# Ein Buch\n# Summe 42 über alles\n- 0123\n10 1456\n10.02 2047\n\n",
                                              {4, false});
  ASSERT_TRUE(buch);
  EXPECT_EQ(buch->stellen(), 3U);
  EXPECT_EQ(buch->summe(), 42U);
  EXPECT_EQ(buch->tipp({}), z("0123"));
  const std::vector<Rateversuch> eins{{z("0123"), {1, 0}}};
  EXPECT_EQ(buch->tipp(eins), z("1456"));
  const std::vector<Rateversuch> zwei{{z("0123"), {1, 0}}, {z("1456"), {0, 2}}};
  EXPECT_EQ(buch->tipp(zwei), z("2047"));
  // Another score, another first guess, or a second row the book did not play: no guess.
  const std::vector<Rateversuch> andereBewertung{{z("0123"), {0, 1}}};
  const std::vector<Rateversuch> andererTipp{{z("0112"), {1, 0}}};
  const std::vector<Rateversuch> danebenImZweiten{{z("0123"), {1, 0}}, {z("1446"), {0, 2}}, {z("2047"), {0, 0}}};
  EXPECT_FALSE(buch->tipp(andereBewertung));
  EXPECT_FALSE(buch->tipp(andererTipp));
  EXPECT_FALSE(buch->tipp(danebenImZweiten));
  // Guesses with repeats read where the secrets have none: players may play them.
  EXPECT_TRUE(kf::Eroeffnungsbuch::lies("- 1123\n10 0445\n", {4, false}));
}

// Rows that played the book's guesses with the digits renamed follow the book; its guess
// comes renamed alike, a digit new to the book's line staying itself where the rows have
// not played it and becoming the smallest digit they have not played otherwise.
TEST(Eroeffnungsbuch, FollowsRowsWithTheDigitsRenamed)
{
  const auto buch = kf::Eroeffnungsbuch::lies("- 0123\n10 1456\n10.02 2047\n", {4, false});
  ASSERT_TRUE(buch);
  // 0→1, 1→2, 2→3, 3→4; then 4 (played) → 0, 5 → 5, 6 → 6; then 7 → 7.
  const std::vector<Rateversuch> eins{{z("1234"), {1, 0}}};
  EXPECT_EQ(buch->tipp(eins), z("2056"));
  const std::vector<Rateversuch> zwei{{z("1234"), {1, 0}}, {z("2056"), {0, 2}}};
  EXPECT_EQ(buch->tipp(zwei), z("3107"));
  // Unplayed digits are interchangeable: 6 and 7 swapped in the second row.
  const std::vector<Rateversuch> getauscht{{z("0123"), {1, 0}}, {z("1457"), {0, 2}}};
  EXPECT_EQ(buch->tipp(getauscht), z("2046"));
  // One digit of the book's cannot become two of the rows', nor two of the book's one.
  EXPECT_FALSE(buch->tipp(std::vector<Rateversuch>{{z("1231"), {1, 0}}}));
  EXPECT_FALSE(buch->tipp(std::vector<Rateversuch>{{z("0123"), {1, 0}}, {z("1450"), {0, 2}}}));
}

// A first guess of a book with the digits renamed plays exactly as the book states, over
// every secret: 1234 as the book's 0123 (four digits without repeats), 1123, 1122 and 5555
// as the books for players who open with 0012, 0011 or 0000 (four digits with repeats),
// 2234 and 3344 as those for 1123 and 1122 where the secrets have no repeats, and 0000 as
// its own (7777 needs one guess more over every secret: below the book the solver breaks
// ties by the codes' order); those books never open a game themselves.
TEST(Eroeffnungsbuch, ARenamedOpeningPlaysAsTheBook)
{
  const auto neben = kf::nebenbuecher({4, true});
  const auto nebenOhne = kf::nebenbuecher({4, false});
  ASSERT_EQ(neben.size(), 3u);
  ASSERT_EQ(nebenOhne.size(), 3u);
  for (const Aufbau aufbau : {Aufbau{4, true}, Aufbau{4, false}, Aufbau{6, true}, Aufbau{6, false}}) {
    const auto buecher = kf::nebenbuecher(aufbau);
    EXPECT_FALSE(buecher.empty());
    for (const kf::Eroeffnungsbuch* buch : buecher)
      EXPECT_NE(kf::buchTipp(aufbau, {}), buch->tipp({}));
  }
  // The book that opens with this guess.
  const auto buchMit = [](Aufbau aufbau, const char* erster) -> const kf::Eroeffnungsbuch* {
    for (const kf::Eroeffnungsbuch* buch : kf::nebenbuecher(aufbau))
      if (buch->tipp({}) == z(erster))
        return buch;
    return nullptr;
  };
  const struct {
    Aufbau aufbau;
    const char* erster;
    const kf::Eroeffnungsbuch* buch;
  } faelle[] = {{{4, false}, "1234", kf::eroeffnungsbuch({4, false})},
                {{4, true}, "1123", buchMit({4, true}, "0012")},
                {{4, true}, "1122", buchMit({4, true}, "0011")},
                {{4, true}, "5555", buchMit({4, true}, "0000")},
                {{4, false}, "2234", buchMit({4, false}, "1123")},
                {{4, false}, "3344", buchMit({4, false}, "1122")},
                {{4, false}, "0000", buchMit({4, false}, "0000")}};
  for (const auto& fall : faelle) {
    const kf::Vorrat& vorrat = kf::Vorrat::von(fall.aufbau);
    std::vector<std::uint32_t> alle(vorrat.groesse());
    std::iota(alle.begin(), alle.end(), 0U);
    std::size_t zuege = 0;
    std::size_t spiele = 0;
    const Ziffern erster = z(fall.erster);
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> teile;
    for (std::uint32_t i : alle) {
      const kf::Bewertung b = kf::bewerte(kf::packe(erster, 4), vorrat.code(i));
      teile[{b.gut, b.richtig}].push_back(i);
    }
    for (const auto& [bewertung, teil] : teile) {
      const std::vector<Rateversuch> zeilen{{erster, {bewertung.first, bewertung.second}}};
      const kf::Durchlauf d =
          kf::spieleDurch(vorrat, zeilen, kf::moeglicheGeheimzahlen(vorrat, alle, zeilen.front()), teil);
      EXPECT_TRUE(d.vollstaendig);
      zuege += bewertung.second == 4 ? teil.size() : d.zuege;
      spiele += bewertung.second == 4 ? teil.size() : d.spiele;
    }
    EXPECT_EQ(spiele, vorrat.groesse()) << fall.erster;
    ASSERT_TRUE(fall.buch && fall.buch->summe()) << fall.erster;
    EXPECT_EQ(zuege, *fall.buch->summe()) << fall.erster;
  }
}

TEST(Eroeffnungsbuch, FourDigitGamesComeOutAsTheBookSays)
{
  for (const Aufbau aufbau : {Aufbau{4, false}, Aufbau{4, true}}) {
    const kf::Eroeffnungsbuch* buch = kf::eroeffnungsbuch(aufbau);
    ASSERT_NE(buch, nullptr) << aufbau.doppelt;
    ASSERT_TRUE(buch->summe());
    const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
    const kf::Durchlauf d = kf::spieleAlle(vorrat);
    EXPECT_TRUE(d.vollstaendig);
    EXPECT_EQ(d.spiele, vorrat.groesse());
    EXPECT_EQ(d.zuege, *buch->summe()) << "Mittel " << d.mittel();
    EXPECT_LE(d.schlechteste, aufbau.doppelt ? 8 : 7);
  }
}

// Six digits: each book (the setup's, and those for a first guess of the player's own)
// answers every score of its first guess that leaves more than a few secrets, and a fixed
// sample of secrets all end on the board.
TEST(Eroeffnungsbuch, SixDigitSampleEndsOnTheBoard)
{
  std::vector<std::pair<Aufbau, const kf::Eroeffnungsbuch*>> buecher;
  for (const Aufbau aufbau : {Aufbau{6, false}, Aufbau{6, true}}) {
    buecher.emplace_back(aufbau, kf::eroeffnungsbuch(aufbau));
    for (const kf::Eroeffnungsbuch* neben : kf::nebenbuecher(aufbau))
      buecher.emplace_back(aufbau, neben);
  }
  for (const auto& [aufbau, buch] : buecher) {
    ASSERT_NE(buch, nullptr) << aufbau.doppelt;
    const auto erster = buch->tipp({});
    ASSERT_TRUE(erster);
    const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
    std::map<std::pair<int, int>, std::size_t> teile;
    for (std::size_t i = 0; i < vorrat.groesse(); ++i) {
      const kf::Bewertung b = kf::bewerte(kf::packe(*erster, aufbau.ziffern), vorrat.code(i));
      ++teile[{b.gut, b.richtig}];
    }
    for (const auto& [bewertung, anzahl] : teile) {
      const std::vector<Rateversuch> zeile{{*erster, {bewertung.first, bewertung.second}}};
      if (anzahl > kf::kBuchAbGeheimzahlen) {
        EXPECT_TRUE(buch->tipp(zeile)) << bewertung.first << " gut " << bewertung.second << " richtig";
      }
    }

    std::vector<std::uint32_t> alle(vorrat.groesse());
    std::iota(alle.begin(), alle.end(), 0U);
    std::vector<std::uint32_t> ziele = alle;
    std::mt19937_64 gen(20261216);
    std::shuffle(ziele.begin(), ziele.end(), gen);
    ziele.resize(200);
    std::sort(ziele.begin(), ziele.end());
    // The games open with the book's first guess: the setup's own book plays it itself.
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> zieleNach;
    for (std::uint32_t ziel : ziele) {
      const kf::Bewertung b = kf::bewerte(kf::packe(*erster, aufbau.ziffern), vorrat.code(ziel));
      zieleNach[{b.gut, b.richtig}].push_back(ziel);
    }
    kf::Durchlauf d;
    for (const auto& [bewertung, teil] : zieleNach) {
      const std::vector<Rateversuch> zeile{{*erster, {bewertung.first, bewertung.second}}};
      if (bewertung.second == aufbau.ziffern) {  // the first guess itself
        d.spiele += teil.size();
        d.zuege += teil.size();
        continue;
      }
      d.dazu(kf::spieleDurch(vorrat, zeile, kf::moeglicheGeheimzahlen(vorrat, alle, zeile.front()), teil));
    }
    EXPECT_TRUE(d.vollstaendig);
    EXPECT_EQ(d.spiele, ziele.size());
    EXPECT_LE(d.schlechteste, 9);
    ASSERT_TRUE(buch->summe());
    EXPECT_LT(d.mittel(), static_cast<double>(*buch->summe()) / static_cast<double>(vorrat.groesse()) + 0.2);
  }
}

// A book is one file of game/buch/: its first line says what it is, and the build takes in
// every file with the role that line names.
TEST(Eroeffnungsbuch, EveryFileOfTheFolderIsBuiltInAsItsFirstLineSays)
{
  std::map<std::string, std::string> dateien;
  for (const auto& eintrag : std::filesystem::directory_iterator(KNOBELFUX_BUCHORDNER))
    if (eintrag.path().extension() == ".txt") {
      std::ifstream ein(eintrag.path(), std::ios::binary);
      dateien[eintrag.path().filename().string()] = std::string(std::istreambuf_iterator<char>(ein), {});
    }
  ASSERT_FALSE(dateien.empty());
  const auto eingebaut = kf::eingebauteBuecher();
  ASSERT_EQ(eingebaut.size(), dateien.size());
  std::map<std::pair<int, bool>, int> eigene;
  for (const kf::EingebautesBuch& b : eingebaut) {
    SCOPED_TRACE(std::string(b.datei));
    const auto datei = dateien.find(std::string(b.datei));
    ASSERT_NE(datei, dateien.end());
    EXPECT_EQ(b.text, datei->second);
    const auto kopf = kf::liesKopfzeile(datei->second.substr(0, datei->second.find('\n')));
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->aufbau, (Aufbau{b.ziffern, b.doppelt}));
    EXPECT_EQ(kopf->ersterZug, b.ersterZug);
    EXPECT_TRUE(kf::Eroeffnungsbuch::lies(b.text, kopf->aufbau));
    if (kopf->ersterZug.empty())
      ++eigene[{b.ziffern, b.doppelt}];
    else
      EXPECT_EQ(kf::kopfFuer(kopf->aufbau, z(kopf->ersterZug)), *kopf) << "a second book for the opening guess";
  }
  for (const auto& [aufbau, anzahl] : eigene)
    EXPECT_EQ(anzahl, 1) << aufbau.first << (aufbau.second ? " doppelt" : " ohne");
}

TEST(Eroeffnungsbuch, FirstLinesReadBackAndRefuseWhatTheyDoNotName)
{
  for (const kf::Buchkopf& kopf : {kf::Buchkopf{{4, false}, ""}, kf::Buchkopf{{6, true}, "111222"}})
    EXPECT_EQ(kf::liesKopfzeile(kf::kopfzeile(kopf)), kopf) << kf::kopfzeile(kopf);
  for (const char* zeile : {
           "# Eröffnungsbuch von Knobelfux: 5 Ziffern, keine doppelten",                       // no such setup
           "# Eröffnungsbuch von Knobelfux: 4 Ziffern, doppelte verboten",                    // no such rule
           "# Eröffnungsbuch von Knobelfux: 4 Ziffern, keine doppelten, nach dem ersten Zug 123",  // too short
           "# Eröffnungsbuch von Knobelfux: 4 Ziffern, keine doppelten, nach dem ersten Zug 12a3",
           "# Eröffnungsbuch von Knobelfux: 4 Ziffern, keine doppelten ",                     // trailing space
           "Eröffnungsbuch von Knobelfux: 4 Ziffern, keine doppelten",
       })
    EXPECT_FALSE(kf::liesKopfzeile(zeile)) << zeile;
}

}  // namespace
