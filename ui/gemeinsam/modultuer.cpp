// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// modultuer.cpp: the door every module has – the version of the program it was built with,
// so that a module left over from another version is refused, not called.
#include "module.h"

extern "C" KNOBELFUX_MODUL_EXPORT const char* knobelfux_modulversion()
{
  return KNOBELFUX_VERSION;
}
