// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optionen.cpp: which options make a game.
#include "optionen.h"

namespace kf {

std::string pruefe(const Optionen& o)
{
  if (o.spiele != 12 && o.spiele != 15)
    return std::to_string(o.spiele) + " Spiele (möglich sind 12 oder 15)";
  if (o.ziffern != 4 && o.ziffern != 6)
    return std::to_string(o.ziffern) + " Ziffern (möglich sind 4 oder 6)";
  return {};
}

}  // namespace kf
