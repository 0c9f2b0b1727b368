// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// duell.h: the duel as a value – the player and the computer each guess the other's
// secret, a row each in turn – and its sibling "Der Computer rät", where the computer
// guesses a secret the player keeps in mind and scores by hand.
#pragma once

#include "computerzug.h"
#include "loeser.h"
#include "optionen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace kf {

// Why a code cannot be a secret of the setup (German, for the player), or an empty text:
// a place that is not a digit 0..9, or a digit twice where the setup has no repeats. Only
// the setup's places count (four of the six in a four-digit game).
std::string pruefeGeheimzahl(Aufbau aufbau, const Ziffern& code);

// A secret of the setup drawn at random from `saat`, each equally likely; in a four-digit
// game its hidden places filled as a drawn secret has them (geheimzahlAusIndex).
Ziffern zieheGeheimzahl(Aufbau aufbau, std::uint64_t saat);

enum class Seite { spieler, computer };

// How a duel ended, seen from the player.
enum class Duellausgang {
  weiter,         // not decided yet
  gewonnen,       // the player found the computer's secret in fewer rows
  verloren,       // the computer found the player's secret in fewer rows
  unentschieden,  // both in the same row, or neither on a full board
  gefunden,       // Der Computer rät: the computer found the secret
  nichtGefunden,  // Der Computer rät: the computer's board is full without it
};

// What one row did.
struct Duellzug {
  Bewertung bewertung;
  Duellausgang ausgang = Duellausgang::weiter;
};

// The rules of a duel:
//  - The player plays first; then the two take turns, one row each.
//  - Each side has the board's rows (15 or 12) to find the other's secret.
//  - The outcome is decided only when both have played as many rows: when the player
//    finds the secret in row k, the computer still plays its row k. Whoever finds it in
//    fewer rows wins; both in the same row is a draw.
//  - When neither finds the other's secret on a full board, the duel is a draw: neither
//    did it in fewer rows than the other. gefundenIn() tells this draw from one of two hits.
//
// Der Computer rät (Variante::computerRaet): the computer alone guesses, every row is its turn;
// the player never types the secret but scores each guess by hand. It ends when a row is
// scored all richtig (gefunden) or when the board is full (nichtGefunden). Scores given by
// hand may contradict each other; the computer's move then finds no secret
// (Vorschlag::moeglich 0), widerspruechlicheZeilen() says which rows cannot all be right,
// and korrigiere() puts one right.
//
// A duel is brought back (from a recovery copy) by making it anew with the same options,
// strength, saat and secrets and playing its rows again in turn: player, computer, player, …
class Duell {
public:
  enum class Variante { duell, computerRaet };

  // A duel of these options (rows, digits, repeats; the clock is not the duel's concern):
  // the player's secret as typed, the computer's as drawn (zieheGeheimzahl). Throws Fehler
  // with a German reason when the options are not a game or a secret does not fit the
  // setup. The secrets' hidden places (four-digit games) are filled as drawn secrets have them.
  Duell(const Optionen& optionen, Staerke staerke, const Ziffern& spielerGeheimzahl,
        const Ziffern& computerGeheimzahl, std::uint64_t saat);

  // Der Computer rät, with no secret known to the program.
  static Duell computerRaet(const Optionen& optionen, Staerke staerke, std::uint64_t saat);

  Variante variante() const { return variante_; }
  const Optionen& optionen() const { return optionen_; }
  Aufbau aufbau() const { return optionen_.aufbau(); }
  // The rows each side has: 15 or 12.
  int zeilen() const { return optionen_.zeilen(); }
  Staerke staerke() const { return staerke_; }
  // What the computer's moves are drawn with (Loeseroptionen::saat).
  std::uint64_t saat() const { return saat_; }
  // The secret the computer guesses; none in Der Computer rät.
  const std::optional<Ziffern>& spielerGeheimzahl() const { return spielerGeheimzahl_; }
  // The secret the player guesses; none in Der Computer rät.
  const std::optional<Ziffern>& computerGeheimzahl() const { return computerGeheimzahl_; }
  // The player's rows (guessing the computer's secret) and the computer's.
  const std::vector<Rateversuch>& spielerZeilen() const { return spielerZeilen_; }
  const std::vector<Rateversuch>& computerZeilen() const { return computerZeilen_; }

  // Whose turn it is; none once the duel is decided.
  std::optional<Seite> amZug() const;
  Duellausgang ausgang() const { return ausgang_; }
  bool vorbei() const { return ausgang_ != Duellausgang::weiter; }
  // The row (counted from 1) in which that side found the other's secret, if it did.
  std::optional<int> gefundenIn(Seite seite) const;

  // The player's guess, scored against the computer's secret. Throws std::logic_error when
  // it is not the player's turn, std::invalid_argument for a place that is not a digit 0..9
  // (repeats are the player's choice, as in a single game).
  Duellzug spieleSpieler(const Ziffern& versuch);
  // The computer's guess, scored against the player's secret (Variante::duell). Throws
  // std::logic_error out of turn or in Der Computer rät, std::invalid_argument for a code
  // the setup does not hold.
  Duellzug spieleComputer(const Ziffern& versuch);
  // The computer's guess with the score the player gave it (Variante::computerRaet). Throws as
  // above, and Fehler with pruefeBewertung's German reason for a score no secret can give.
  Duellzug spieleComputer(const Ziffern& versuch, Bewertung vonHand);
  // Der Computer rät: the player's score of computer row `zeile` put right, the outcome
  // decided anew. A row made all richtig ends the game there; the rows after it leave the
  // board (they followed a wrong score). Throws std::logic_error in a duel,
  // std::out_of_range for a row not played, Fehler as spieleComputer.
  Duellausgang korrigiere(std::size_t zeile, Bewertung vonHand);

  // The computer's next guess: computerzug with this duel's setup, rows, strength and saat.
  Vorschlag naechsterComputerzug(std::stop_token stopp = {}, unsigned threads = 0) const;
  // The fewest of the computer's rows that together admit no secret (widerspruechlicheZeilen);
  // empty while some secret fits them all, always in a duel.
  std::vector<std::size_t> widerspruechlicheZeilen() const;

private:
  Duell(Variante variante, const Optionen& optionen, Staerke staerke, std::uint64_t saat);
  void pruefeZug(Seite seite) const;
  Duellzug trageEin(std::vector<Rateversuch>& seite, const Ziffern& versuch, Bewertung bewertung);
  void entscheide();

  Variante variante_;
  Optionen optionen_;
  Staerke staerke_;
  std::uint64_t saat_;
  std::optional<Ziffern> spielerGeheimzahl_;
  std::optional<Ziffern> computerGeheimzahl_;
  std::vector<Rateversuch> spielerZeilen_;
  std::vector<Rateversuch> computerZeilen_;
  Duellausgang ausgang_ = Duellausgang::weiter;
};

}  // namespace kf
