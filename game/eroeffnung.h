// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// eroeffnung.h: the solver's opening book – the guesses near the top of the game, worked
// out once with far more search than a Tipp can afford (tools/buch.cpp) and built into
// the program from game/buch/.
#pragma once

#include "loeser.h"

#include <cstddef>
#include <optional>
#include <span>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kf {

// The book holds the points of the game with more secrets left than this; the solver
// finds the rest exactly on its own.
inline constexpr std::size_t kBuchAbGeheimzahlen = 10;

// One book: for each way the game can have gone so far (the scores of the rows, when
// every row played the book's guess, or that guess with the digits renamed alike in every
// row) the next guess.
//
// The text has one line per point: the scores so far, each written as its gut and its
// richtig digit and separated by dots, or "-" before the first row; then the guess.
//   - 0123
//   10 1456
//   10.02 2047
// Lines starting with "#" are comments.
class Eroeffnungsbuch {
public:
  // Nothing when a line does not read or a guess has not the setup's length. A guess may
  // repeat a digit where the secrets never do.
  static std::optional<Eroeffnungsbuch> lies(std::string_view text, Aufbau aufbau);

  // The book's guess after these rows, renamed as the rows renamed the book's; none when a
  // row left the book or it ends here.
  std::optional<Ziffern> tipp(std::span<const Rateversuch> zeilen) const;

  std::size_t stellen() const { return pfade_.size(); }
  // What the book's maker measured for every secret of the setup: all guesses of all
  // games together (the comment line "# Summe <zahl> ..."), if the book states it.
  std::optional<std::size_t> summe() const { return summe_; }

  // A way through the book: its scores, six bits each (never 0), the first the highest.
  // Books ten rows deep at most.
  using Pfad = std::uint64_t;
  static constexpr std::size_t kTiefe = 10;

private:
  // The guess at this point of the book, if it has one.
  const std::uint32_t* finde(Pfad pfad) const;

  Aufbau aufbau_;
  std::optional<std::size_t> summe_;
  // Sorted, and beside each its guess, four bits a digit (digit 0 in the lowest): a book
  // of thousands of points in a few dozen kilobytes.
  std::vector<Pfad> pfade_;
  std::vector<std::uint32_t> tipps_;
};

// What a book file's first line names: its setup, and for a book that answers only after a
// player's own first guess (a Nebenbuch) that guess.
//   # Eröffnungsbuch von Knobelfux: 4 Ziffern, keine doppelten
//   # Eröffnungsbuch von Knobelfux: 4 Ziffern, keine doppelten, nach dem ersten Zug 1123
// The build reads it from every file of game/buch/ (cmake/KnobelfuxBuch.cmake), so a new
// book is one new file.
struct Buchkopf {
  Aufbau aufbau;
  std::string ersterZug;  // empty: the setup's own book, which opens the game
  friend bool operator==(const Buchkopf&, const Buchkopf&) = default;
};
std::string kopfzeile(const Buchkopf& kopf);
std::optional<Buchkopf> liesKopfzeile(std::string_view zeile);
// The first line for a book a tool made with this first guess: the setup's own book when the
// guess is the one the built-in book opens with (or the setup has none), else a Nebenbuch.
Buchkopf kopfFuer(Aufbau aufbau, const Ziffern& erster);

// A book built into the program: the file it came from, what its first line names, its text.
struct EingebautesBuch {
  std::string_view datei;
  int ziffern;
  bool doppelt;
  std::string_view ersterZug;
  std::string_view text;
};
// Every book of game/buch/, in the order of their file names (generated at build time).
std::span<const EingebautesBuch> eingebauteBuecher();

// The built-in book of a setup, if it has one.
const Eroeffnungsbuch* eroeffnungsbuch(Aufbau aufbau);

// The books for first guesses that players often choose themselves instead of the book's
// (each answers only after its own first guess, or that guess with the digits renamed);
// none for most setups.
std::vector<const Eroeffnungsbuch*> nebenbuecher(Aufbau aufbau);

// The guess of the setup's books after these rows: of the book itself, else of a book for
// the player's own first guess.
std::optional<Ziffern> buchTipp(Aufbau aufbau, std::span<const Rateversuch> zeilen);

}  // namespace kf
