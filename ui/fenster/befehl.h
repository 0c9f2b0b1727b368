// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// befehl.h: one command of the window as a QAction – its text with a mnemonic, the two
// halves of its hint, its icon, its category and its help topic – made the same way by every
// group of commands.
#pragma once

#include "hilfethema.h"

#include <functional>

class QAction;
class QObject;

struct Befehlsangabe {
  const char* name;       // the action's object name (act_…)
  const char* text;       // with "&" before its mnemonic
  const char* kategorie;  // Datei, Extras, Hilfe
  const char* hinweis;    // "short|long"
  const char* bild;       // resources/icons/<bild>.svg
  Hilfethema hilfe;
};

// The action, owned by `eltern`; `handler` runs when it is triggered, with any failure it
// throws reported and the program going on.
QAction* macheBefehl(QObject* eltern, const Befehlsangabe& angabe, std::function<void()> handler);
