// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum.cpp: proves the fewest guesses in all over every secret of a setup, and writes
// the tree that reaches them as the solver's opening book.
//
//   knobelfux_optimum <ziffern> <ohne|doppelt> beweis [optionen]
//   knobelfux_optimum <ziffern> <ohne|doppelt> schmal <breite> <ab> [optionen]
//   knobelfux_optimum <ziffern> <ohne|doppelt> schranke <tiefe> [optionen]
//   knobelfux_optimum <ziffern> <ohne|doppelt> buch [optionen]
//
// beweis: after the first guess, every code as a guess at every point (one per class of
// codes the guesses so far cannot tell apart, one per way of splitting the secrets), by
// branch and bound with lower bounds per set; the result is the optimum. Starts from the
// totals of the built-in book (or of the book file given with --start).
// schmal: the same search, but a point with more than <ab> secrets tries only the
// <breite> guesses that split it best: a good tree fast, no proof.
// schranke: a lower bound for every first guess: each part after it searched at full
// width down to <tiefe> guesses from the start, below that only the best split counted.
// buch: no search: the book from the best tree known for every part, of either search.
// After beweis and schmal the book goes to stdout as well once every part has a tree.
//
// Options: --datei <file> where the results are written and read (default
// build/optimum/<ziffern>-<ohne|doppelt>.txt, for schmal and schranke with "-schmal" or
// "-schranke" before ".txt"; both also read the full search's, from --beweis <file>; the
// committed proofs are in tools/optimum/, see docs/beweis.md);
// --alle-tipps (setups without repeats) every code a guess, those with repeats too, as
// players may type them;
// --threads <n> (default 1); --erster <code> the first guess; --nur <answers> only these
// parts after the first guess (e.g. 10,20); --stelle <point> (beweis) only this point,
// named like its piece (e.g. 0123-10_1456-20), starting from the best tree any search
// found there; --stuecke <tiefe> <ab> which points are
// written as pieces (default 2 40: after at most two guesses, from 40 secrets on);
// --belege-ab <n> points from this many secrets on get beleg lines, the reasons of their
// lower bounds for a checker (default none).
//
// Every result is written to the folder as soon as it is found. The same call again reads
// them and goes on where the last run stopped (Ctrl+C stops cleanly at any moment).
#include "eroeffnung.h"
#include "optimum_lauf.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kf::optimum;

extern "C" void halt(int)
{
  angehalten = true;
}

std::string fortsetzen(const Aufruf& aufruf)
{
  return "Fortsetzen: dieselbe Zeile noch einmal (knobelfux_optimum " + aufruf.text
         + "); sie liest die fertigen Stücke aus " + aufruf.datei.string() + ".";
}

// The book: the guess at every point of the tree with more than ten secrets left.
void schreibeBuch(const Codetafel& tafel, const Aufruf& aufruf, Index erster, const Menge& alle,
                  const std::map<unsigned, Stueck>& teile, double sekunden, const char* wie)
{
  std::size_t summe = alle.size();
  std::vector<std::pair<std::string, std::string>> zeilen;
  for (const auto& [a, s] : teile) {
    summe += static_cast<std::size_t>(s.wert);
    const Menge m = filtere(tafel, alle, s.pfad);
    std::map<std::vector<std::uint8_t>, const Baumknoten*> knoten;
    for (const Baumknoten& k : s.baum)
      knoten.emplace(k.antworten, &k);
    std::vector<std::uint8_t> antworten;
    const auto geh = [&](const auto& selbst, const Menge& hier) -> void {
      if (hier.size() <= kf::kBuchAbGeheimzahlen)
        return;
      const Baumknoten* k = knoten.at(antworten);
      std::string pfad = tafel.schritt(a);
      for (const auto x : antworten)
        pfad += "." + tafel.schritt(x);
      zeilen.emplace_back(pfad, tafel.text(k->tipp));
      const auto t = kf::optimum::teile(tafel, hier, k->tipp);
      for (unsigned b = 0; b < t.size(); ++b) {
        if (b == tafel.sieg())
          continue;
        antworten.push_back(static_cast<std::uint8_t>(b));
        selbst(selbst, t[b]);
        antworten.pop_back();
      }
    };
    geh(geh, m);
  }
  std::sort(zeilen.begin(), zeilen.end());
  const kf::Aufbau aufbau = aufruf.aufbau;
  std::printf("%s\n", kf::kopfzeile(kf::kopfFuer(aufbau, tafel.ziffern(erster))).c_str());
  std::printf("# Gemacht mit: knobelfux_optimum %s (Suche %.0f s)\n", aufruf.text.c_str(), sekunden);
  std::printf("# Summe %zu über %zu Geheimzahlen, Mittel %.4f\n", summe, alle.size(),
              static_cast<double>(summe) / static_cast<double>(alle.size()));
  std::printf("# %s\n", wie);
  std::printf("# Jede Zeile: die Bewertungen bisher (gut, richtig je Zeile, durch Punkte getrennt;\n"
              "# \"-\" vor dem ersten Zug) und der Tipp an dieser Stelle.\n");
  std::printf("- %s\n", tafel.text(erster).c_str());
  for (const auto& [pfad, tipp] : zeilen)
    std::printf("%s %s\n", pfad.c_str(), tipp.c_str());
}

// "0123-10_1456-20": the guesses and answers from the start. None if it is not one.
std::optional<std::vector<Zug>> stelleVon(const Codetafel& tafel, const std::string& text)
{
  std::vector<Zug> pfad;
  const auto ziffern = static_cast<std::size_t>(tafel.aufbau().ziffern);
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t ende = std::min(text.find('_', p), text.size());
    const std::string schritt = text.substr(p, ende - p);
    p = ende + 1;
    if (schritt.size() != ziffern + 3 || schritt[ziffern] != '-')
      return std::nullopt;
    kf::Ziffern z{};
    for (std::size_t i = 0; i < ziffern; ++i) {
      if (schritt[i] < '0' || schritt[i] > '9')
        return std::nullopt;
      z[i] = static_cast<std::uint32_t>(schritt[i] - '0');
    }
    const auto tipp = tafel.index(z);
    std::optional<unsigned> antwort;
    for (unsigned a = 0; a < tafel.antworten(); ++a)
      if (tafel.schritt(a) == schritt.substr(ziffern + 1))
        antwort = a;
    if (!tipp || !antwort)
      return std::nullopt;
    pfad.push_back({*tipp, static_cast<std::uint8_t>(*antwort)});
  }
  if (pfad.empty())
    return std::nullopt;
  return pfad;
}

int benutzung()
{
  std::fprintf(stderr,
               "Aufruf: knobelfux_optimum <ziffern> <ohne|doppelt> beweis [optionen]\n"
               "        knobelfux_optimum <ziffern> <ohne|doppelt> schmal <breite> <ab> [optionen]\n"
               "        knobelfux_optimum <ziffern> <ohne|doppelt> schranke <tiefe> [optionen]\n"
               "        knobelfux_optimum <ziffern> <ohne|doppelt> buch [optionen]\n"
               "Optionen: --datei <datei>  --threads <n>  --erster <code>  --nur <antworten,…>  --stelle <stelle>\n"
               "          --alle-tipps\n"
               "          --stuecke <tiefe> <ab>  --start <buchdatei>  --beweis <datei>  --belege-ab <n>\n");
  return 2;
}

std::optional<Aufruf> liesAufruf(int argc, char** argv)
{
  if (argc < 4)
    return std::nullopt;
  Aufruf a;
  for (int i = 1; i < argc; ++i)
    a.text += std::string(i > 1 ? " " : "") + argv[i];
  a.aufbau = {std::atoi(argv[1]), std::strcmp(argv[2], "doppelt") == 0};
  if (a.aufbau.ziffern < 1 || a.aufbau.ziffern > 4
      || (std::strcmp(argv[2], "doppelt") != 0 && std::strcmp(argv[2], "ohne") != 0)) {
    std::fprintf(stderr, "Nur 1 bis 4 Ziffern, ohne oder doppelt.\n");
    return std::nullopt;
  }
  a.art = argv[3];
  int i = 4;
  // The next argument as a number; false if there is none or it is not one.
  const auto zahl = [&](std::size_t& aus) {
    if (i >= argc)
      return false;
    char* ende = nullptr;
    aus = std::strtoull(argv[i], &ende, 10);
    return *ende == '\0' && ende != argv[i++];
  };
  if (a.art == "schmal") {
    if (!zahl(a.breite) || !zahl(a.ab) || a.breite == 0)
      return std::nullopt;
  } else if (a.art == "schranke") {
    if (!zahl(a.tiefe) || a.tiefe < 1)
      return std::nullopt;
  } else if (a.art != "beweis" && a.art != "buch") {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> datei, beweisDatei;
  while (i < argc) {
    const std::string o = argv[i++];
    const bool mitWert = i < argc;
    if (o == "--datei" && mitWert) {
      datei = argv[i++];
    } else if (o == "--beweis" && mitWert) {
      beweisDatei = argv[i++];
    } else if (o == "--threads" && mitWert) {
      std::size_t t = 0;
      if (!zahl(t) || t == 0)
        return std::nullopt;
      a.threads = static_cast<unsigned>(t);
    } else if (o == "--start" && mitWert) {
      a.start = argv[i++];
    } else if (o == "--erster" && mitWert) {
      a.erster = argv[i++];
    } else if (o == "--nur" && mitWert) {
      const std::string liste = argv[i++];
      for (std::size_t p = 0; p < liste.size(); p += 3)
        a.nur.insert(liste.substr(p, 2));
    } else if (o == "--stelle" && mitWert) {
      a.stelle = argv[i++];
    } else if (o == "--alle-tipps") {
      if (a.aufbau.doppelt) {
        std::fprintf(stderr, "--alle-tipps gilt nur ohne doppelte Ziffern: mit ihnen ist jeder Code schon ein Tipp.\n");
        return std::nullopt;
      }
      a.alleTipps = true;
    } else if (o == "--belege-ab") {
      if (!zahl(a.belegeAb))
        return std::nullopt;
    } else if (o == "--stuecke") {
      if (!zahl(a.stueckTiefe) || !zahl(a.stueckAb))
        return std::nullopt;
    } else {
      std::fprintf(stderr, "Unbekannte Option %s\n", o.c_str());
      return std::nullopt;
    }
  }
  const std::string stamm = "build/optimum/" + std::to_string(a.aufbau.ziffern) + (a.aufbau.doppelt ? "-doppelt" : "-ohne")
                            + (a.alleTipps ? "-alle-tipps" : "");
  a.beweisDatei = beweisDatei.value_or(stamm + ".txt");
  a.datei = datei.value_or(a.art == "schmal"      ? schmalDatei(a.beweisDatei)
                           : a.art == "schranke" ? std::filesystem::path(stamm + "-schranke.txt")
                                                 : a.beweisDatei);
  // Below a single point, the points one guess further down become pieces too.
  if (a.stelle)
    a.stueckTiefe = std::max<std::size_t>(a.stueckTiefe, static_cast<std::size_t>(std::count(a.stelle->begin(), a.stelle->end(), '_')) + 2);
  return a;
}

}  // namespace

int main(int argc, char** argv)
{
  const auto aufruf = liesAufruf(argc, argv);
  if (!aufruf)
    return benutzung();
  std::signal(SIGINT, halt);
  std::signal(SIGTERM, halt);
  const Codetafel tafel(aufruf->alleTipps ? kf::Aufbau{aufruf->aufbau.ziffern, true} : aufruf->aufbau);
  Lauf lauf(*aufruf, tafel);

  std::vector<Index> ersteTipps;
  if (aufruf->erster) {
    kf::Ziffern z{};
    for (std::size_t i = 0; i < aufruf->erster->size() && i < z.size(); ++i)
      z[i] = static_cast<std::uint32_t>((*aufruf->erster)[i] - '0');
    const auto index = aufruf->erster->size() == static_cast<std::size_t>(tafel.aufbau().ziffern)
                           ? tafel.index(z)
                           : std::nullopt;
    if (!index) {
      std::fprintf(stderr, "Der erste Tipp %s passt nicht zum Aufbau.\n", aufruf->erster->c_str());
      return 2;
    }
    ersteTipps.push_back(*index);
  } else if (aufruf->art == "schranke") {
    // One first guess per class: all others are the same after renaming digits.
    const auto klasse = klassen(tafel, {});
    for (std::size_t c = 0; c < tafel.groesse(); ++c)
      if (klasse.empty() || klasse[c] == c)
        ersteTipps.push_back(static_cast<Index>(c));
  } else {
    ersteTipps.push_back(*tafel.index(kf::Vorrat::von(tafel.aufbau()).ersterTipp()));
  }
  std::fprintf(stderr, "%s\n", fortsetzen(*aufruf).c_str());

  if (aufruf->stelle && aufruf->art == "beweis") {
    const auto pfad = stelleVon(tafel, *aufruf->stelle);
    if (!pfad) {
      std::fprintf(stderr, "Die Stelle %s ist keine (Form: 0123-10_1456-20).\n", aufruf->stelle->c_str());
      return 2;
    }
    const Menge m = filtere(tafel, lauf.alle(), *pfad);
    // The best tree any search found here bounds the search from above.
    std::optional<int> start;
    for (const auto& d : {aufruf->beweisDatei, schmalDatei(aufruf->beweisDatei)})
      for (const Stueck& s : Ablage(d, tafel, aufruf->alleTipps).lies().stuecke)
        if (s.pfad == *pfad && s.exakt && s.geheimzahlen == m.size() && (!start || s.wert < *start))
          start = s.wert;
    try {
      const Stueck s = lauf.loeseTeil(*pfad, m, start);
      std::printf("%s: %zu Geheimzahlen, %s %d\n", aufruf->stelle->c_str(), m.size(), s.exakt ? "genau" : "mindestens",
                  s.wert);
    } catch (const Suche::Angehalten&) {
    }
  } else if (aufruf->art == "schranke") {
    // The least any first guess needs; the proved bound is the smallest of them.
    int kleinste = kUnendlich;
    for (const Index erster : ersteTipps) {
      const auto teile = lauf.teileNach(erster, false);
      if (!teile)
        break;
      int summe = static_cast<int>(lauf.alle().size());
      bool alle = true;
      for (const auto& [a, s] : *teile) {
        summe += s.wert;
        alle = alle && s.exakt;
      }
      std::fprintf(stderr, "Erster Tipp %s: %s %d Züge, Mittel %.4f\n", tafel.text(erster).c_str(),
                   alle ? "genau" : "mindestens", summe, summe / static_cast<double>(lauf.alle().size()));
      kleinste = std::min(kleinste, summe);
    }
    if (!angehalten)
      std::printf("Untere Schranke über alle ersten Tipps: %d Züge, Mittel %.4f\n", kleinste,
                  kleinste / static_cast<double>(lauf.alle().size()));
  } else {
    // The book: the best tree known for every part, whichever search found it.
    const Index erster = ersteTipps.front();
    const bool gesucht = aufruf->art == "buch" || lauf.teileNach(erster, true).has_value();
    const auto teile = lauf.besteTeile(erster);
    const auto t = kf::optimum::teile(tafel, lauf.alle(), erster);
    std::string wie;
    std::size_t fehlen = 0;
    for (unsigned a = 0; a < t.size(); ++a) {
      if (a == tafel.sieg() || t[a].empty())
        continue;
      const auto it = teile.find(a);
      if (it == teile.end()) {
        ++fehlen;
        continue;
      }
      if (it->second.zusammengesetzt)
        wie += " " + tafel.schritt(a) + " (zweiter Tipp " + tafel.text(*it->second.zusammengesetzt)
               + ", darunter die besten gefundenen Bäume)";
      else if (it->second.schmal)
        wie += " " + tafel.schritt(a) + " (Breite " + std::to_string(it->second.breite) + " ab "
               + std::to_string(it->second.ab) + ")";
    }
    wie = wie.empty() ? (tafel.aufbau().doppelt || aufruf->alleTipps
                             ? std::string("Bewiesen: die wenigsten Züge nach diesem ersten Tipp, mit jedem Code als Tipp an jeder Stelle.")
                             : std::string("Bewiesen: die wenigsten Züge, mit jedem Code als Tipp an jeder Stelle (jeder erste Tipp ist bis auf Umbenennen der Ziffern derselbe)."))
                      : "Jeder Code als Tipp an jeder Stelle, nur in diesen Teilen eine schmalere Suche:" + wie + ".";
    if (gesucht && fehlen == 0)
      schreibeBuch(tafel, *aufruf, erster, lauf.alle(), teile, lauf.sekundenInsgesamt(teile), wie.c_str());
    else if (gesucht)
      std::fprintf(stderr, "Noch %zu Teile ohne Baum: kein Buch.\n", fehlen);
  }
  const double rechenzeit = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  std::fprintf(stderr, "%s nach %s (Rechenzeit %s).\n%s\n", angehalten ? "Angehalten" : "Fertig",
               dauer(lauf.sekunden()).c_str(), dauer(rechenzeit).c_str(), fortsetzen(*aufruf).c_str());
  return angehalten ? 1 : 0;
}
