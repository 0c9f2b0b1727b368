// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_summe.h: the figures of the statistics kept up to date with every game, so that
// showing them costs the same for a thousand games as for a million. Per comparison group
// (digits, rows, repeats) with help and without: the counts, the sums the means come from,
// the best time, the streaks and the rows to a win; per day's game of each setup its first
// try, and the practice tries. The store keeps it in tables of its own beside the games,
// changed in the same transaction as each game, and works it out anew from the games when
// they were changed by anything else.
#pragma once

#include "eintrag.h"

#include <QDate>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace kf::statistik {

// Which group a game counts in: digits, rows, repeats, with help.
struct Gruppe {
  int ziffern = 6;
  int spiele = 15;
  bool doppelt = true;
  bool mitHilfe = false;
  friend auto operator<=>(const Gruppe&, const Gruppe&) = default;
  static Gruppe von(const Eintrag& e);
};

struct Gruppensumme {
  int anzahl = 0;
  int gewonnen = 0;
  int verloren = 0;
  int aufgegeben = 0;
  qint64 zeilenSumme = 0;  // of the wins
  qint64 zeitSumme = 0;    // of the wins, in seconds
  std::optional<std::uint32_t> besteZeit;
  int serie = 0;           // wins since the last game that was not won
  int laengsteSerie = 0;
  // The newest game counted, by (ende, id): a game that comes in before it (a waiting list
  // of another program) leaves the streaks to be worked out again from the games.
  qint64 letztesEnde = kFruehesteSekunde - 1;
  qint64 letzteId = 0;
  bool serieOffen = false;
  std::map<int, int> verteilung;  // rows -> wins
};

// The first try of a day in one setup (digits and repeats).
struct Tagesversuch {
  Ergebnis ergebnis = Ergebnis::aufgegeben;
  int zeilen = 0;
  qint64 ende = 0;
  qint64 id = 0;
};

class Zusammenfassung {
public:
  // The version of how the figures are worked out: a store summed by another one is summed
  // again.
  static constexpr int kVersion = 1;

  // A usable game (its id given by the store) comes in, or leaves (replaced by its result).
  void nimm(const Eintrag& e);
  void gib(const Eintrag& e);

  std::map<Gruppe, Gruppensumme> gruppen;
  // (digits, repeats, day) -> the day's first try; none while it has to be looked up again
  // (the try that was first left).
  std::map<std::tuple<int, bool, QDate>, std::optional<Tagesversuch>> tage;
  std::map<std::pair<int, bool>, int> uebungen;  // practice tries per setup
  qint64 brauchbar = 0;
  qint64 unbrauchbar = 0;

  // What nimm() and gib() changed since the last write, for writing only that.
  std::set<Gruppe> geaenderteGruppen;
  std::set<std::tuple<int, bool, QDate>> geaenderteTage;
  bool uebungenGeaendert = false;
  void vergiss()
  {
    geaenderteGruppen.clear();
    geaenderteTage.clear();
    uebungenGeaendert = false;
  }
};

}  // namespace kf::statistik
