// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// tagesspiel.h: the game of the day – one secret per calendar day and setup, the same on
// every machine, worked out by a fixed rule that anybody can recompute (docs/ENTWURF.md).
#pragma once

#include "regeln.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kf {

using Datum = std::chrono::year_month_day;

// Where the secret of the game on the board came from: drawn at random (New), the day (the
// game of a day), or a game number. A day's game that is not the first try of that day is
// practice.
struct Herkunft {
  enum class Woher { zufall, tag, nummer };
  Woher woher = Woher::zufall;
  Datum tag{};          // for Woher::tag
  bool uebung = false;  // the day's result was decided before; for a number, its secret was seen
  friend bool operator==(const Herkunft&, const Herkunft&) = default;
};

// "2026-12-16"
std::string isoDatum(const Datum& tag);
// "16.12.2026"
std::string deutschesDatum(const Datum& tag);
// A valid calendar day written as "YYYY-MM-DD" (years 1970 to 9999); none otherwise.
std::optional<Datum> liesIsoDatum(std::string_view text);

// The 64-bit value the day's secret is drawn with: FNV-1a (64 bit) of the ASCII text
// "YYYY-MM-DD|<ziffern>|<1 with repeats, 0 without>", then one SplitMix64 step.
std::uint64_t tagesschluessel(const Datum& tag, int ziffern, bool doppelt);
// The index of the day's secret among the setup's secrets in ascending order (Vorrat's
// index): the key modulo their number. The rows do not change it.
std::uint32_t tagesindex(const Datum& tag, int ziffern, bool doppelt);
// The day's secret in all six places: the setup's code at tagesindex, and in a four-digit
// game the two hidden places filled as a drawn secret would have them (without repeats
// the smallest unused digits, otherwise 0).
Ziffern tagesgeheimzahl(const Datum& tag, int ziffern, bool doppelt);

// A secret of `ziffern` places from its index among the setup's secrets, hidden places
// filled as above.
Ziffern geheimzahlAusIndex(std::uint32_t index, int ziffern, bool doppelt);

}  // namespace kf
