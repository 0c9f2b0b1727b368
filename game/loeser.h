// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// loeser.h: the solver – which secrets the rows on the board still allow, and a strong
// next guess. Standard library only; the suggestion runs on any thread and can be stopped.
#pragma once

#include "optionen.h"
#include "regeln.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace kf {

struct Bewertung {
  std::int32_t gut = 0;
  std::int32_t richtig = 0;
  friend bool operator==(const Bewertung&, const Bewertung&) = default;
};

// One played row: the guess and the score the game gave it.
struct Rateversuch {
  Ziffern ziffern{};  // the guess
  Bewertung bewertung;
};

// A code packed for fast scoring. `stellen` has one bit per (place, digit): place i holding
// digit d sets bit 10i + d. `mengen` holds each digit's count as a run of bits: k copies of
// digit d set bits 6d .. 6d + k - 1. Then
//   richtig         = popcount(a.stellen & b.stellen)
//   richtig + gut   = popcount(a.mengen & b.mengen)    (the sum of the smaller counts)
struct Packcode {
  std::uint64_t stellen = 0;
  std::uint64_t mengen = 0;
};

// The first `ziffern` places of a code; digits outside 0..9 are left out, as in test.
Packcode packe(const Ziffern& code, std::int32_t ziffern);

inline Bewertung bewerte(const Packcode& a, const Packcode& b)
{
  const int richtig = std::popcount(a.stellen & b.stellen);
  return {std::popcount(a.mengen & b.mengen) - richtig, richtig};
}

// Scores one guess against many codes; aus must be as long as codes.
void bewerteAlle(const Packcode& tipp, std::span<const Packcode> codes, std::span<Bewertung> aus);

// Every secret of one setup, in ascending order (place 0 the most significant digit). A
// secret's index is its code read as a number when digits may repeat, and its rank among
// the codes without repeats otherwise; digits and packed codes are worked out from the
// index when needed, so the set keeps no table. Safe to share between threads.
class Vorrat {
public:
  // The setup's set, made on first use and kept for the run (a few dozen bytes).
  static const Vorrat& von(Aufbau aufbau);

  explicit Vorrat(Aufbau aufbau);

  Aufbau aufbau() const { return aufbau_; }
  std::size_t groesse() const { return groesse_; }
  Ziffern ziffern(std::size_t index) const;
  Packcode code(std::size_t index) const;
  // The index of a code; none when the setup does not hold it (a digit outside 0..9, or
  // a repeat where none may be).
  std::optional<std::uint32_t> index(const Ziffern& code) const;
  // The fixed first guess of this setup: of one code per pattern of repeats (aabc, abcd,
  // ...), the one that splits every secret best. Worked out on first use.
  const Ziffern& ersterTipp() const;
  // Bytes the set holds, itself included.
  std::size_t speicher() const { return sizeof(*this); }

private:
  Aufbau aufbau_;
  std::uint32_t groesse_ = 0;
  mutable std::once_flag ersterTippGesucht_;
  mutable Ziffern ersterTipp_{};
};

// Indices (into the setup's Vorrat) of the secrets that fit every row.
std::vector<std::uint32_t> moeglicheGeheimzahlen(const Vorrat& vorrat,
                                                 std::span<const Rateversuch> zeilen);

// Of the secrets `bisher` (ascending indices), those that also fit the row `neu`.
std::vector<std::uint32_t> moeglicheGeheimzahlen(const Vorrat& vorrat, std::span<const std::uint32_t> bisher,
                                                 const Rateversuch& neu);

// The first of `davor` that a code contradicts: scoring that row's guess against the code
// does not give the row's score.
struct Widerspruch {
  std::size_t zeile = 0;   // index into davor
  Bewertung dort;          // the row's own score
  Bewertung waere;         // what the row's guess would score if the code were the secret
};
std::optional<Widerspruch> widerspruch(const Ziffern& code, std::int32_t ziffern,
                                       std::span<const Rateversuch> davor);

// The first row after which no secret fits any more: it contradicts the rows before it
// taken together. Such rows never come from play, only from a damaged saved game.
std::optional<std::size_t> ersteUnmoeglicheZeile(const Vorrat& vorrat,
                                                 std::span<const Rateversuch> zeilen);

struct Loeseroptionen {
  std::uint64_t saat = 1;      // the same saat and rows give the same suggestion
  unsigned threads = 0;        // 0: one per processor
  bool eroeffnungsbuch = true; // false: the search alone, also where the book knows better
  // Progress in thousandths, called on the calling thread only.
  std::function<void(int promille)> fortschritt;
};

struct Vorschlag {
  std::optional<Ziffern> tipp;  // none when stopped or when no secret fits the rows
  std::size_t moeglich = 0;     // secrets that fit the rows
  bool abgebrochen = false;
};

// A strong next guess for the rows: maximum entropy of the split of the remaining secrets,
// over a sample of candidate guesses and (while many remain) a sample of the secrets; the
// secret itself once one remains. Returns promptly once `stopp` is requested.
Vorschlag schlageVor(Aufbau aufbau, std::span<const Rateversuch> zeilen, std::stop_token stopp = {},
                     const Loeseroptionen& optionen = {});

// What the samples of a suggestion are drawn with, besides the saat: a digest of the rows.
std::uint64_t salzDerZeilen(std::span<const Rateversuch> zeilen);

// The same when the secrets the rows allow are known already (indices into vorrat, as
// from moeglicheGeheimzahlen). While the rows follow the setup's opening book, its guess.
Vorschlag schlageVor(const Vorrat& vorrat, std::span<const Rateversuch> zeilen,
                     std::span<const std::uint32_t> moegliche, std::stop_token stopp = {},
                     const Loeseroptionen& optionen = {});

}  // namespace kf
