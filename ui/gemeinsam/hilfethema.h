// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// hilfethema.h: the help topics, by the numbers the help collection knows them by, and the
// topic F1 opens on a widget. The help itself (hilfe.h) is a module loaded on first use.
#pragma once

#include <QObject>
#include <QVariant>

enum class Hilfethema : int {
  dateidialog = 8,  // no topic of its own: the overview
  uebersicht = 100,
  beenden = 101,
  spiel = 102,
  datei = 103,
  optionen = 104,
  info = 106,
  // Topics of windows that came later, numbered apart.
  statistik = 110,
  rueckblick = 111,
};

// The topic F1 opens on a widget, an action or their children.
inline void setzeHilfe(QObject* ziel, Hilfethema thema)
{
  ziel->setProperty("hilfeKontext", static_cast<int>(thema));
}

// The topic a help request opens: its number up to 106 and the later windows' own, the
// overview (100) for any other above.
inline int hilfeThema(qint64 anfrage)
{
  if (anfrage == static_cast<int>(Hilfethema::statistik) || anfrage == static_cast<int>(Hilfethema::rueckblick))
    return static_cast<int>(anfrage);
  return anfrage <= 106 ? static_cast<int>(anfrage) : 100;
}
