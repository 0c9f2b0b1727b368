// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_tafel.h: what the exact search works on – the codes of a setup with the answer of
// every guess to every secret, sets of secrets and their fingerprints, and the classes of
// guesses that the guesses played so far cannot tell apart.
#pragma once

#include "loeser.h"
#include "wertung.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kf::optimum {

// A code of the setup: its index in ascending order of the codes.
using Index = std::uint16_t;
// A set of secrets: ascending indices.
using Menge = std::vector<Index>;

inline constexpr int kUnendlich = 1 << 28;

// Every code of one setup, packed, and the answers a guess can get, numbered densely
// (0 .. antworten() - 1). The score itself is the solver's key from wertung.h.
class Codetafel {
public:
  explicit Codetafel(Aufbau aufbau);

  Aufbau aufbau() const { return aufbau_; }
  std::size_t groesse() const { return codes_.size(); }
  const Packcode& code(Index i) const { return codes_[i]; }
  const Ziffern& ziffern(Index i) const { return ziffern_[i]; }
  std::string text(Index i) const;
  // The index of a code, none if it is not one of the setup's.
  std::optional<Index> index(const Ziffern& z) const;

  unsigned antwort(Index tipp, Index geheim) const
  {
    return dicht_[wertung::schluessel(codes_[tipp], codes_[geheim])];
  }
  unsigned antwort(const Packcode& tipp, const Packcode& geheim) const
  {
    return dicht_[wertung::schluessel(tipp, geheim)];
  }
  // The answer of every guess (by index) against the secret `geheim`.
  const std::uint8_t* zeile(Index geheim) const { return tafel_.data() + std::size_t{geheim} * codes_.size(); }
  unsigned antworten() const { return static_cast<unsigned>(schluessel_.size()); }
  unsigned sieg() const { return sieg_; }
  Bewertung bewertung(unsigned antwort) const { return wertung::bewertung(schluessel_[antwort]); }
  // The answer as the book writes it: the gut digit, then the richtig digit.
  std::string schritt(unsigned antwort) const;
  std::optional<unsigned> antwortVon(const Bewertung& b) const;

private:
  Aufbau aufbau_;
  std::vector<Packcode> codes_;
  std::vector<Ziffern> ziffern_;
  std::vector<std::int32_t> indexVonWert_;  // digits as a decimal number → index, or -1
  std::array<std::uint8_t, wertung::kSchluessel> dicht_{};
  std::vector<unsigned> schluessel_;  // dense answer → key
  unsigned sieg_ = 0;
  std::vector<std::uint8_t> tafel_;  // [geheim][tipp] → answer
};

// One step of the game: a guess and the answer it got.
struct Zug {
  Index tipp = 0;
  std::uint8_t antwort = 0;
  friend bool operator==(const Zug&, const Zug&) = default;
};

// The 128-bit fingerprint of a set of secrets, the key of every table of the search.
struct Fingerabdruck {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  friend bool operator==(const Fingerabdruck&, const Fingerabdruck&) = default;
};
Fingerabdruck fingerabdruck(std::span<const Index> m);

// The secrets that give every step its answer (ascending), out of `aus`.
Menge filtere(const Codetafel& tafel, std::span<const Index> aus, std::span<const Zug> zuege);

// The secrets of m split by the answer to `tipp`.
std::vector<Menge> teile(const Codetafel& tafel, std::span<const Index> m, Index tipp);

// The fewest guesses in all for k secrets if every guess ended the game for one of them
// and split the others evenly on `teile` answers: 1, teile, teile², … found with 1, 2, 3, …
std::int64_t rampe(std::size_t k, std::size_t teile);

// For each code the least code that the guesses so far cannot tell from it: the same after
// a swap of places together with a renaming of digits that leaves every one of those
// guesses as it is. Such a swap also leaves every set of secrets those guesses led to as it
// is, so one guess per class is enough. Empty when the guesses allow no swap but the
// identity (then every code is its own class).
std::vector<Index> klassen(const Codetafel& tafel, std::span<const Index> verlauf);
// The same on the codes of a Vorrat (indices into it), the guesses given by their digits:
// for setups whose table would not fit.
std::vector<std::uint32_t> klassen(const Vorrat& codes, std::span<const Ziffern> verlauf);

}  // namespace kf::optimum
