// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The duel: turns, the outcome, the secrets, Der Computer rät, and the computer's guesses
// at each strength.
#include "duell.h"
#include "eroeffnung.h"
#include "fehler.h"

#include "zahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using kf::Aufbau;
using kf::Bewertung;
using kf::Duell;
using kf::Duellausgang;
using kf::Optionen;
using kf::Seite;
using kf::Staerke;
using kf::Ziffern;

constexpr Optionen kVierMitDoppelten{12, 4, false, true};

// A duel played from a script: the player's and the computer's guesses in turn.
struct Verlauf {
  const char* name;
  std::vector<std::string> spieler;
  std::vector<std::string> computer;
  Duellausgang ausgang;
  std::optional<int> spielerFand;
  std::optional<int> computerFand;
};

// Guesses that miss both secrets (1234 and 5678).
std::vector<std::string> daneben(std::size_t anzahl)
{
  return std::vector<std::string>(anzahl, "9999");
}

std::vector<std::string> mit(std::vector<std::string> zeilen, const std::string& letzte)
{
  zeilen.push_back(letzte);
  return zeilen;
}

TEST(Duell, TurnsAlternateAndTheOutcomeWaitsForTheComputersRow)
{
  // The player's secret is 1234, the computer's 5678.
  const Verlauf verlaeufe[] = {
      {"player first", mit(daneben(1), "5678"), daneben(2), Duellausgang::gewonnen, 2, {}},
      {"computer first", daneben(2), mit(daneben(1), "1234"), Duellausgang::verloren, {}, 2},
      {"same row", mit(daneben(2), "5678"), mit(daneben(2), "1234"), Duellausgang::unentschieden, 3, 3},
      {"player in the last row", mit(daneben(11), "5678"), daneben(12), Duellausgang::gewonnen, 12, {}},
      {"both in the last row", mit(daneben(11), "5678"), mit(daneben(11), "1234"), Duellausgang::unentschieden, 12, 12},
      {"neither on a full board", daneben(12), daneben(12), Duellausgang::unentschieden, {}, {}},
  };
  for (const Verlauf& v : verlaeufe) {
    SCOPED_TRACE(v.name);
    Duell duell(kVierMitDoppelten, Staerke::meister, zahl("1234"), zahl("5678"), 7);
    ASSERT_EQ(v.spieler.size(), v.computer.size());
    for (std::size_t k = 0; k < v.spieler.size(); ++k) {
      ASSERT_EQ(duell.amZug(), Seite::spieler) << "row " << k;
      EXPECT_THROW(duell.spieleComputer(zahl(v.computer[k])), std::logic_error);
      const kf::Duellzug zug = duell.spieleSpieler(zahl(v.spieler[k]));
      // Whatever the player's row did, the computer still plays as many rows.
      EXPECT_EQ(zug.ausgang, Duellausgang::weiter);
      ASSERT_EQ(duell.amZug(), Seite::computer);
      EXPECT_THROW(duell.spieleSpieler(zahl("0000")), std::logic_error);
      const Duellausgang nachher = duell.spieleComputer(zahl(v.computer[k])).ausgang;
      EXPECT_EQ(nachher, k + 1 == v.spieler.size() ? v.ausgang : Duellausgang::weiter) << "row " << k;
    }
    EXPECT_EQ(duell.ausgang(), v.ausgang);
    EXPECT_TRUE(duell.vorbei());
    EXPECT_EQ(duell.amZug(), std::nullopt);
    EXPECT_EQ(duell.gefundenIn(Seite::spieler), v.spielerFand);
    EXPECT_EQ(duell.gefundenIn(Seite::computer), v.computerFand);
    EXPECT_THROW(duell.spieleSpieler(zahl("5678")), std::logic_error);
    EXPECT_THROW(duell.spieleComputer(zahl("1234")), std::logic_error);
  }
}

TEST(Duell, RowsAreScoredAgainstTheOtherSidesSecret)
{
  Duell duell({15, 6, false, false}, Staerke::anfaenger, zahl("012345"), zahl("543210"), 1);
  EXPECT_EQ(duell.spieleSpieler(zahl("501234")).bewertung, (Bewertung{4, 2}));
  EXPECT_EQ(duell.spieleComputer(zahl("012398")).bewertung, (Bewertung{0, 4}));
  ASSERT_EQ(duell.spielerZeilen().size(), 1u);
  EXPECT_EQ(duell.computerZeilen().front().ziffern, zahl("012398"));
  EXPECT_EQ(duell.zeilen(), 15);
  // The player may repeat digits, as in a single game; the computer plays codes of the setup.
  EXPECT_NO_THROW(duell.spieleSpieler(zahl("111111")));
  EXPECT_THROW(duell.spieleComputer(zahl("111111")), std::invalid_argument);
  EXPECT_THROW(duell.spieleComputer(zahl("0123a5")), std::invalid_argument);
  Duell zweites({15, 6, false, true}, Staerke::anfaenger, zahl("012345"), zahl("543210"), 1);
  EXPECT_THROW(zweites.spieleSpieler(zahl("01234:")), std::invalid_argument);
}

TEST(Duell, SecretsMustFitTheSetup)
{
  struct Fall {
    Aufbau aufbau;
    const char* code;
    bool gut;
  };
  const Fall faelle[] = {
      {{6, true}, "000000", true},  {{6, false}, "012345", true}, {{6, false}, "012340", false},
      {{4, false}, "0123", true},   {{4, false}, "0120", false},  {{6, true}, "01234:", false},
      {{4, true}, "9999", true},    {{4, false}, "012399", true},  // a four-digit secret's hidden places do not count
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    EXPECT_EQ(kf::pruefeGeheimzahl(f.aufbau, zahl(f.code)).empty(), f.gut);
    const Optionen optionen{15, f.aufbau.ziffern, false, f.aufbau.doppelt};
    if (f.gut) {
      EXPECT_NO_THROW(Duell(optionen, Staerke::meister, zahl(f.code), zahl(f.code), 1));
    } else {
      EXPECT_THROW(Duell(optionen, Staerke::meister, zahl(f.code), zahl("987654"), 1), kf::Fehler);
      EXPECT_THROW(Duell(optionen, Staerke::meister, zahl("987654"), zahl(f.code), 1), kf::Fehler);
    }
  }
  // Hidden places are kept as a drawn secret has them.
  const Duell ohne({12, 4, false, false}, Staerke::meister, zahl("312499"), zahl("0123"), 1);
  EXPECT_EQ(ohne.spielerGeheimzahl(), zahl("312405"));
  EXPECT_THROW(Duell({13, 4, false, false}, Staerke::meister, zahl("0123"), zahl("0123"), 1), kf::Fehler);
}

TEST(Duell, TheComputersSecretIsDrawnFromTheSaat)
{
  for (const Aufbau aufbau : {Aufbau{6, true}, Aufbau{6, false}, Aufbau{4, true}, Aufbau{4, false}}) {
    std::set<Ziffern> gezogen;
    for (std::uint64_t saat = 0; saat < 200; ++saat) {
      const Ziffern g = kf::zieheGeheimzahl(aufbau, saat);
      ASSERT_TRUE(kf::pruefeGeheimzahl(aufbau, g).empty());
      ASSERT_EQ(g, kf::zieheGeheimzahl(aufbau, saat));
      gezogen.insert(g);
    }
    EXPECT_GT(gezogen.size(), 190u);
  }
}

// Der Computer rät: the player's scores decide, and one that is put right is decided anew.
TEST(DerComputerRaet, HandScoresEndTheGameAndCanBePutRight)
{
  Duell raet = Duell::computerRaet(kVierMitDoppelten, Staerke::fortgeschritten, 3);
  EXPECT_EQ(raet.variante(), Duell::Variante::computerRaet);
  EXPECT_EQ(raet.spielerGeheimzahl(), std::nullopt);
  EXPECT_EQ(raet.amZug(), Seite::computer);
  EXPECT_THROW(raet.spieleSpieler(zahl("1234")), std::logic_error);
  EXPECT_THROW(raet.spieleComputer(zahl("1234")), std::logic_error);  // needs the player's score

  // Scores no secret can give are refused and leave the board as it was.
  EXPECT_THROW(raet.spieleComputer(zahl("1122"), {1, 4}), kf::Fehler);
  EXPECT_THROW(raet.spieleComputer(zahl("1122"), {1, 3}), kf::Fehler);
  EXPECT_THROW(raet.spieleComputer(zahl("0000"), {1, 0}), kf::Fehler);
  EXPECT_TRUE(raet.computerZeilen().empty());

  // Two rows that cannot both be right: the computer says so instead of guessing.
  raet.spieleComputer(zahl("1122"), {0, 0});
  raet.spieleComputer(zahl("3456"), {1, 0});
  raet.spieleComputer(zahl("1234"), {2, 1});
  for (const Staerke s : {Staerke::meister, Staerke::fortgeschritten, Staerke::anfaenger}) {
    const kf::Vorschlag v = kf::computerzug(raet.aufbau(), raet.computerZeilen(), s);
    EXPECT_EQ(v.tipp, std::nullopt);
    EXPECT_EQ(v.moeglich, 0u);
    EXPECT_FALSE(v.abgebrochen);
  }
  EXPECT_EQ(raet.widerspruechlicheZeilen(), (std::vector<std::size_t>{0, 2}));

  // Put right, the computer plays on and finds the secret 0370.
  EXPECT_EQ(raet.korrigiere(2, {1, 0}), Duellausgang::weiter);
  EXPECT_TRUE(raet.widerspruechlicheZeilen().empty());
  for (int zug = 0; !raet.vorbei(); ++zug) {
    ASSERT_LT(zug, 12);
    const kf::Vorschlag v = raet.naechsterComputerzug();
    ASSERT_TRUE(v.tipp);
    Bewertung b;
    kf::test(b.gut, b.richtig, zahl("0370"), *v.tipp, 4);
    raet.spieleComputer(*v.tipp, b);
  }
  EXPECT_EQ(raet.ausgang(), Duellausgang::gefunden);
  const std::size_t gefunden = raet.computerZeilen().size();
  EXPECT_EQ(raet.gefundenIn(Seite::computer), static_cast<int>(gefunden));

  // A row wrongly scored all richtig is put right: the game goes on.
  EXPECT_EQ(raet.korrigiere(gefunden - 1, {0, 0}), Duellausgang::weiter);
  EXPECT_EQ(raet.amZug(), Seite::computer);
  // An earlier row that was in truth the secret ends the game there, without the rows after it.
  EXPECT_EQ(raet.korrigiere(1, {0, 4}), Duellausgang::gefunden);
  EXPECT_EQ(raet.computerZeilen().size(), 2u);
  EXPECT_EQ(raet.gefundenIn(Seite::computer), 2);
  EXPECT_THROW(raet.korrigiere(2, {0, 0}), std::out_of_range);
}

TEST(DerComputerRaet, AFullBoardWithoutTheSecretEndsTheGame)
{
  Duell raet = Duell::computerRaet(kVierMitDoppelten, Staerke::anfaenger, 3);
  // Twelve rows without the secret (scores a secret such as 0000 would give).
  for (int i = 0; i < 12; ++i) {
    ASSERT_FALSE(raet.vorbei());
    raet.spieleComputer(zahl("1111"), {0, 0});
  }
  EXPECT_EQ(raet.ausgang(), Duellausgang::nichtGefunden);
  EXPECT_EQ(raet.gefundenIn(Seite::computer), std::nullopt);
  EXPECT_THROW(raet.spieleComputer(zahl("1111"), {0, 0}), std::logic_error);
}

// The computer plays every secret to the end at every strength: always a code of the
// setup, and for Anfänger and Fortgeschritten always one that fits every row before it.
TEST(Computerzug, EveryLevelPlaysLegalCodesAndTheLowerOnesOnlyPossibleSecrets)
{
  struct Fall {
    Aufbau aufbau;
    int geheimzahlen;  // per strength, each with a saat of its own
  };
  const Fall faelle[] = {{{4, false}, 60}, {{4, true}, 60}, {{6, false}, 3}, {{6, true}, 3}};
  for (const Fall& f : faelle) {
    const kf::Vorrat& vorrat = kf::Vorrat::von(f.aufbau);
    const int n = f.aufbau.ziffern;
    for (const Staerke staerke : {Staerke::anfaenger, Staerke::fortgeschritten, Staerke::meister}) {
      SCOPED_TRACE(std::to_string(n) + (f.aufbau.doppelt ? " doppelt " : " ohne ") + std::string(kf::staerkeName(staerke)));
      for (int i = 0; i < f.geheimzahlen; ++i) {
        const auto saat = static_cast<std::uint64_t>(1000 * i + 17);
        const Ziffern geheim = kf::zieheGeheimzahl(f.aufbau, saat + 1);
        kf::Loeseroptionen optionen;
        optionen.saat = saat;
        optionen.threads = 1;
        std::vector<kf::Rateversuch> zeilen;
        for (;;) {
          ASSERT_LT(zeilen.size(), 20u) << "never found";
          const kf::Vorschlag v = kf::computerzug(f.aufbau, zeilen, staerke, {}, optionen);
          ASSERT_TRUE(v.tipp);
          ASSERT_TRUE(vorrat.index(*v.tipp)) << "not a code of the setup";
          if (staerke != Staerke::meister) {
            ASSERT_EQ(kf::widerspruch(*v.tipp, n, zeilen), std::nullopt) << "cannot be the secret any more";
          }
          Bewertung b;
          kf::test(b.gut, b.richtig, geheim, *v.tipp, n);
          if (b.richtig == n)
            break;
          zeilen.push_back({*v.tipp, b});
        }
      }
    }
  }
}

TEST(Computerzug, TheSameSaatAndRowsGiveTheSameGuessAndAStopIsHonoured)
{
  const Aufbau aufbau{6, true};
  const std::vector<kf::Rateversuch> zeilen{{zahl("001122"), {1, 1}}, {zahl("334455"), {0, 1}}};
  for (const Staerke staerke : {Staerke::anfaenger, Staerke::fortgeschritten, Staerke::meister}) {
    SCOPED_TRACE(std::string(kf::staerkeName(staerke)));
    std::set<Ziffern> tipps;
    for (std::uint64_t saat = 1; saat <= 4; ++saat) {
      kf::Loeseroptionen optionen;
      optionen.saat = saat;
      const auto v = kf::computerzug(aufbau, zeilen, staerke, {}, optionen);
      ASSERT_TRUE(v.tipp);
      EXPECT_EQ(kf::computerzug(aufbau, zeilen, staerke, {}, optionen).tipp, v.tipp);
      tipps.insert(*v.tipp);
    }
    // Each duel draws its own: the computer's play cannot be learnt by heart.
    EXPECT_GT(tipps.size(), 1u);

    std::stop_source stopp;
    stopp.request_stop();
    const auto v = kf::computerzug(aufbau, zeilen, staerke, stopp.get_token());
    EXPECT_TRUE(v.abgebrochen);
    EXPECT_EQ(v.tipp, std::nullopt);
  }
}

// Meister's first guess is the book's with its digits renamed and places reordered per
// duel: the same pattern of repeats every time, not the same code.
TEST(Computerzug, MeisterOpensWithTheBooksGuessRenamed)
{
  for (const Aufbau aufbau : {Aufbau{6, true}, Aufbau{4, false}}) {
    const auto buch = kf::buchTipp(aufbau, {});
    ASSERT_TRUE(buch);
    const auto muster = [&](const Ziffern& code) {
      std::multiset<int> anzahlen;
      for (std::uint32_t d = 0; d < 10; ++d)
        anzahlen.insert(static_cast<int>(std::count(code.begin(), code.begin() + aufbau.ziffern, d)));
      return anzahlen;
    };
    std::set<Ziffern> eroeffnungen;
    for (std::uint64_t saat = 1; saat <= 10; ++saat) {
      kf::Loeseroptionen optionen;
      optionen.saat = saat;
      const auto v = kf::computerzug(aufbau, {}, Staerke::meister, {}, optionen);
      ASSERT_TRUE(v.tipp);
      EXPECT_EQ(muster(*v.tipp), muster(*buch));
      eroeffnungen.insert(*v.tipp);
    }
    EXPECT_GT(eroeffnungen.size(), 5u);
  }
}

}  // namespace
