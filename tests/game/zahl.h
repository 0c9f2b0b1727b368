// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// zahl.h: a code written as text in a test ("1234"), its places beyond the text 0.
#pragma once

#include "regeln.h"

#include <string_view>

inline kf::Ziffern zahl(std::string_view text)
{
  kf::Ziffern aus{};
  for (std::size_t i = 0; i < text.size() && i < aus.size(); ++i)
    aus[i] = static_cast<std::uint32_t>(text[i] - '0');
  return aus;
}
