// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// regeln.h: the rules of Knobelfux that need no game state – scoring, the clock text
// and which board places are visible.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kf {

inline constexpr int kZeilen = 15;         // board rows, 0 is the bottom row
inline constexpr int kZiffernMax = 6;      // digit cells per row
inline constexpr int kSpalten = 8;         // six digit cells, then "gut" and "richtig"
inline constexpr int kSpalteGut = 6;
inline constexpr int kSpalteRichtig = 7;
inline constexpr int kZiffernwerte = 10;   // digits 0 to 9

// A secret or a guess: six digits, position 0 first.
using Ziffern = std::array<std::uint32_t, kZiffernMax>;

// Scores the first n positions of guess g against secret s and adds the counts to
// gut and richtig (it never resets them).
// richtig = #{i < n : g[i] = s[i]};
// richtig + gut = sum over digits d of min(#d in g[0..n), #d in s[0..n)).
// n is taken as 0..6 and digits outside 0..9 never score.
void test(std::int32_t& gut, std::int32_t& richtig, Ziffern s, Ziffern g, std::int32_t n);

// Clock text for a number of seconds: "h:m:s" without leading zeros ("0:2:6").
std::string IntToTime(std::uint32_t sekunden);

// Visibility of the board for (15 rows?, 6 digits?): rows 12 to 14 need rows15,
// digit columns 4 and 5 need digits6. The row's labels and counts follow zeileSichtbar.
bool zeileSichtbar(int zeile, bool rows15);
bool zelleSichtbar(int zeile, int spalte, bool rows15, bool digits6);

}  // namespace kf
