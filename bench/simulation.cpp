// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// simulation.cpp: plays the solver against every secret of a setup, on all processors, and
// prints how many guesses it needed, how they are spread, the slowest suggestion and the
// goal beside it; then the same games opened by a first guess players often type, off the
// book, with the Tipp playing every guess after it. The guesses are scored by the game's
// own rule, and it fails if the solver's filter ever drops a secret that its rows still
// allow.
//
//   knobelfux_simulation                 all four setups
//   knobelfux_simulation 4 doppelt       one setup ("doppelt" or "ohne")
//   knobelfux_simulation 6 doppelt 3000  a fixed sample of that many secrets (for trials)
//   ... --nur-buch                       without the games off the book
#include "durchlauf.h"
#include "eroeffnung.h"
#include "stichprobe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::string zeilenText(const std::vector<kf::Rateversuch>& zeilen, int n)
{
  std::string text;
  for (const auto& z : zeilen) {
    for (int i = 0; i < n; ++i)
      text += static_cast<char>('0' + z.ziffern[static_cast<std::size_t>(i)]);
    text += " (" + std::to_string(z.bewertung.gut) + " gut, " + std::to_string(z.bewertung.richtig) + " richtig) ";
  }
  return text.empty() ? std::string("dem Start") : text;
}

struct Ziel {
  double mittel;     // the mean to reach
  const char* text;  // and what it stands for
};

// The goals: four digits the proved optimum (26,274 guesses without repeats, 55,632 with),
// six digits with repeats ahead of the best published one-step entropy strategy (6.5971).
Ziel zielFuer(kf::Aufbau aufbau)
{
  if (aufbau.ziffern <= 4)
    return aufbau.doppelt ? Ziel{55632.0 / 10000.0, "55632 Züge (5.5632), das bewiesene Optimum"}
                          : Ziel{26274.0 / 5040.0, "26274 Züge (5.2131), das bewiesene Optimum"};
  return aufbau.doppelt ? Ziel{6.585, "≤ 6.585 (veröffentlicht: 6.5971)"} : Ziel{6.33, "≤ 6.33"};
}

// The first guesses players most often type.
std::vector<std::string> beliebteEroeffnungen(int ziffern)
{
  if (ziffern <= 4)
    return {"1234", "1122", "0000", "1123", "0123"};
  return {"123456", "112233", "111222", "012345", "000000"};
}

// The fewest guesses in all over every secret that any way of playing needs after a first
// guess, where that has been proved (knobelfux_optimum's bounds for four digits, with every
// code a guess; knobelfux_schranke for six). A miss whose bound itself lies more than 0.05
// above the book cannot be the Tipp's fault.
std::optional<double> bewiesenMindestens(kf::Aufbau aufbau, const std::string& erster)
{
  struct Schranke {
    int ziffern;
    bool doppelt;
    const char* erster;
    double summe;
  };
  static constexpr Schranke kSchranken[] = {
      {4, false, "1234", 26274}, {4, false, "1122", 27311}, {4, false, "0000", 29082}, {4, false, "1123", 26613},
      {4, true, "1234", 55632},  {4, true, "1122", 56359},  {4, true, "0000", 59909},  {4, true, "1123", 56048},
      {6, false, "000000", 975881}, {6, true, "000000", 6647408},
  };
  for (const Schranke& s : kSchranken)
    if (s.ziffern == aufbau.ziffern && s.doppelt == aufbau.doppelt && erster == s.erster)
      return s.summe / static_cast<double>(kf::Vorrat::von(aufbau).groesse());
  return std::nullopt;
}

kf::Ziffern ziffernAus(const std::string& text)
{
  kf::Ziffern z{};
  for (std::size_t i = 0; i < text.size(); ++i)
    z[i] = static_cast<std::uint32_t>(text[i] - '0');
  return z;
}

bool pruefe(const kf::Durchlauf& d, std::size_t spiele, int reihen)
{
  if (d.verloren != 0) {
    std::fprintf(stderr, "FEHLER: %zu Geheimzahlen fehlten in der Menge, die ihre Zeilen noch erlauben.\n",
                 d.verloren);
    return false;
  }
  if (!d.vollstaendig || d.spiele != spiele || d.schlechteste > reihen) {
    std::fprintf(stderr, "Nicht jedes Spiel endete auf dem Brett.\n");
    return false;
  }
  return true;
}

// The games of `ziele` that open with `erster` and go on with the Tipp: every score of the
// first guess is followed on its own.
kf::Durchlauf spieleAb(const kf::Vorrat& vorrat, const kf::Ziffern& erster, const std::vector<std::uint32_t>& ziele)
{
  const int n = vorrat.aufbau().ziffern;
  std::map<std::pair<int, int>, std::vector<std::uint32_t>> teile;  // (gut, richtig) → secrets
  for (std::uint32_t ziel : ziele) {
    std::int32_t gut = 0;
    std::int32_t richtig = 0;
    kf::test(gut, richtig, vorrat.ziffern(ziel), erster, n);
    teile[{gut, richtig}].push_back(ziel);
  }
  std::vector<std::uint32_t> alle(vorrat.groesse());
  std::iota(alle.begin(), alle.end(), 0U);
  kf::Durchlauf d;
  for (const auto& [bewertung, teil] : teile) {
    if (bewertung.second == n) {
      kf::Durchlauf treffer;
      treffer.spiele = treffer.zuege = teil.size();
      treffer.schlechteste = 1;
      treffer.verteilung[1] = teil.size();
      d.dazu(treffer);
      continue;
    }
    const std::vector<kf::Rateversuch> zeilen{{erster, {bewertung.first, bewertung.second}}};
    d.dazu(kf::spieleDurch(vorrat, zeilen, kf::moeglicheGeheimzahlen(vorrat, alle, zeilen.front()), teil));
  }
  return d;
}

bool simuliere(kf::Aufbau aufbau, std::size_t probe, double& mittel)
{
  const auto beginn = std::chrono::steady_clock::now();
  const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
  std::vector<std::uint32_t> alle(vorrat.groesse());
  std::iota(alle.begin(), alle.end(), 0U);
  const std::vector<std::uint32_t> ziele = zieleFuer(vorrat, probe);
  const kf::Durchlauf d = kf::spieleDurch(vorrat, {}, alle, ziele);
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
  const int reihen = aufbau.ziffern > 4 ? 15 : 12;
  const Ziel ziel = zielFuer(aufbau);
  std::printf("| %d | %-4s | %7zu | %.4f | %d | %d |", aufbau.ziffern, aufbau.doppelt ? "ja" : "nein", d.spiele,
              d.mittel(), d.schlechteste, reihen);
  for (const auto& [zuege, anzahl] : d.verteilung)
    std::printf(" %d:%zu", zuege, anzahl);
  std::printf(" | %s%s | %.0f s | %.0f ms (%zu) |\n", ziel.text,
              d.mittel() <= ziel.mittel + 1e-9 ? ", erreicht" : ", verfehlt", sekunden, d.laengsteSekunden * 1000,
              d.laengsteBei);
  std::fflush(stdout);
  std::fprintf(stderr, "  %zu Züge in allen Spielen; der längste Vorschlag kam nach %s\n", d.zuege,
               zeilenText(d.laengsteNach, aufbau.ziffern).c_str());
  mittel = d.mittel();
  return pruefe(d, ziele.size(), reihen);
}

// The games off the book: each of the first guesses players like that is not the book's own.
bool abseits(kf::Aufbau aufbau, std::size_t probe, double mittelDesBuchs)
{
  const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
  const kf::Eroeffnungsbuch* buch = kf::eroeffnungsbuch(aufbau);
  const auto buchTipp = buch != nullptr ? buch->tipp({}) : std::nullopt;
  const std::vector<std::uint32_t> ziele = zieleFuer(vorrat, probe);
  const int reihen = aufbau.ziffern > 4 ? 15 : 12;
  bool gut = true;
  for (const std::string& text : beliebteEroeffnungen(aufbau.ziffern)) {
    const kf::Ziffern erster = ziffernAus(text);
    if (buchTipp && *buchTipp == erster)
      continue;
    const auto beginn = std::chrono::steady_clock::now();
    const kf::Durchlauf d = spieleAb(vorrat, erster, ziele);
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    const double abstand = d.mittel() - mittelDesBuchs;
    std::printf("| %d | %-4s | %s | %7zu | %.4f | %d |", aufbau.ziffern, aufbau.doppelt ? "ja" : "nein",
                text.c_str(), d.spiele, d.mittel(), d.schlechteste);
    for (const auto& [zuege, anzahl] : d.verteilung)
      std::printf(" %d:%zu", zuege, anzahl);
    const auto schranke = bewiesenMindestens(aufbau, text);
    const char* urteil = abstand <= 0.05                                         ? "erreicht"
                         : schranke && *schranke - mittelDesBuchs > 0.05 + 1e-9 ? "verfehlt, für jede Spielweise"
                                                                                : "verfehlt";
    char mindestens[16] = "–";
    if (schranke)
      std::snprintf(mindestens, sizeof mindestens, "%.4f", *schranke);
    std::printf(" | %+.4f | %s | %s | %.0f s | %.0f ms (%zu) |\n", abstand, urteil, mindestens, sekunden,
                d.laengsteSekunden * 1000, d.laengsteBei);
    std::fflush(stdout);
    gut = pruefe(d, ziele.size(), reihen) && gut;
  }
  return gut;
}

}  // namespace

int main(int argc, char** argv)
{
  std::vector<std::string> worte(argv + 1, argv + argc);
  const auto nurBuch = std::find(worte.begin(), worte.end(), "--nur-buch");
  const bool mitAbseits = nurBuch == worte.end();
  if (!mitAbseits)
    worte.erase(nurBuch);
  std::vector<kf::Aufbau> aufbauten{{4, false}, {4, true}, {6, false}, {6, true}};
  std::size_t probe = 0;
  if (worte.size() >= 2) {
    aufbauten = {{std::atoi(worte[0].c_str()), worte[1] == "doppelt"}};
    probe = worte.size() >= 3 ? static_cast<std::size_t>(std::atoll(worte[2].c_str())) : 0;
  }

  std::printf("| Ziffern | Doppelte | Geheimzahlen | Mittel | Höchstens | Zeilen | Verteilung (Züge:Spiele) | Ziel | Zeit | Längster Vorschlag (bei Geheimzahlen) |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  bool gut = true;
  std::vector<double> mittel(aufbauten.size());
  for (std::size_t i = 0; i < aufbauten.size(); ++i)
    gut = simuliere(aufbauten[i], probe, mittel[i]) && gut;
  if (mitAbseits) {
    std::printf("\nAbseits des Buchs: der Spieler wählt den ersten Zug, der Tipp spielt jeden weiteren.\n\n");
    std::printf("| Ziffern | Doppelte | Erster Zug | Geheimzahlen | Mittel | Höchstens | Verteilung (Züge:Spiele) | Abstand zum Buch | Ziel ≤ +0.05 | Bewiesen mindestens | Zeit | Längster Vorschlag (bei Geheimzahlen) |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < aufbauten.size(); ++i)
      gut = abseits(aufbauten[i], probe, mittel[i]) && gut;
  }
  return gut ? 0 : 1;
}
