// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// duellstaerke.cpp: how many guesses the computer of a duel needs at each strength – every
// secret of the four-digit setups, a fixed sample of the six-digit ones – on one thread.
// Its move depends on the rows and the duel's saat only, so the games of one saat follow
// one tree, each point worked out once for all the secrets that pass through it. Every
// guess is scored by the game's rule; it fails if a guess is not a code of the setup, if
// Anfänger or Fortgeschritten play a code the rows rule out, or a game does not end.
//
//   knobelfux_duellstaerke                      every setup and strength (six digits: 2000 secrets)
//   knobelfux_duellstaerke 6 doppelt 500        one setup ("doppelt" or "ohne"), that many secrets
//   ... --stufe anfaenger                       one strength (meister, fortgeschritten, anfaenger)
//   ... --saaten 10                             each secret in that many duels, saat 1, 2, …
//                                               (default 5: a strength's mean, not one duel's)
#include "computerzug.h"
#include "stichprobe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kProbeSechs = 2000;
constexpr int kHoechstens = 30;  // a game this long counts as not ended

struct Ergebnis {
  std::size_t spiele = 0;
  std::size_t zuege = 0;
  int schlechteste = 0;
  std::map<int, std::size_t> verteilung;  // guesses → games
  double laengsteSekunden = 0;            // the slowest guess (processor time) ...
  std::size_t laengsteBei = 0;            // ... with this many secrets left ...
  std::vector<kf::Rateversuch> laengsteNach;  // ... after these rows ...
  std::uint64_t laengsteSaat = 0;             // ... in the duel of this saat
  std::size_t fehler = 0;                 // guesses against the rules, games not ended

  double mittel() const { return spiele == 0 ? 0.0 : static_cast<double>(zuege) / static_cast<double>(spiele); }
  void dazu(const Ergebnis& e)
  {
    spiele += e.spiele;
    zuege += e.zuege;
    schlechteste = std::max(schlechteste, e.schlechteste);
    for (const auto& [lang, anzahl] : e.verteilung)
      verteilung[lang] += anzahl;
    if (e.laengsteSekunden > laengsteSekunden) {
      laengsteSekunden = e.laengsteSekunden;
      laengsteBei = e.laengsteBei;
      laengsteNach = e.laengsteNach;
      laengsteSaat = e.laengsteSaat;
    }
    fehler += e.fehler;
  }
  std::size_t ueber(int zeilen) const
  {
    std::size_t n = 0;
    for (const auto& [lang, anzahl] : verteilung)
      if (lang > zeilen)
        n += anzahl;
    return n;
  }
};

struct Lauf {
  const kf::Vorrat& vorrat;
  kf::Staerke staerke;
  kf::Loeseroptionen optionen;
  Ergebnis ergebnis;

  // The games of `ziele` from `zeilen` on (the secrets they allow: `moegliche`).
  void folge(std::vector<kf::Rateversuch>& zeilen, const std::vector<std::uint32_t>& moegliche,
             const std::vector<std::uint32_t>& ziele)
  {
    const int n = vorrat.aufbau().ziffern;
    const int zug = static_cast<int>(zeilen.size()) + 1;
    // Processor time: on one thread the move's own cost, whatever else the machine runs.
    const std::clock_t t0 = std::clock();
    const kf::Vorschlag v = kf::computerzug(vorrat, zeilen, moegliche, staerke, {}, optionen);
    const double dt = static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
    if (dt > ergebnis.laengsteSekunden) {
      ergebnis.laengsteSekunden = dt;
      ergebnis.laengsteBei = moegliche.size();
      ergebnis.laengsteNach = zeilen;
      ergebnis.laengsteSaat = optionen.saat;
    }
    const auto index = v.tipp ? vorrat.index(*v.tipp) : std::nullopt;
    if (!index || (staerke != kf::Staerke::meister && !std::binary_search(moegliche.begin(), moegliche.end(), *index))) {
      std::fprintf(stderr, "FEHLER: %s nach %zu Zeilen: %s\n", std::string(kf::staerkeName(staerke)).c_str(),
                   zeilen.size(), v.tipp ? "ein Tipp, der nicht sein darf" : "kein Tipp");
      ergebnis.fehler += ziele.size();
      return;
    }
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> gruppen;  // (richtig, gut) → secrets
    for (std::uint32_t ziel : ziele) {
      kf::Bewertung b;
      kf::test(b.gut, b.richtig, vorrat.ziffern(ziel), *v.tipp, n);
      gruppen[{b.richtig, b.gut}].push_back(ziel);
    }
    for (auto& [bewertung, gruppe] : gruppen) {
      if (bewertung.first == n) {
        ergebnis.spiele += gruppe.size();
        ergebnis.zuege += gruppe.size() * static_cast<std::size_t>(zug);
        ergebnis.schlechteste = std::max(ergebnis.schlechteste, zug);
        ergebnis.verteilung[zug] += gruppe.size();
        continue;
      }
      if (zug >= kHoechstens) {
        ergebnis.fehler += gruppe.size();
        continue;
      }
      zeilen.push_back({*v.tipp, {bewertung.second, bewertung.first}});
      const std::vector<std::uint32_t> weiter = kf::moeglicheGeheimzahlen(vorrat, moegliche, zeilen.back());
      folge(zeilen, weiter, gruppe);
      zeilen.pop_back();
    }
  }
};

Ergebnis miss(kf::Aufbau aufbau, kf::Staerke staerke, std::size_t probe, std::uint64_t saat)
{
  const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
  vorrat.ersterTipp();
  Lauf lauf{vorrat, staerke, {}, {}};
  lauf.optionen.saat = saat;
  lauf.optionen.threads = 1;
  std::vector<std::uint32_t> alle(vorrat.groesse());
  std::iota(alle.begin(), alle.end(), 0U);
  std::vector<kf::Rateversuch> zeilen;
  lauf.folge(zeilen, alle, zieleFuer(vorrat, probe));
  return lauf.ergebnis;
}

std::string zeilenText(const std::vector<kf::Rateversuch>& zeilen, int n)
{
  std::string text;
  for (const auto& z : zeilen) {
    text += ' ';
    for (int i = 0; i < n; ++i)
      text += static_cast<char>('0' + z.ziffern[static_cast<std::size_t>(i)]);
    text += " (" + std::to_string(z.bewertung.gut) + " gut, " + std::to_string(z.bewertung.richtig) + " richtig)";
  }
  return text.empty() ? std::string(" dem Start") : text;
}

std::optional<kf::Staerke> staerkeAus(const std::string& text)
{
  if (text == "meister")
    return kf::Staerke::meister;
  if (text == "fortgeschritten")
    return kf::Staerke::fortgeschritten;
  if (text == "anfaenger")
    return kf::Staerke::anfaenger;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
  std::vector<std::string> worte(argv + 1, argv + argc);
  std::vector<kf::Staerke> staerken{kf::Staerke::meister, kf::Staerke::fortgeschritten, kf::Staerke::anfaenger};
  std::uint64_t saaten = 5;
  for (auto w = worte.begin(); w != worte.end();) {
    if ((*w == "--stufe" || *w == "--saaten") && w + 1 != worte.end()) {
      if (*w == "--saaten") {
        saaten = std::max<std::uint64_t>(1, std::strtoull(w[1].c_str(), nullptr, 10));
      } else if (const auto s = staerkeAus(w[1])) {
        staerken = {*s};
      } else {
        std::fprintf(stderr, "Unbekannte Stärke: %s (meister, fortgeschritten, anfaenger)\n", w[1].c_str());
        return 2;
      }
      w = worte.erase(w, w + 2);
    } else {
      ++w;
    }
  }
  std::vector<kf::Aufbau> aufbauten{{4, false}, {4, true}, {6, false}, {6, true}};
  std::optional<std::size_t> probe;
  if (worte.size() >= 2) {
    aufbauten = {{std::atoi(worte[0].c_str()), worte[1] == "doppelt"}};
    if (worte.size() >= 3)
      probe = static_cast<std::size_t>(std::atoll(worte[2].c_str()));
  }

  std::printf("| Ziffern | Doppelte | Stärke | Spiele | Mittel | Höchstens | über 12 Zeilen | über 15 Zeilen | "
              "Verteilung (Züge:Spiele) | Längster Zug, Rechenzeit (bei Geheimzahlen) | Zeit |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
  bool gut = true;
  for (const kf::Aufbau aufbau : aufbauten) {
    for (const kf::Staerke staerke : staerken) {
      const auto beginn = std::chrono::steady_clock::now();
      Ergebnis e;
      for (std::uint64_t saat = 1; saat <= saaten; ++saat)
        e.dazu(miss(aufbau, staerke, probe.value_or(aufbau.ziffern > 4 ? kProbeSechs : 0), saat));
      const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
      std::printf("| %d | %-4s | %s | %6zu | %.4f | %d | %zu | %zu |", aufbau.ziffern, aufbau.doppelt ? "ja" : "nein",
                  std::string(kf::staerkeName(staerke)).c_str(), e.spiele, e.mittel(), e.schlechteste, e.ueber(12),
                  e.ueber(15));
      for (const auto& [zuege, anzahl] : e.verteilung)
        std::printf(" %d:%zu", zuege, anzahl);
      std::printf(" | %.0f ms (%zu) | %.0f s |\n", e.laengsteSekunden * 1000, e.laengsteBei, sekunden);
      std::fflush(stdout);
      std::fprintf(stderr, "  %s: der längste Zug kam im Duell mit Saat %llu nach%s\n",
                   std::string(kf::staerkeName(staerke)).c_str(), static_cast<unsigned long long>(e.laengsteSaat),
                   zeilenText(e.laengsteNach, aufbau.ziffern).c_str());
      gut = gut && e.fehler == 0;
    }
  }
  return gut ? 0 : 1;
}
