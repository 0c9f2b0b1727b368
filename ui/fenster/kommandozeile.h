// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// kommandozeile.h: what the program is asked for on its command line – help, the version,
// the game of the day, a game by its number, a saved game – and the calendar day it plays.
#pragma once

#include "spielnummer.h"
#include "tagesspiel.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

struct Startwunsch {
  // What the command line asks for.
  enum class Ziel { spielen, hilfe, version, fehler };
  Ziel ziel = Ziel::spielen;
  QString datei;                             // a saved game to open
  bool spielDesTages = false;
  std::optional<kf::Nummernspiel> nummer;    // a game by its number
  QString text;                              // the help, the version or what is wrong (German)
};

// Reads the arguments (the program's name first). Unknown options, a missing or bad
// number and wishes that exclude each other give Art::fehler with a German reason.
Startwunsch leseKommandozeile(const QStringList& argumente);

// The exit code of a command line that cannot be followed, and of help or a version that
// could not be written out.
inline constexpr int kFalscherAufruf = 2;
inline constexpr int kAusgabeFehlgeschlagen = 1;

// The folders of the desktop's rules (XDG_DATA_HOME and its kind) are used only when they
// are absolute paths, as the rules say: a relative one is dropped from the environment
// before anything looks at it, so that nothing lands below the working folder.
void ignoriereRelativeOrdner();

// Today in the local calendar. A test aid: the environment variable KNOBELFUX_HEUTE
// ("YYYY-MM-DD") stands in for it when it holds a valid day.
kf::Datum heute();
QDate alsQDate(const kf::Datum& tag);
