// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// handwertung.h: scores the player gives the computer's guesses by hand – whether one
// score can be right, and which rows cannot all be right together.
#pragma once

#include "loeser.h"
#include "optionen.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace kf {

// Why no secret of the setup can give the guess `tipp` this score (German, for the
// player), or an empty text: a count below 0 or above the digits, richtig and gut together
// above the digits (or, for six digits without repeats, below the two any two such codes
// share), one place short of all with that digit somewhere else, or a score this guess
// can never get (such as gut for 000000).
std::string pruefeBewertung(Aufbau aufbau, const Ziffern& versuch, Bewertung bewertung);

// The most rows widerspruechlicheZeilen takes (the board has 15).
inline constexpr std::size_t kWiderspruchZeilenMax = 20;

// When no secret of the setup fits every row: the fewest rows that together admit no
// secret, as ascending row indices; empty while some secret fits them all. Every smaller
// part of the rows returned admits a secret, so a single row comes back only when no
// secret at all gives its guess its score. Of several sets of the fewest rows, the one the
// rows reached first: whose latest row comes earliest, then its latest but one, and so on
// (read as a number with row i as bit i, the smallest). Throws std::length_error for more
// than kWiderspruchZeilenMax rows. One pass over every secret: tens of milliseconds for
// fifteen rows of six digits with repeats.
std::vector<std::size_t> widerspruechlicheZeilen(Aufbau aufbau, std::span<const Rateversuch> zeilen);

}  // namespace kf
