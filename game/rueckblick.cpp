// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// rueckblick.cpp: the review of a game.
#include "rueckblick.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kf {

namespace {

// Whether a code is one of the setup's secrets: digits 0..9 and, without repeats, all different.
bool imAufbau(const Ziffern& code, const Aufbau& aufbau)
{
  unsigned gesehen = 0;
  for (int i = 0; i < aufbau.ziffern; ++i) {
    const std::uint32_t d = code[static_cast<std::size_t>(i)];
    if (d >= kZiffernwerte)
      return false;
    if (!aufbau.doppelt && (gesehen & (1U << d)) != 0)
      return false;
    gesehen |= 1U << d;
  }
  return true;
}

// 1234567 as "1.234.567".
std::string zahl(std::size_t n)
{
  std::string ziffern = std::to_string(n);
  std::string aus;
  for (std::size_t i = 0; i < ziffern.size(); ++i) {
    if (i > 0 && (ziffern.size() - i) % 3 == 0)
      aus += '.';
    aus += ziffern[i];
  }
  return aus;
}

// 3.25 as "3,3".
std::string bit(double wert)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", wert);
  std::string aus = text;
  std::replace(aus.begin(), aus.end(), '.', ',');
  return aus;
}

// A row by its name on the board, where the first is "Spiel 0": „Spiel 3“.
std::string zeilenName(std::size_t zeile)
{
  return "„Spiel " + std::to_string(zeile) + "“";
}

// „Spiel 3“, „Spiel 2“ und „Spiel 4“, „Spiel 1“, „Spiel 2“ und „Spiel 4“.
std::string zeilenListe(const std::vector<std::size_t>& zeilen)
{
  std::string aus;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0)
      aus += i + 1 == zeilen.size() ? " und " : ", ";
    aus += zeilenName(zeilen[i]);
  }
  return aus;
}

std::string zuege(int n)
{
  return n == 1 ? "1 Zeile" : std::to_string(n) + " Zeilen";
}

}  // namespace

Rueckblick werteAus(Aufbau aufbau, const Ziffern& geheim, std::span<const Rateversuch> zeilen)
{
  Rueckblick r;
  r.aufbau = aufbau;
  r.geheim = geheim;
  const Vorrat& vorrat = Vorrat::von(aufbau);
  std::vector<std::uint32_t> moegliche;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    Rueckblickzeile z;
    z.versuch = zeilen[i];
    z.vorher = i == 0 ? vorrat.groesse() : moegliche.size();
    z.konnteSein = imAufbau(zeilen[i].ziffern, aufbau)
                   && !widerspruch(zeilen[i].ziffern, aufbau.ziffern, zeilen.first(i)).has_value();
    moegliche = i == 0 ? moeglicheGeheimzahlen(vorrat, zeilen.first(1))
                       : moeglicheGeheimzahlen(vorrat, moegliche, zeilen[i]);
    z.danach = moegliche.size();
    z.bits = z.danach == 0 || z.vorher == 0
                 ? 0.0
                 : std::log2(static_cast<double>(z.vorher) / static_cast<double>(z.danach));
    r.zeilen.push_back(z);
  }
  r.gewonnen = !zeilen.empty() && zeilen.back().bewertung.richtig >= aufbau.ziffern;
  return r;
}

std::optional<int> loeserZuegeAb(Aufbau aufbau, const Ziffern& geheim, std::span<const Rateversuch> zeilen,
                                 std::size_t ab, std::stop_token stopp, unsigned threads)
{
  Loeseroptionen optionen;
  optionen.threads = threads;
  const Vorrat& vorrat = Vorrat::von(aufbau);
  std::vector<Rateversuch> gespielt(zeilen.begin(), zeilen.begin() + static_cast<std::ptrdiff_t>(std::min(ab, zeilen.size())));
  std::vector<std::uint32_t> moegliche = moeglicheGeheimzahlen(vorrat, gespielt);
  const Packcode ziel = packe(geheim, aufbau.ziffern);
  // The solver needs at most 9 rows from the start; more would mean a fault.
  for (int zug = 1; zug <= 20; ++zug) {
    const Vorschlag v = schlageVor(vorrat, gespielt, moegliche, stopp, optionen);
    if (v.abgebrochen || !v.tipp)
      return std::nullopt;
    const Rateversuch neu{*v.tipp, bewerte(packe(*v.tipp, aufbau.ziffern), ziel)};
    if (neu.bewertung.richtig >= aufbau.ziffern)
      return zug;
    gespielt.push_back(neu);
    moegliche = moeglicheGeheimzahlen(vorrat, moegliche, neu);
  }
  return std::nullopt;
}

std::vector<std::string> urteil(const Rueckblick& r)
{
  std::vector<std::string> saetze;
  const auto& z = r.zeilen;
  if (z.empty())
    return {"Es wurde keine Zeile gespielt."};
  const std::size_t letzte = z.size() - 1;

  std::vector<std::size_t> nichts;
  std::vector<std::size_t> unmoeglich;
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (i == letzte && r.gewonnen)
      continue;
    if (z[i].danach == z[i].vorher)
      nichts.push_back(i);
    else if (!z[i].konnteSein)
      unmoeglich.push_back(i);
  }
  if (!nichts.empty())
    saetze.push_back(zeilenListe(nichts) + (nichts.size() == 1 ? " brachte" : " brachten") + " nichts Neues.");
  if (!unmoeglich.empty())
    saetze.push_back(zeilenListe(unmoeglich) + (unmoeglich.size() == 1 ? " konnte" : " konnten")
                     + " nicht mehr die gesuchte Zahl sein, grenzte" + (unmoeglich.size() == 1 ? "" : "n")
                     + " sie aber ein.");

  const auto beste = std::max_element(z.begin(), z.end(), [](const Rueckblickzeile& a, const Rueckblickzeile& b) {
    return a.bits < b.bits;
  });
  if (beste->bits > 0)
    saetze.push_back("Am meisten brachte " + zeilenName(static_cast<std::size_t>(beste - z.begin())) + ": "
                     + bit(beste->bits) + " Bit.");

  // When the secret was certain, and when it was hit.
  std::optional<std::size_t> fest;
  for (std::size_t i = 0; i < z.size() && !fest; ++i)
    if (z[i].danach == 1)
      fest = i;
  if (r.gewonnen) {
    if (z[letzte].vorher > 1)
      saetze.push_back(zeilenName(letzte) + " traf die Zahl, als noch " + zahl(z[letzte].vorher)
                       + " Zahlen möglich waren.");
    else if (fest && *fest + 1 < letzte)
      saetze.push_back("Nach " + zeilenName(*fest) + " stand die Zahl fest, getroffen wurde sie erst in "
                       + zeilenName(letzte) + ".");
    else if (fest)
      saetze.push_back("Nach " + zeilenName(*fest) + " stand die Zahl fest, " + zeilenName(letzte) + " traf sie.");
  } else if (fest) {
    saetze.push_back("Nach " + zeilenName(*fest) + " stand die Zahl fest, gespielt wurde sie nicht.");
  } else {
    saetze.push_back("Nach der letzten Zeile waren noch " + zahl(z[letzte].danach) + " Zahlen möglich.");
  }

  if (z.front().loeser) {
    std::string satz = "Der Löser hätte " + zuege(*z.front().loeser) + " gebraucht";
    satz += r.gewonnen ? ", gespielt wurden " + std::to_string(z.size()) + "." : ".";
    saetze.push_back(satz);
  }
  return saetze;
}

const std::map<int, int>& loeserVerteilung(Aufbau aufbau)
{
  // make simulation: every secret of the setup (see the README).
  static const std::map<int, int> vierOhne{{1, 1}, {2, 7}, {3, 62}, {4, 684}, {5, 2454}, {6, 1757}, {7, 75}};
  static const std::map<int, int> vierMit{{1, 1}, {2, 6}, {3, 56}, {4, 575}, {5, 3642}, {6, 5103}, {7, 613}, {8, 4}};
  static const std::map<int, int> sechsOhne{{1, 1},      {2, 7},      {3, 163},    {4, 3271},  {5, 20699},
                                            {6, 59687}, {7, 56258}, {8, 11060}, {9, 54}};
  static const std::map<int, int> sechsMit{{1, 1},       {2, 10},      {3, 275},    {4, 4615},  {5, 53510},
                                           {6, 370143}, {7, 487291}, {8, 83049}, {9, 1106}};
  if (aufbau.ziffern <= 4)
    return aufbau.doppelt ? vierMit : vierOhne;
  return aufbau.doppelt ? sechsMit : sechsOhne;
}

}  // namespace kf
