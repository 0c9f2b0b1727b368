// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spiel.h: the state of one game of Knobelfux and the moves that change it.
// The main window owns one Spiel for the whole run and shows what it holds.
#pragma once

#include "optionen.h"
#include "regeln.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace kf {

// The clock display of a game that has not ticked yet.
inline constexpr std::string_view kUhrNull = "00:00:00";

using Brettzeile = std::array<std::string, kSpalten>;
using Brett = std::array<Brettzeile, kZeilen>;

enum class Ausgang { weiter, verloren, gewonnen };

// What one accepted guess did.
struct Zug {
  std::int32_t gut = 0;
  std::int32_t richtig = 0;
  Ausgang ausgang = Ausgang::weiter;
  std::string meldung;  // the end-of-game message; empty while the game goes on
};

class Spiel {
public:
  Spiel();

  Brett brett{};                 // an empty text is an unfilled place
  Ziffern gesucht{};             // the secret, all six positions always drawn
  std::uint32_t zeile = 0;       // the row the next guess fills
  std::uint32_t sekunden = 0;    // play time of this game
  std::string dateiname;         // the file this game was saved to or opened from
  bool offen = true;             // unsaved: leaving the game offers to save it

  // Settings: 0 / off until they are read (see the settings store).
  std::int32_t spiele = 0;       // rows, 15 or 12
  std::int32_t ziffern = 0;      // digits, 6 or 4
  bool zeit = false;             // the clock runs
  bool doppelt = false;          // the secret may repeat a digit

  Optionen optionen() const { return {spiele, ziffern, zeit, doppelt}; }
  void setzeOptionen(const Optionen& o);

  bool uhrLaeuft = false;                // the one-second timer is on
  std::string uhrAnzeige{kUhrNull};      // the clock display

  std::string& zelle(int zeile, int spalte);
  const std::string& zelle(int zeile, int spalte) const;

  // Makes draws reproducible; the generator is seeded once from real entropy otherwise.
  void seed(std::uint64_t wert);

  // Empties all 120 board texts and resets the clock display; nothing else.
  void loesch();
  // Draws a new secret into all six positions; without doppelt they differ pairwise.
  void zufall();
  // Sets up the first game of a run, on an empty board.
  void start();
  // Replaces the game in place: new secret, clock stopped, board empty, counters 0, offen.
  void neustart();
  // One second of play; returns the new clock text.
  std::string tick();
  // Plays one guess (digits 0..9) into row zeile and decides the outcome.
  // An ended game is not replaced here: the caller shows the message, then calls neustart.
  Zug rate(const Ziffern& versuch);

  // The number of rows a game really has: spiele kept within the board's 1..15.
  std::uint32_t zeilenImSpiel() const;

private:
  std::mt19937 generator_;
};

// "Die Ziffern wurden erraten!\n..." or "Das Spiel ist leider aus.\n...", in the six- or
// four-digit form.
std::string endeText(Ausgang ausgang, const Ziffern& gesucht, std::int32_t ziffern);

}  // namespace kf
