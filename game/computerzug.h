// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// computerzug.h: the computer's guess in a duel, at three strengths – the solver with its
// books, a careful player, a beginner. Standard library only; runs on any thread and can
// be stopped.
#pragma once

#include "loeser.h"
#include "optionen.h"

#include <cstdint>
#include <span>
#include <stop_token>
#include <string_view>

namespace kf {

// How well the computer plays. The values are kept in settings and recovery copies: never
// renumber them.
enum class Staerke : std::uint8_t {
  meister = 0,          // the solver with its opening books, its digits and places renamed per duel
  fortgeschritten = 1,  // a code that can still be the secret, the best split of a few such
  anfaenger = 2,        // a code that can still be the secret, drawn at random
};

// "Meister", "Fortgeschritten", "Anfänger".
std::string_view staerkeName(Staerke staerke);

// How many codes that can still be the secret Fortgeschritten weighs against each other,
// and against how many of the remaining secrets (drawn) it judges their split: a person
// who thinks a few of them through, not the solver's search.
inline constexpr std::size_t kFortgeschrittenTipps = 20;
inline constexpr std::size_t kFortgeschrittenProbe = 500;

// The computer's next guess after its rows `zeilen` (their scores from the player's secret,
// or given by the player by hand). Always a code of the setup (no repeated digit where the
// setup has none); Anfänger and Fortgeschritten only play codes that fit every row.
//
// The result is a Vorschlag: its tipp, or none when stopped (abgebrochen) or when no secret
// of the setup fits the rows (moeglich 0: scores given by hand that contradict each other;
// see widerspruechlicheZeilen). The same optionen.saat and rows give the same guess; a
// duel keeps one saat for all its moves. optionen.threads and optionen.fortschritt are
// used by Meister's search only, optionen.eroeffnungsbuch by Meister only.
Vorschlag computerzug(Aufbau aufbau, std::span<const Rateversuch> zeilen, Staerke staerke,
                      std::stop_token stopp = {}, const Loeseroptionen& optionen = {});

// The same when the secrets the rows allow are known already (ascending indices into the
// setup's Vorrat, as from moeglicheGeheimzahlen).
Vorschlag computerzug(const Vorrat& vorrat, std::span<const Rateversuch> zeilen,
                      std::span<const std::uint32_t> moegliche, Staerke staerke, std::stop_token stopp = {},
                      const Loeseroptionen& optionen = {});

}  // namespace kf
