// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_ablage.h: the results of the search, one text file per search with one line per
// result, appended as soon as it is found – so a search can stop at any moment and go on
// later, on this machine or another, and `git diff` shows what a run added.
//
// The file reads
//
//   # any comment
//   aufbau 4 ohne                        the setup ("aufbau 4 ohne alle-tipps": secrets
//                                        without repeats, every code a guess)
//   stueck 0123-10_1456-02 123 exakt 612 sekunden 314 baum -/1789/612 00/4526/40 … pruef 9f0c…
//   beleg 0123-10_1456-02 612 teilung 1789 2345 … pruef …
//
// Every line ends in "pruef" and the FNV-1a hash (64 bits, 16 hex digits) of the text
// before it; a line whose hash does not match is passed over with a message (a run
// stopped while it wrote).
//
// A point of the game is named by its guesses from the start with their answers
// (0123-10_1456-02: 0123 got 1 gut 0 richtig, then 1456 got 0 gut 2 richtig; "-" is the
// start).
//
// stueck: a piece – the point, how many secrets are left there, and "exakt <wert>" (the
// optimum over every code as a guess at every point below, with its best tree; with
// "schmal <breite> <ab>" only the best a narrower search found, an upper bound) or
// "mindestens <wert>" (a proved lower bound). "sekunden" is the search time spent on it.
// The tree has one node per point with three or more secrets: the answers since the
// piece's own point (gut and richtig digit, dots between; "-" for the point itself), the
// guess there and its value.
//
// beleg: why the secrets left at a point need at least <wert> guesses, by one of two rules
// that a checker can verify on its own (tools/pruefer.cpp):
//   paare    <wert> is at most 2n and no secret of the point, played as the guess, splits
//            the others into singles (so 2n − 1 cannot be reached);
//   teilung  every code played at the point needs at least <wert>: its secrets count once
//            each, and every part of its split needs the counting bound of its size or
//            the value of a beleg line for the same secrets, whichever is more. The codes
//            listed are those whose parts have beleg lines; any other code whose counting
//            bounds fall short is, after a swap of places and a renaming of digits that
//            leaves every guess on the way as it is, one of those.
// A beleg line comes after the lines it builds on, so a run stopped half way leaves no
// line whose reasons are missing.
//
// Values count, for every secret left, all guesses it needs from this point on, the hit
// included. When a point has several lines, the best counts (exact before a bound, then
// the lower exact value or the higher bound).
#pragma once

#include "optimum_suche.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kf::optimum {

struct Baumknoten {
  std::vector<std::uint8_t> antworten;  // below the piece's own point
  Index tipp = 0;
  int wert = 0;
};

struct Stueck {
  std::vector<Zug> pfad;
  std::size_t geheimzahlen = 0;
  int wert = 0;
  bool exakt = false;
  bool schmal = false;  // from a narrower search: exakt is only an upper bound
  std::size_t breite = 0;  // … with this width above this many secrets
  std::size_t ab = 0;
  double sekunden = 0;
  std::vector<Baumknoten> baum;
  // Not written: for a tree put together from the pieces below it, the second guess
  // (the book's header says so).
  std::optional<Index> zusammengesetzt;
};

// A lower bound with the rule that proves it (see above).
struct Beleg {
  enum class Regel { paare, teilung };
  std::vector<Zug> pfad;
  int wert = 0;
  Regel regel = Regel::teilung;
  std::vector<Index> tipps;  // teilung: the codes whose parts have lines of their own
};

// The FNV-1a hash of a line's text, as its "pruef" field has it.
std::uint64_t pruefsumme(std::string_view text);

class Ablage {
public:
  // alleTipps: the secrets are those without repeats, every code (of `tafel`, with
  // repeats) a guess; the file's header says so.
  Ablage(std::filesystem::path datei, const Codetafel& tafel, bool alleTipps = false);

  struct Inhalt {
    std::vector<Stueck> stuecke;
    std::vector<Beleg> belege;
  };
  // Every line of the file, in order; a line that does not read (or is of another setup)
  // is reported on stderr and left out. No file: nothing.
  Inhalt lies() const;
  // Appends one line, whole (flushed before it returns); writes the header first if the
  // file is new.
  void schreibe(const Stueck& stueck) const;
  void schreibe(const Beleg& beleg) const;

  std::string name(const std::vector<Zug>& pfad) const;
  // The key of a piece among others: its point's name, for a narrower search's piece
  // followed by "_schmal-<breite>-<ab>" (so that searches of other widths keep theirs).
  std::string schluessel(const Stueck& stueck) const;
  // The point named by name(), none if it is not one.
  std::optional<std::vector<Zug>> pfadVon(std::string_view text) const;
  const std::filesystem::path& datei() const { return datei_; }

private:
  void haenge(const std::string& zeile) const;
  std::string zeileVon(const Stueck& stueck) const;

  std::filesystem::path datei_;
  const Codetafel& tafel_;
  bool alleTipps_;
};

// The best tree below the point `m` (reached by `pfad`): one node per point with at least
// three secrets. Uses what the search knows and works out what it has forgotten.
std::vector<Baumknoten> baumVon(Suche& suche, const Menge& m, const std::vector<Zug>& pfad);

// Checks a tree against the secrets m: every value is the guesses its point's secrets need
// when the tree is played. Returns the value at the top, or none with the reason in fehler.
std::optional<int> pruefeBaum(const Codetafel& tafel, const Menge& m, const std::vector<Baumknoten>& baum,
                              std::string& fehler);

}  // namespace kf::optimum
