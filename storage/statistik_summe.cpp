// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_summe.cpp: how one game changes the figures.
#include "statistik_summe.h"

#include <algorithm>

namespace kf::statistik {

Gruppe Gruppe::von(const Eintrag& e)
{
  return {e.optionen.ziffern, e.optionen.spiele, e.optionen.doppelt, e.mitHilfe()};
}

void Zusammenfassung::nimm(const Eintrag& e)
{
  ++brauchbar;
  if (e.tag) {
    const std::pair<int, bool> aufbau{e.optionen.ziffern, e.optionen.doppelt};
    if (e.uebung) {
      ++uebungen[aufbau];
      uebungenGeaendert = true;
      return;  // practice is kept out of every other figure
    }
    const auto schluessel = std::make_tuple(e.optionen.ziffern, e.optionen.doppelt, *e.tag);
    const Tagesversuch neu{e.ergebnis, static_cast<int>(e.zeilen.size()), e.ende.toSecsSinceEpoch(), e.id};
    auto it = tage.find(schluessel);
    // The first try counts: the earliest by its end, then by the order recorded.
    if (it == tage.end())
      tage.emplace(schluessel, neu);
    else if (it->second && std::tie(neu.ende, neu.id) < std::tie(it->second->ende, it->second->id))
      it->second = neu;
    geaenderteTage.insert(schluessel);
  }
  const Gruppe g = Gruppe::von(e);
  Gruppensumme& s = gruppen[g];
  geaenderteGruppen.insert(g);
  ++s.anzahl;
  const int zeilen = static_cast<int>(e.zeilen.size());
  switch (e.ergebnis) {
  case Ergebnis::gewonnen:
    ++s.gewonnen;
    s.zeilenSumme += zeilen;
    s.zeitSumme += e.sekunden;
    s.besteZeit = s.besteZeit ? std::min(*s.besteZeit, e.sekunden) : e.sekunden;
    ++s.verteilung[zeilen];
    break;
  case Ergebnis::verloren:
    ++s.verloren;
    break;
  case Ergebnis::aufgegeben:
    ++s.aufgegeben;
    break;
  }
  // The streaks follow the games in the order they ended.
  const qint64 ende = e.ende.toSecsSinceEpoch();
  if (std::tie(ende, e.id) < std::tie(s.letztesEnde, s.letzteId)) {
    s.serieOffen = true;
    return;
  }
  s.letztesEnde = ende;
  s.letzteId = e.id;
  if (e.ergebnis == Ergebnis::gewonnen) {
    ++s.serie;
    s.laengsteSerie = std::max(s.laengsteSerie, s.serie);
  } else {
    s.serie = 0;
  }
}

void Zusammenfassung::gib(const Eintrag& e)
{
  --brauchbar;
  if (e.tag) {
    const std::pair<int, bool> aufbau{e.optionen.ziffern, e.optionen.doppelt};
    if (e.uebung) {
      --uebungen[aufbau];
      uebungenGeaendert = true;
      return;
    }
    const auto schluessel = std::make_tuple(e.optionen.ziffern, e.optionen.doppelt, *e.tag);
    auto it = tage.find(schluessel);
    if (it != tage.end() && it->second && it->second->id == e.id)
      it->second.reset();  // looked up again from the games that are left
    geaenderteTage.insert(schluessel);
  }
  const Gruppe g = Gruppe::von(e);
  Gruppensumme& s = gruppen[g];
  geaenderteGruppen.insert(g);
  --s.anzahl;
  const int zeilen = static_cast<int>(e.zeilen.size());
  switch (e.ergebnis) {
  case Ergebnis::gewonnen:
    --s.gewonnen;
    s.zeilenSumme -= zeilen;
    s.zeitSumme -= e.sekunden;
    if (--s.verteilung[zeilen] <= 0)
      s.verteilung.erase(zeilen);
    s.besteZeit.reset();  // worked out again with the streaks
    break;
  case Ergebnis::verloren:
    --s.verloren;
    break;
  case Ergebnis::aufgegeben:
    --s.aufgegeben;
    break;
  }
  s.serieOffen = true;
}

}  // namespace kf::statistik
