// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// fehler.h: the one exception kind of Knobelfux. Its message is German, UTF-8, and is
// shown to the player followed by a sentence that says what failed.
#pragma once

#include <stdexcept>
#include <string>

namespace kf {

class Fehler : public std::runtime_error {
public:
  explicit Fehler(const std::string& meldung) : std::runtime_error(meldung) {}
};

}  // namespace kf
