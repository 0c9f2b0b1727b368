// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_lauf.h: one run of knobelfux_optimum – its call, the pieces it reads and writes,
// and the parts after the first guess it searches.
#pragma once

#include "optimum_ablage.h"
#include "optimum_beleg.h"
#include "optimum_suche.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kf::optimum {

// Set on Ctrl+C: the search stops, what it found so far stays written.
extern std::atomic<bool> angehalten;

// What the tool was asked to do.
struct Aufruf {
  Aufbau aufbau;
  std::string art;  // beweis, schmal, schranke, buch
  std::size_t breite = 0;
  std::size_t ab = 0;
  std::size_t tiefe = 0;
  std::filesystem::path datei;        // where this search writes its results
  std::filesystem::path beweisDatei;  // where the full search keeps its pieces
  unsigned threads = 1;
  std::optional<std::string> erster;
  std::optional<std::string> start;  // a book file for the start values
  std::set<std::string> nur;
  std::optional<std::string> stelle;  // beweis only at this point, named like its piece
  std::size_t stueckTiefe = 2;
  std::size_t stueckAb = 40;
  // Nonzero: points with at least this many secrets get beleg lines (smaller ones a
  // checker works out on its own). Off by default: for four digits the lines of every
  // point a search needs run into the millions (see docs/beweis.md).
  std::size_t belegeAb = 0;
  // Secrets without repeats, but every code a guess, those with repeats too (as players
  // may type them): searched on the table of the setup with repeats.
  bool alleTipps = false;
  std::string text;
};

// The file of a narrower search beside the full search's (4-ohne.txt: 4-ohne-schmal.txt).
std::filesystem::path schmalDatei(const std::filesystem::path& beweis);

using Uhr = std::chrono::steady_clock;
double sekundenSeit(Uhr::time_point t);
// "2 h 05 min", "3 min 07 s", "12 s".
std::string dauer(double sekunden);

class Lauf {
public:
  Lauf(const Aufruf& aufruf, const Codetafel& tafel);

  Suche::Optionen optionen() const;

  // Searches one part after the first guess to the end (or to a lower bound for
  // schranke). Returns its piece.
  Stueck loeseTeil(const std::vector<Zug>& pfad, const Menge& m, std::optional<int> start);

  void schreibe(const Stueck& s);

  // Writes the beleg lines for a part's value (what the search proved there), unless the
  // file has them already.
  void belege(Suche& suche, const std::vector<Zug>& pfad, const Menge& m, int wert);

  // A piece this search may build on: the full search's, or one of the same width.
  bool eigenes(const Stueck& s) const
  {
    return !s.schmal || (aufruf_.art == "schmal" && s.breite == aufruf_.breite && s.ab == aufruf_.ab);
  }

  // The best tree known for each part after the first guess, whatever search found it.
  std::map<unsigned, Stueck> besteTeile(Index erster) const;

  // A tree for the point `pfad` (secrets m) whose own search has not ended: its guess one
  // for which every part has a tree in the pieces (or is small enough to be solved here),
  // the best of those guesses. Only an upper bound: other guesses were not all ruled out.
  std::optional<Stueck> ausTeilen(const std::vector<Zug>& pfad, const Menge& m) const;

  // All parts after the first guess `erster`, on the threads. None if stopped.
  std::optional<std::map<unsigned, Stueck>> teileNach(Index erster, bool mitStartwert);

  const Menge& alle() const { return alle_; }
  double sekunden() const { return sekundenSeit(beginn_); }
  // Search time over all runs, as the part's pieces record it.
  double sekundenInsgesamt(const std::map<unsigned, Stueck>& teile) const
  {
    double s = 0;
    for (const auto& [a, t] : teile)
      s += t.sekunden;
    return s;
  }

private:
  const Aufruf& aufruf_;
  const Codetafel& tafel_;
  Ablage ablage_;
  Menge alle_;
  std::map<std::string, Stueck> stuecke_;
  Belegte belegt_;  // the sets with beleg lines in this search's file
  std::mutex schutz_;
  Uhr::time_point beginn_;
};

}  // namespace kf::optimum
