// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// ziffernuebersicht.h: what the secrets that still fit say about single digits – which
// digits each place can still hold, and how often each digit can occur in the secret.
#pragma once

#include "loeser.h"
#include "regeln.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kf {

struct Ziffernuebersicht {
  std::int32_t stellen = 0;  // places of the setup; the rest of `moeglich` stays empty
  std::size_t zahlen = 0;    // secrets taken into account; with none, everything stays 0
  // Per place, bit d set: some remaining secret has digit d there.
  std::array<std::uint16_t, kZiffernMax> moeglich{};
  // Per digit: the fewest and the most copies of it among the remaining secrets.
  std::array<std::int32_t, kZiffernwerte> mindestens{};
  std::array<std::int32_t, kZiffernwerte> hoechstens{};

  bool moeglichAn(int stelle, int ziffer) const
  {
    return (static_cast<unsigned>(moeglich[static_cast<std::size_t>(stelle)]) >> ziffer & 1U) != 0;
  }
  // Only one digit is left at this place.
  bool sicher(int stelle) const { return std::popcount(moeglich[static_cast<std::size_t>(stelle)]) == 1; }

  friend bool operator==(const Ziffernuebersicht&, const Ziffernuebersicht&) = default;
};

// The overview of the secrets `moegliche` (indices into vorrat, as from
// moeglicheGeheimzahlen): one pass over their packed codes.
Ziffernuebersicht ziffernuebersicht(const Vorrat& vorrat, std::span<const std::uint32_t> moegliche);

}  // namespace kf
