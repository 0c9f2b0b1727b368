// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// wiederaufnahme.h: the game a program before this one left behind (killed, crashed, ended
// by the system), offered back at the start. The copy stays until the player has decided;
// a game that had ended is recorded as it ended, never offered, never counted twice.
#pragma once

#include <functional>

class Aufzeichnung;
class Partie;
class Rueckfrage;
class Sicherung;

enum class Wiederaufnahme {
  keine,          // nothing was left behind
  fortgesetzt,    // the game is on the board again
  aufgezeichnet,  // it had ended, or the player gave it up: in the statistics, the copy gone
  spaeter,        // the player decides at the next start; the copy stays
  beschaedigt,    // the copy did not read: set aside and reported
};

// Looks for such a game and deals with it. `endet` tells whether the program is being ended
// meanwhile (a signal, a logout): then nothing is decided and the copy stays.
Wiederaufnahme bieteWiederAn(Partie& partie, Sicherung& sicherung, Aufzeichnung& aufzeichnung, Rueckfrage& frage,
                             const std::function<bool()>& endet);
