// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact search of knobelfux_optimum against plain brute force, and the tool itself:
// its book, its pieces and going on from them.
#include "eroeffnung.h"
#include "optimum_ablage.h"
#include "optimum_suche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace kf::optimum;

// The fewest guesses in all for a set, by trying every code at every point – nothing left
// out, nothing bounded, scored by the game's own rule.
class RoheGewalt {
public:
  explicit RoheGewalt(kf::Aufbau aufbau) : aufbau_(aufbau)
  {
    const kf::Vorrat& v = kf::Vorrat::von(aufbau);
    for (std::size_t i = 0; i < v.groesse(); ++i)
      codes_.push_back(v.ziffern(i));
  }

  std::size_t groesse() const { return codes_.size(); }
  const kf::Ziffern& code(std::size_t i) const { return codes_[i]; }

  std::map<std::pair<int, int>, std::vector<std::size_t>> teile(const std::vector<std::size_t>& m, std::size_t g) const
  {
    std::map<std::pair<int, int>, std::vector<std::size_t>> t;
    for (const std::size_t s : m) {
      std::int32_t gut = 0, richtig = 0;
      kf::test(gut, richtig, codes_[s], codes_[g], aufbau_.ziffern);
      t[{gut, richtig}].push_back(s);
    }
    return t;
  }

  int wert(const std::vector<std::size_t>& m)
  {
    if (m.size() == 1)
      return 1;
    if (const auto it = bekannt_.find(m); it != bekannt_.end())
      return it->second;
    int beste = 1 << 30;
    for (std::size_t g = 0; g < codes_.size(); ++g) {
      const auto t = teile(m, g);
      if (t.size() == 1 && t.begin()->second.size() == m.size() && t.begin()->first.second != aufbau_.ziffern)
        continue;  // tells nothing
      int summe = static_cast<int>(m.size());
      for (const auto& [b, teil] : t)
        if (b.second != aufbau_.ziffern)
          summe += wert(teil);
      beste = std::min(beste, summe);
    }
    bekannt_[m] = beste;
    return beste;
  }

private:
  kf::Aufbau aufbau_;
  std::vector<kf::Ziffern> codes_;
  std::map<std::vector<std::size_t>, int> bekannt_;
};

std::vector<std::size_t> alsGroesse(const Menge& m)
{
  return {m.begin(), m.end()};
}

// Every part after the first guess: the search's value, the tree it reports for it and the
// brute force agree.
TEST(Optimum, EveryPartAfterTheFirstGuessAsBruteForceHasIt)
{
  const struct {
    kf::Aufbau aufbau;
    const char* erster;
    std::size_t hoechstens;  // larger parts are left to the tool's own runs
  } faelle[] = {
      {{2, false}, "01", 100},
      {{2, true}, "01", 100},
      {{4, false}, "0123", 10},
  };
  for (const auto& f : faelle) {
    const Codetafel tafel(f.aufbau);
    RoheGewalt roh(f.aufbau);
    kf::Ziffern z{};
    for (std::size_t i = 0; f.erster[i] != '\0'; ++i)
      z[i] = static_cast<std::uint32_t>(f.erster[i] - '0');
    const Index erster = *tafel.index(z);
    Menge alle(tafel.groesse());
    std::iota(alle.begin(), alle.end(), Index{0});
    const auto t = teile(tafel, alle, erster);
    Suche suche(tafel, {});
    for (unsigned a = 0; a < t.size(); ++a) {
      if (a == tafel.sieg() || t[a].empty() || t[a].size() > f.hoechstens)
        continue;
      const std::vector<Zug> pfad{{erster, static_cast<std::uint8_t>(a)}};
      const int wert = suche.loese(t[a], pfad, kUnendlich);
      EXPECT_EQ(wert, roh.wert(alsGroesse(t[a]))) << f.erster << " " << tafel.schritt(a);
      std::string fehler;
      EXPECT_EQ(pruefeBaum(tafel, t[a], baumVon(suche, t[a], pfad), fehler), wert) << fehler;
    }
  }
}

// Below the optimum the search only proves a bound: at least the limit it was given, never
// more than the optimum. A fresh search each time, so that no bound comes from the table.
TEST(Optimum, ABoundedSearchGivesALowerBound)
{
  const Codetafel tafel({3, false});
  Menge alle(tafel.groesse());
  std::iota(alle.begin(), alle.end(), Index{0});
  const auto t = teile(tafel, alle, 0);  // after 012
  const unsigned a = *tafel.antwortVon({1, 1});
  const std::vector<Zug> pfad{{0, static_cast<std::uint8_t>(a)}};
  const int optimum = Suche(tafel, {}).loese(t[a], pfad, kUnendlich);
  for (int ober = optimum - 3; ober <= optimum + 1; ++ober) {
    Suche suche(tafel, {});
    const Suche::Wissen w = suche.loeseGenau(t[a], pfad, ober);
    if (ober > optimum) {
      EXPECT_TRUE(w.exakt);
      EXPECT_EQ(w.wert, optimum);
    } else {
      EXPECT_FALSE(w.exakt) << ober;
      EXPECT_GE(w.wert, ober);
      EXPECT_LE(w.wert, optimum);
    }
  }
  // Cut off after the second guess: a lower bound only.
  Suche::Optionen flach;
  flach.grenze = 2;
  const Suche::Wissen w = Suche(tafel, flach).loeseGenau(t[a], pfad, kUnendlich);
  EXPECT_FALSE(w.exakt);
  EXPECT_LE(w.wert, optimum);
  EXPECT_GT(w.wert, Suche(tafel, flach).untere(t[a].size()));
}

// A bounded search that finds no guess below its limit returns the least any guess can
// need: the guesses it tried count with what they were shown to need, those it left out
// for their bound with that bound. Built on purpose: sixteen codes of three digits, every
// set one guess below already known exactly (as the pieces of a run teach the search), so
// that one part of a guess that looked cheap makes it jump at once past a guess that was
// left out at its bound, which is the optimum. Every code a guess (no classes: the set is
// reached by no game).
TEST(Optimum, ABoundedSearchNeverClaimsMoreThanAGuessItLeftOut)
{
  const Codetafel tafel({3, false});
  Menge m;
  for (const char* c : {"015", "021", "023", "041", "105", "123", "134", "305", "310", "351", "354", "402", "430",
                        "453", "501", "510"})
    m.push_back(*tafel.index({static_cast<std::uint32_t>(c[0] - '0'), static_cast<std::uint32_t>(c[1] - '0'),
                              static_cast<std::uint32_t>(c[2] - '0')}));
  std::sort(m.begin(), m.end());
  Suche::Optionen jederCode;
  jederCode.symmetrieAb = tafel.groesse() + 1;
  Suche voll(tafel, jederCode);
  const int optimum = voll.loese(m, {}, kUnendlich);
  ASSERT_EQ(optimum, 40);
  for (int ober = voll.untere(m.size()); ober <= optimum + 1; ++ober) {
    Suche suche(tafel, jederCode);
    for (Index g = 0; g < tafel.groesse(); ++g)
      for (const Menge& teil : teile(tafel, m, g))
        if (teil.size() > 2 && teil.size() < m.size())
          suche.merke(teil, voll.bester(teil, {}));
    const Suche::Wissen w = suche.loeseGenau(m, {}, ober);
    EXPECT_LE(w.wert, optimum) << ober;
    EXPECT_EQ(w.exakt, ober > optimum) << ober;
    EXPECT_GE(w.wert, std::min(ober, optimum)) << ober;
  }
}

// A narrower search tries fewer guesses at the larger points: never below the optimum, and
// its tree is real – also where a width is more than the ways to split (which once let
// empty candidates in).
TEST(Optimum, ANarrowSearchFindsARealTree)
{
  const Codetafel tafel({2, true});
  Menge alle(tafel.groesse());
  std::iota(alle.begin(), alle.end(), Index{0});
  const auto t = teile(tafel, alle, 0);  // after 00
  for (unsigned a = 0; a < t.size(); ++a) {
    if (a == tafel.sieg() || t[a].size() <= 14)
      continue;
    const std::vector<Zug> pfad{{0, static_cast<std::uint8_t>(a)}};
    const int optimum = Suche(tafel, {}).loese(t[a], pfad, kUnendlich);
    for (const std::size_t breite : {5U, 50U, 400U}) {
      Suche::Optionen schmal;
      schmal.breite = breite;
      schmal.breiteAb = 14;
      Suche suche(tafel, schmal);
      const int wert = suche.loese(t[a], pfad, kUnendlich);
      EXPECT_GE(wert, optimum) << breite;
      std::string fehler;
      EXPECT_EQ(pruefeBaum(tafel, t[a], baumVon(suche, t[a], pfad), fehler), wert) << breite << " " << fehler;
    }
  }
}

// The classes of guesses: codes of one class split the secrets of the point into parts of
// the same sizes, and after a guess that uses every digit only the identity is left.
TEST(Optimum, CodesOfOneClassSplitAlike)
{
  for (const kf::Aufbau aufbau : {kf::Aufbau{4, false}, kf::Aufbau{4, true}}) {
    const Codetafel tafel(aufbau);
    Menge alle(tafel.groesse());
    std::iota(alle.begin(), alle.end(), Index{0});
    const Index erster = *tafel.index({0, 1, 2, 3});
    const Index zweiter = *tafel.index({1, 0, 4, 4 + (aufbau.doppelt ? 0U : 1U)});
    const std::vector<Index> verlauf{erster, zweiter};
    const auto klasse = klassen(tafel, verlauf);
    ASSERT_EQ(klasse.size(), tafel.groesse());
    const Menge m = filtere(tafel, alle, std::vector<Zug>{{erster, 1}, {zweiter, 2}});
    std::size_t vertreter = 0;
    for (std::size_t c = 0; c < klasse.size(); ++c) {
      vertreter += klasse[c] == c;
      ASSERT_LE(klasse[c], c);
      auto groessen = [&](Index g) {
        std::vector<std::size_t> aus;
        for (const Menge& teil : teile(tafel, m, g))
          aus.push_back(teil.size());
        std::sort(aus.begin(), aus.end());
        return aus;
      };
      ASSERT_EQ(groessen(static_cast<Index>(c)), groessen(klasse[c])) << tafel.text(static_cast<Index>(c));
    }
    EXPECT_LT(vertreter * 4, tafel.groesse());
  }
  const Codetafel tafel({2, false});
  EXPECT_FALSE(klassen(tafel, std::vector<Index>{*tafel.index({0, 1}), *tafel.index({2, 3})}).empty());
  EXPECT_TRUE(klassen(tafel, std::vector<Index>{*tafel.index({0, 1}), *tafel.index({1, 2}), *tafel.index({3, 4}),
                                                *tafel.index({5, 6}), *tafel.index({7, 8}), *tafel.index({9, 0})})
                  .empty());
}

std::string lies(const std::filesystem::path& datei)
{
  std::ifstream ein(datei);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

// The lines of a file that start with `vorne`.
std::vector<std::string> zeilenMit(const std::string& text, const std::string& vorne)
{
  std::vector<std::string> aus;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);)
    if (zeile.rfind(vorne, 0) == 0)
      aus.push_back(zeile);
  return aus;
}

// The tool end to end on two digits: its book states the brute-force total; its file of
// pieces grows by whole lines, lets a run stopped half way go on and a second run write the
// same book without searching again; a damaged line is passed over.
TEST(Optimum, TheToolWritesTheOptimalBookAndGoesOnFromItsPieces)
{
  const auto ordner = std::filesystem::temp_directory_path() / ("knobelfux_optimum_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(ordner);
  const auto stuecke = ordner / "2-ohne.txt";
  const auto lauf = [&](const std::string& name, const std::string& optionen) {
    const std::string befehl = std::string(KNOBELFUX_OPTIMUM) + " 2 ohne beweis --datei " + stuecke.string()
                               + " --stuecke 2 3 " + optionen + " > " + (ordner / (name + ".txt")).string() + " 2> "
                               + (ordner / (name + ".log")).string();
    return std::system(befehl.c_str());
  };
  std::filesystem::create_directories(ordner);

  RoheGewalt roh({2, false});
  std::vector<std::size_t> alle(roh.groesse());
  std::iota(alle.begin(), alle.end(), std::size_t{0});
  int summe = static_cast<int>(alle.size());
  for (const auto& [b, teil] : roh.teile(alle, 1))  // after 01
    if (b.second != 2)
      summe += roh.wert(teil);

  // Stopped after one part; the next run goes on from the file and only adds to it.
  ASSERT_EQ(lauf("teil", "--nur 00"), 0);
  EXPECT_EQ(lies(ordner / "teil.txt"), "");  // not every part settled: no book yet
  const std::string nachTeil = lies(stuecke);
  ASSERT_EQ(zeilenMit(nachTeil, "stueck 01-00 ").size(), 1U) << nachTeil;
  ASSERT_EQ(lauf("erster", ""), 0);
  const std::string buch = lies(ordner / "erster.txt");
  EXPECT_NE(buch.find("# Summe " + std::to_string(summe) + " über 90 Geheimzahlen"), std::string::npos) << buch;
  EXPECT_NE(buch.find("\n- 01\n"), std::string::npos);
  EXPECT_NE(lies(ordner / "erster.log").find("Fortsetzen"), std::string::npos);
  const std::string voll = lies(stuecke);
  EXPECT_EQ(voll.rfind(nachTeil, 0), 0U);
  EXPECT_EQ(zeilenMit(voll, "stueck 01-00 ").size(), 1U) << voll;
  EXPECT_EQ(zeilenMit(voll, "aufbau 2 ohne").size(), 1U);

  // Again: the same book (but for the run time), from the pieces, and nothing searched.
  ASSERT_EQ(lauf("zweiter", ""), 0);
  const auto ohneZeit = [](std::string text) { return text.substr(text.find("# Summe")); };
  EXPECT_EQ(ohneZeit(lies(ordner / "zweiter.txt")), ohneZeit(buch));
  EXPECT_EQ(lies(stuecke), voll);

  // A line changed without its checksum, or one whose tree does not add up, is not
  // believed: the part is searched again and its line written anew.
  const std::string zeile = zeilenMit(voll, "stueck 01-00 ").front();
  const auto exakt = zeile.find(" exakt ") + 7;
  std::string falsch = zeile;
  falsch.replace(exakt, zeile.find(' ', exakt) - exakt, "100");
  const std::string ohnePruef = falsch.substr(0, falsch.rfind(" pruef "));
  char pruef[17];
  std::snprintf(pruef, sizeof pruef, "%016llx", static_cast<unsigned long long>(pruefsumme(ohnePruef)));
  for (const auto& [damit, meldung] : {std::pair{falsch, "Prüfsumme"}, {ohnePruef + " pruef " + pruef, "Baum"}}) {
    std::string text = voll;
    text.replace(text.find(zeile), zeile.size(), damit);
    std::ofstream(stuecke, std::ios::trunc) << text;
    ASSERT_EQ(lauf("dritter", ""), 0);
    EXPECT_NE(lies(ordner / "dritter.log").find(meldung), std::string::npos) << lies(ordner / "dritter.log");
    EXPECT_EQ(ohneZeit(lies(ordner / "dritter.txt")), ohneZeit(buch));
    EXPECT_EQ(zeilenMit(lies(stuecke), "stueck 01-00 ").size(), 2U);
  }

  // Without a part's own piece the book puts its tree together from the pieces one guess
  // further down – the same total here, as the best second guess's parts are all there.
  {
    std::string ohne;
    std::istringstream ein(voll);
    for (std::string z; std::getline(ein, z);)
      if (z.rfind("stueck 01-00 ", 0) != 0)
        ohne += z + "\n";
    std::ofstream(stuecke, std::ios::trunc) << ohne;
  }
  const auto werkzeug = [&](const std::string& art, const std::string& name) {
    return std::system((std::string(KNOBELFUX_OPTIMUM) + " 2 ohne " + art + " > " + (ordner / (name + ".txt")).string()
                        + " 2> " + (ordner / (name + ".log")).string())
                           .c_str());
  };
  ASSERT_EQ(werkzeug("buch --beweis " + stuecke.string(), "buch"), 0);
  const std::string zusammen = lies(ordner / "buch.txt");
  EXPECT_NE(zusammen.find("# Summe " + std::to_string(summe) + " über 90 Geheimzahlen"), std::string::npos) << zusammen;
  EXPECT_NE(zusammen.find("00 (zweiter Tipp "), std::string::npos) << zusammen;

  // One point searched alone: its exact value, and its piece is back.
  const auto teil = roh.teile(alle, 1).at({0, 0});
  ASSERT_EQ(werkzeug("beweis --stelle 01-00 --datei " + stuecke.string(), "stelle"), 0);
  EXPECT_EQ(lies(ordner / "stelle.txt"), "01-00: " + std::to_string(teil.size()) + " Geheimzahlen, genau "
                                            + std::to_string(roh.wert(teil)) + "\n");
  EXPECT_EQ(zeilenMit(lies(stuecke), "stueck 01-00 ").size(), 1U);

  // The lower bound over every first guess: below the optimum when cut off after the
  // second guess, the optimum itself when searched to the end; from scratch both.
  const std::string leer =
      " --beweis " + (ordner / "leer.txt").string() + " --datei " + (ordner / "schranke.txt").string();
  const auto schranke = [&](int tiefe) {
    const std::string name = "schranke" + std::to_string(tiefe);
    EXPECT_EQ(werkzeug("schranke " + std::to_string(tiefe) + leer, name), 0);
    const std::string text = lies(ordner / (name + ".txt"));
    const std::string vorne = "Untere Schranke über alle ersten Tipps: ";
    EXPECT_EQ(text.rfind(vorne, 0), 0U) << text;
    return std::atoi(text.c_str() + vorne.size());
  };
  EXPECT_LE(schranke(2), summe);
  EXPECT_GT(schranke(2), 90 + 89);
  std::filesystem::remove(ordner / "schranke.txt");
  EXPECT_EQ(schranke(9), summe);
  std::filesystem::remove_all(ordner);
}

// The checker, a program of its own, on a whole proof of three digits with its beleg lines:
// it accepts it, and finds one value changed – in a tree, in a beleg line, or without the
// line's checksum made anew.
TEST(Pruefer, AcceptsAProofAndFindsOneValueChanged)
{
  const auto ordner = std::filesystem::temp_directory_path() / ("knobelfux_pruefer_" + std::to_string(::getpid()));
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  const auto beweis = ordner / "3-ohne.txt";
  ASSERT_EQ(std::system((std::string(KNOBELFUX_OPTIMUM) + " 3 ohne beweis --stuecke 2 10 --belege-ab 3 --datei "
                         + beweis.string() + " > " + (ordner / "buch.txt").string() + " 2> /dev/null")
                            .c_str()),
            0);
  const std::string buch = lies(ordner / "buch.txt");
  const auto summe = buch.find("# Summe ");
  ASSERT_NE(summe, std::string::npos) << buch;
  const int optimum = std::atoi(buch.c_str() + summe + 8);
  const auto pruefe = [&](const std::string& text) {
    std::ofstream(ordner / "geprueft.txt", std::ios::trunc) << text;
    const int rc = std::system((std::string(KNOBELFUX_PRUEFER) + " " + (ordner / "geprueft.txt").string()
                                + " --untere 1000 > " + (ordner / "ausgabe.txt").string())
                                   .c_str());
    return std::pair{rc, lies(ordner / "ausgabe.txt")};
  };
  const std::string text = lies(beweis);
  const auto [rc, ausgabe] = pruefe(text);
  EXPECT_EQ(rc, 0) << ausgabe;
  EXPECT_NE(ausgabe.find("Nach 012: jeder Teil mit Baum, " + std::to_string(optimum) + " Züge über 720"),
            std::string::npos)
      << ausgabe;
  EXPECT_NE(ausgabe.find(": 0 falsch"), std::string::npos) << ausgabe;

  // One value in a line, one more: a piece's exact value (its tree needs less), and a beleg
  // line's for a point whose optimum is its exact value.
  const auto geaendert = [&](const std::string& vorne, const std::string& wort, bool pruefNeu) {
    const std::string zeile = zeilenMit(text, vorne).front();
    auto wo = zeile.find(wort) + wort.size();
    const auto ende = zeile.find_first_of(" /", wo);
    std::string neu = zeile;
    neu.replace(wo, ende - wo, std::to_string(std::atoi(zeile.c_str() + wo) + 1));
    if (pruefNeu) {
      neu = neu.substr(0, neu.rfind(" pruef "));
      char pruef[17];
      std::snprintf(pruef, sizeof pruef, "%016llx", static_cast<unsigned long long>(pruefsumme(neu)));
      neu += std::string(" pruef ") + pruef;
    }
    std::string aus = text;
    aus.replace(aus.find(zeile), zeile.size(), neu);
    return aus;
  };
  const std::string erstesStueck = zeilenMit(text, "stueck 012-").front();
  const std::string stelle = erstesStueck.substr(7, erstesStueck.find(' ', 7) - 7);
  for (const auto& [falsch, grund] : {
           std::pair{geaendert("stueck " + stelle + " ", " exakt ", true), "der Baum braucht"},
           {geaendert("beleg " + stelle + " ", "beleg " + stelle + " ", true), "gibt nicht"},
           {geaendert("stueck " + stelle + " ", " exakt ", false), "Prüfsumme"},
       }) {
    const auto [rcFalsch, ausgabeFalsch] = pruefe(falsch);
    EXPECT_EQ(rcFalsch, 1 << 8) << grund << "\n" << ausgabeFalsch;
    EXPECT_NE(ausgabeFalsch.find(grund), std::string::npos) << ausgabeFalsch;
  }
  std::filesystem::remove_all(ordner);
}

// Secrets without repeats, every code a guess, those with repeats too (--alle-tipps): the
// book after a first guess with repeats states the brute-force total of that game and reads
// as a book of the setup without repeats; the bound over every first guess searched to the
// end is that game's optimum.
TEST(Optimum, GuessesWithRepeatsWhereTheSecretsHaveNone)
{
  const auto ordner = std::filesystem::temp_directory_path() / ("knobelfux_alle_tipps_" + std::to_string(::getpid()));
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  const auto werkzeug = [&](const std::string& art, const std::string& name) {
    return std::system((std::string(KNOBELFUX_OPTIMUM) + " 2 ohne " + art + " --alle-tipps --datei "
                        + (ordner / (name + "-stuecke.txt")).string() + " --beweis " + (ordner / "leer.txt").string() + " > "
                        + (ordner / (name + ".txt")).string() + " 2> /dev/null")
                           .c_str());
  };

  RoheGewalt roh({2, true});  // every code a guess
  std::vector<std::size_t> ohne;  // the secrets
  for (std::size_t i = 0; i < roh.groesse(); ++i)
    if (roh.code(i)[0] != roh.code(i)[1])
      ohne.push_back(i);
  ASSERT_EQ(ohne.size(), 90U);
  const auto nach = [&](std::size_t erster) {
    int summe = static_cast<int>(ohne.size());
    for (const auto& [b, teil] : roh.teile(ohne, erster))
      if (b.second != 2)
        summe += roh.wert(teil);
    return summe;
  };
  int beste = 1 << 30;
  for (std::size_t g = 0; g < roh.groesse(); ++g)
    beste = std::min(beste, nach(g));

  ASSERT_EQ(werkzeug("beweis --erster 11", "elf"), 0);
  const std::string text = lies(ordner / "elf.txt");
  EXPECT_NE(text.find("keine doppelten"), std::string::npos) << text;
  EXPECT_NE(text.find("# Summe " + std::to_string(nach(11)) + " über 90 Geheimzahlen"), std::string::npos) << text;
  const auto buch = kf::Eroeffnungsbuch::lies(text, {2, false});
  ASSERT_TRUE(buch) << text;
  EXPECT_EQ(buch->tipp({}), (kf::Ziffern{1, 1}));

  ASSERT_EQ(werkzeug("schranke 9", "schranke"), 0);
  const std::string schranke = lies(ordner / "schranke.txt");
  const std::string vorne = "Untere Schranke über alle ersten Tipps: ";
  ASSERT_EQ(schranke.rfind(vorne, 0), 0U) << schranke;
  EXPECT_EQ(std::atoi(schranke.c_str() + vorne.size()), beste);
  std::filesystem::remove_all(ordner);
}

// knobelfux_schranke, the bound after a first guess that six digits need: never above the
// optimum after that guess with every code a guess, searched exactly here on small
// setups, and above the bound of plain counting – the search below the first guess counts.
TEST(Schranke, NeverAboveTheOptimumAfterTheFirstGuess)
{
  const struct {
    int ziffern;
    bool doppelt;
    const char* erster;
  } faelle[] = {
      {2, false, "11"}, {2, true, "01"}, {3, false, "012"}, {3, false, "111"}, {3, true, "001"}, {3, true, "000"},
  };
  const auto ausgabe = std::filesystem::temp_directory_path() / ("knobelfux_schranke_" + std::to_string(::getpid()));
  for (const auto& f : faelle) {
    const Codetafel tafel({f.ziffern, true});  // every code a guess
    Menge geheim;
    for (Index i = 0; i < tafel.groesse(); ++i) {
      const kf::Ziffern& z = tafel.ziffern(i);
      if (f.doppelt || std::all_of(z.begin(), z.begin() + f.ziffern, [&](std::uint32_t d) {
            return std::count(z.begin(), z.begin() + f.ziffern, d) == 1;
          }))
        geheim.push_back(i);
    }
    kf::Ziffern z{};
    for (int i = 0; i < f.ziffern; ++i)
      z[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(f.erster[i] - '0');
    const Index erster = *tafel.index(z);
    Suche suche(tafel, {});
    int optimum = static_cast<int>(geheim.size());
    int zaehlend = static_cast<int>(geheim.size());
    const auto t = teile(tafel, geheim, erster);
    for (unsigned a = 0; a < t.size(); ++a) {
      if (a == tafel.sieg() || t[a].empty())
        continue;
      optimum += suche.loese(t[a], std::vector<Zug>{{erster, static_cast<std::uint8_t>(a)}}, kUnendlich);
      zaehlend += suche.untere(t[a].size());
    }

    const std::string befehl = std::string(KNOBELFUX_SCHRANKE) + " " + std::to_string(f.ziffern)
                               + (f.doppelt ? " doppelt " : " ohne ") + f.erster + " --threads 2 > "
                               + ausgabe.string() + " 2> /dev/null";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
    const std::string text = lies(ausgabe);
    const std::string vorne = std::string("Untere Schranke nach ") + f.erster + ": ";
    const auto wo = text.find(vorne);
    ASSERT_NE(wo, std::string::npos) << text;
    const int schranke = std::atoi(text.c_str() + wo + vorne.size());
    EXPECT_LE(schranke, optimum) << f.erster << "\n" << text;
    EXPECT_GT(schranke, zaehlend) << f.erster << "\n" << text;
  }
  std::filesystem::remove(ausgabe);
  EXPECT_NE(std::system((std::string(KNOBELFUX_SCHRANKE) + " 6 ohne 12345 2> /dev/null").c_str()), 0);
}

}  // namespace
