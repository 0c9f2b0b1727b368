// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_lauf.cpp: one run of knobelfux_optimum.
#include "optimum_lauf.h"

#include "eroeffnung.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <thread>

namespace kf::optimum {

// Shared by all threads. The searches get its address through optionen(), and the workers of
// teileNach() test it before they take another part.
std::atomic<bool> angehalten{false};

double sekundenSeit(Uhr::time_point t)
{
  return std::chrono::duration<double>(Uhr::now() - t).count();
}

// Rounds before it picks the unit, so 59.6 seconds read "1 min 00 s" and not "60 s". From an hour
// on the seconds are dropped: 3725 gives "1 h 02 min".
std::string dauer(double sekunden)
{
  const auto s = static_cast<long long>(sekunden + 0.5);
  char puffer[64];
  if (s >= 3600)
    std::snprintf(puffer, sizeof puffer, "%lld h %02lld min", s / 3600, s / 60 % 60);
  else if (s >= 60)
    std::snprintf(puffer, sizeof puffer, "%lld min %02lld s", s / 60, s % 60);
  else
    std::snprintf(puffer, sizeof puffer, "%lld s", s);
  return puffer;
}

// Puts "-schmal" before the extension: beweis.txt becomes beweis-schmal.txt in the same directory.
std::filesystem::path schmalDatei(const std::filesystem::path& beweis)
{
  std::filesystem::path d = beweis;
  return d.replace_extension().string() + "-schmal" + beweis.extension().string();
}

namespace {

// The book is asked with digits and ratings, while the search works with the numbers of the table,
// so the path is translated here.
std::vector<kf::Rateversuch> zeilenVon(const Codetafel& tafel, std::span<const Zug> pfad)
{
  std::vector<kf::Rateversuch> zeilen;
  for (const Zug& z : pfad)
    zeilen.push_back({tafel.ziffern(z.tipp), tafel.bewertung(z.antwort)});
  return zeilen;
}

// What the built-in book reaches at this point: its guesses while more than ten secrets
// remain, the exact end below. None if the book does not cover the point.
std::optional<int> buchwert(Suche& suche, const kf::Eroeffnungsbuch& buch, const Menge& m, std::vector<Zug>& pfad)
{
  if (m.size() <= kf::kBuchAbGeheimzahlen)
    return suche.bester(m, pfad).wert;
  const auto z = buch.tipp(zeilenVon(suche.tafel(), pfad));
  if (!z)
    return std::nullopt;
  const auto tipp = suche.tafel().index(*z);
  if (!tipp)
    return std::nullopt;
  const auto t = teile(suche.tafel(), m, *tipp);
  // The same sum as in pruefeBaum(): one guess for each secret here, then what every part needs.
  int summe = static_cast<int>(m.size());
  for (unsigned a = 0; a < t.size(); ++a) {
    if (a == suche.tafel().sieg() || t[a].empty())
      continue;
    pfad.push_back({*tipp, static_cast<std::uint8_t>(a)});
    const auto w = buchwert(suche, buch, t[a], pfad);
    // Taken off before the result is looked at, so the caller's path is whole again even when a
    // part below is not covered.
    pfad.pop_back();
    if (!w)
      return std::nullopt;
    summe += *w;
  }
  return summe;
}

// Teaches the search what a piece found: its value, and for an exact one the value and
// guess of every point of its tree.
void lerne(Suche& suche, const Menge& m, const Stueck& s)
{
  // A bound, or an exact value without a tree, says something about m alone. Without a tree m[0]
  // stands in as the guess, so m must not be empty.
  if (!s.exakt || s.baum.empty()) {
    suche.merke(m, {s.wert, s.exakt, s.baum.empty() ? m[0] : s.baum.front().tipp});
    return;
  }
  std::map<std::vector<std::uint8_t>, const Baumknoten*> knoten;
  for (const Baumknoten& k : s.baum)
    knoten.emplace(k.antworten, &k);
  std::vector<std::uint8_t> antworten;
  const auto geh = [&](const auto& selbst, const Menge& hier) -> void {
    const auto it = knoten.find(antworten);
    // Ends at sets too small for a node and wherever the tree has none, so only points with a
    // stated value are taught.
    if (hier.size() < 3 || it == knoten.end())
      return;
    suche.merke(hier, {it->second->wert, true, it->second->tipp});
    const auto t = teile(suche.tafel(), hier, it->second->tipp);
    for (unsigned a = 0; a < t.size(); ++a) {
      if (a == suche.tafel().sieg())
        continue;
      antworten.push_back(static_cast<std::uint8_t>(a));
      selbst(selbst, t[a]);
      antworten.pop_back();
    }
  };
  geh(geh, m);
}

}  // namespace

// Gathers what earlier runs left: it builds the set of secrets, reads the files that suit the kind
// of run, and keeps the best piece for each key. ablage_ stays tied to aufruf.datei, so new lines
// go there even when other files are read.
Lauf::Lauf(const Aufruf& aufruf, const Codetafel& tafel)
    : aufruf_(aufruf), tafel_(tafel), ablage_(aufruf.datei, tafel, aufruf.alleTipps), beginn_(Uhr::now())
{
  // With every code a guess, the secrets are still only the codes of the setup without repeats.
  const Vorrat& geheim = Vorrat::von(aufruf.aufbau);
  for (std::size_t c = 0; c < tafel.groesse(); ++c)
    if (!aufruf.alleTipps || geheim.index(tafel.ziffern(static_cast<Index>(c))))
      alle_.push_back(static_cast<Index>(c));
  // A narrower search and the bounds also take what the full one found (its trees are
  // real, its bounds hold for any tree); the full one never takes a narrower one's.
  std::vector<std::filesystem::path> dateien{aufruf.datei};
  // The full proof's file is read first; a piece from the run's own file then takes a place under
  // the same key only if it is better.
  if ((aufruf.art == "schmal" || aufruf.art == "schranke") && aufruf.beweisDatei != aufruf.datei)
    dateien.insert(dateien.begin(), aufruf.beweisDatei);
  if (aufruf.art == "buch")
    dateien = {aufruf.beweisDatei, schmalDatei(aufruf.beweisDatei)};
  for (const auto& d : dateien) {
    const std::size_t vorher = stuecke_.size();
    Ablage::Inhalt inhalt = Ablage(d, tafel, aufruf.alleTipps).lies();
    for (Stueck& s : inhalt.stuecke) {
      // A narrower search's pieces help only one of the same width; of the parts after the
      // first guess every real tree counts, whatever found it.
      if (s.schmal && (aufruf.art != "buch" && (aufruf.art != "schmal"
                       || (s.pfad.size() > 1 && (s.breite != aufruf.breite || s.ab != aufruf.ab)))))
        continue;
      // The secrets are worked out afresh from the path. A count other than the one in the line
      // means the piece belongs to other secrets, and its value would be wrong here.
      const Menge m = filtere(tafel, alle_, s.pfad);
      if (m.size() != s.geheimzahlen) {
        std::fprintf(stderr, "%s passt nicht zu seinen Geheimzahlen: übergangen\n", ablage_.name(s.pfad).c_str());
        continue;
      }
      // An exact value counts only after its tree has been played through against the secrets and
      // gives the same sum.
      if (s.exakt) {
        std::string fehler;
        const auto wert = pruefeBaum(tafel, m, s.baum, fehler);
        if (!wert || *wert != s.wert) {
          std::fprintf(stderr, "%s: der Baum stimmt nicht (%s): übergangen\n", ablage_.name(s.pfad).c_str(),
                       fehler.c_str());
          continue;
        }
      }
      const std::string name = ablage_.schluessel(s);
      const auto it = stuecke_.find(name);
      // An exact value takes the place of a bound, or of a higher exact value; between two bounds
      // the higher one wins. An equal piece changes nothing but the time.
      const bool besser = it == stuecke_.end() || (s.exakt && !it->second.exakt)
                          || (s.exakt && s.wert < it->second.wert) || (!it->second.exakt && s.wert > it->second.wert);
      if (besser) {
        // The time spent counts over every run.
        const double sekunden = it == stuecke_.end() ? 0 : it->second.sekunden;
        stuecke_[name] = std::move(s);
        // The larger time is kept, not the sum, because each line already carries the total with
        // the time of earlier runs in it.
        stuecke_[name].sekunden = std::max(stuecke_[name].sekunden, sekunden);
      } else {
        it->second.sekunden = std::max(it->second.sekunden, s.sekunden);
      }
    }
    if (aufruf.art != "buch")
      for (const Beleg& b : inhalt.belege) {
        // Keyed by the set of secrets and not by the path, so two ways to the same secrets share
        // one bound.
        int& w = belegt_[filtere(tafel, alle_, b.pfad)];
        w = std::max(w, b.wert);
      }
    // The first number counts the keys new to stuecke_, so a piece that replaced another one is
    // not in it.
    std::fprintf(stderr, "%zu Stücke und %zu Belege in %s gelesen\n", stuecke_.size() - vorher,
                 inhalt.belege.size(), d.c_str());
  }
}

// Works on a copy of the known bounds and holds the lock only to copy, to write a line and to
// merge at the end. The long searches between run without it, so other threads can go on writing
// their results.
void Lauf::belege(Suche& suche, const std::vector<Zug>& pfad, const Menge& m, int wert)
{
  if (aufruf_.belegeAb == 0)
    return;
  Belegte bekannt;
  {
    const std::lock_guard sperre(schutz_);
    if (const auto it = belegt_.find(m); it != belegt_.end() && it->second >= wert)
      return;
    bekannt = belegt_;
  }
  const auto beginn = Uhr::now();
  // Empty reports take the place of those set in loeseTeil(), so the searches made for the proof
  // do not write pieces of their own.
  suche.melde({});
  Belegen belegen(suche, [&](const Beleg& b) {
    const std::lock_guard sperre(schutz_);
    ablage_.schreibe(b);
  }, aufruf_.belegeAb, std::move(bekannt));
  try {
    belegen.belege(m, pfad, wert);
  } catch (const Belegen::Unbelegt& u) {
    std::fprintf(stderr, "  %s: die Schranke %d ist nicht zu belegen: ein Fehler der Suche\n",
                 ablage_.name(u.pfad).c_str(), u.wert);
    // Passed on, since a bound without reasons must not count as proved. The workers in
    // teileNach() catch only Angehalten, so on one of their threads this ends the program.
    throw;
  }
  const std::lock_guard sperre(schutz_);
  // Other threads may have added bounds since the copy was made, so the two are merged by the
  // larger value and not replaced.
  for (const auto& [menge, w] : belegen.bekannt()) {
    int& x = belegt_[menge];
    x = std::max(x, w);
  }
  std::fprintf(stderr, "  %s: %d belegt, %zu Zeilen (%s)\n", ablage_.name(pfad).c_str(), wert, belegen.geschrieben(),
               dauer(sekundenSeit(beginn)).c_str());
}

Suche::Optionen Lauf::optionen() const
{
  Suche::Optionen o;
  if (aufruf_.art == "schmal") {
    o.breite = aufruf_.breite;
    // The width limit does not apply below a set size equal to the number of possible answers,
    // even if the call asked for less.
    o.breiteAb = std::max<std::size_t>(aufruf_.ab, tafel_.antworten());
  }
  if (aufruf_.art == "schranke")
    o.grenze = aufruf_.tiefe;
  o.anhalten = &angehalten;
  return o;
}

// Searches one part after the first guess to the end (or to a lower bound for
// schranke). Returns its piece.
Stueck Lauf::loeseTeil(const std::vector<Zug>& pfad, const Menge& m, std::optional<int> start)
{
  // The work goes in steps: look for a finished piece, teach the search what is known below this
  // point, search, write the reasons for the bound, and hand back the piece. Each step that reads
  // stuecke_ or writes takes the lock for itself alone.
  const std::string name = ablage_.name(pfad);
  double vorher = 0;
  std::optional<Stueck> fertig;
  {
    const std::lock_guard sperre(schutz_);
    for (const auto& [datei, s] : stuecke_) {
      // Only pieces that eigenes() accepts count here, so a result this kind of run may not use
      // does not end the work early.
      if (s.pfad != pfad || !eigenes(s))
        continue;
      if (s.exakt)
        fertig = s;
      // The time of earlier runs, to which this run's time is added in each piece for this point.
      vorher = s.sekunden;
    }
  }
  Suche suche(tafel_, optionen());
  if (fertig) {
    // Found before: its beleg lines may still be missing (a run stopped while it wrote them).
    if (aufruf_.art != "schmal" && aufruf_.belegeAb != 0) {
      {
        const std::lock_guard sperre(schutz_);
        // Takes every piece at this point or below it. As m is already filtered by pfad, only the
        // steps after it are applied: for a piece three guesses deep and a part one guess deep,
        // the last two.
        for (const auto& [datei, s] : stuecke_)
          if (eigenes(s) && s.pfad.size() >= pfad.size() && std::equal(pfad.begin(), pfad.end(), s.pfad.begin()))
            lerne(suche, filtere(tafel_, m, std::span(s.pfad).subspan(pfad.size())), s);
      }
      belege(suche, pfad, m, fertig->wert);
    }
    return *fertig;
  }
  {
    const std::lock_guard sperre(schutz_);
    // This is how a stopped search goes on: the points it had settled are known before it starts,
    // and their trees with them.
    for (const auto& [datei, s] : stuecke_)
      if (eigenes(s) && s.pfad.size() >= pfad.size() && std::equal(pfad.begin(), pfad.end(), s.pfad.begin()))
        lerne(suche, filtere(tafel_, m, std::span(s.pfad).subspan(pfad.size())), s);
  }
  const auto beginn = Uhr::now();
  auto zuletzt = beginn;
  suche.melde({aufruf_.stueckTiefe, aufruf_.stueckAb,
               [&](std::span<const Zug> p, const Menge& menge, int wert, bool exakt) {
                 Stueck s;
                 s.pfad.assign(p.begin(), p.end());
                 s.geheimzahlen = menge.size();
                 s.wert = wert;
                 s.exakt = exakt;
                 s.schmal = aufruf_.art == "schmal";
                 s.breite = aufruf_.breite;
                 s.ab = aufruf_.ab;
                 if (exakt)
                   s.baum = baumVon(suche, menge, s.pfad);
                 // The search reports full paths from the start, so equal length means the part's
                 // own point, and only that piece carries the time.
                 const bool oben = s.pfad.size() == pfad.size();
                 if (oben)
                   s.sekunden = vorher + sekundenSeit(beginn);
                 schreibe(s);
                 // Now and then the time spent so far, on the part's own piece.
                 if (!oben && sekundenSeit(zuletzt) > 600) {
                   // At most once in ten minutes, so a long part that gets stopped does not lose
                   // count of its time.
                   zuletzt = Uhr::now();
                   const auto w = suche.weiss(m);
                   Stueck t;
                   t.pfad = pfad;
                   t.geheimzahlen = m.size();
                   // Written as a bound, as exakt stays false. A bound the search knows is used if
                   // there is one; if there is none, or the value is exact, the counting bound
                   // stands in.
                   t.wert = std::max(w && !w->exakt ? w->wert : 0, suche.untere(m.size()));
                   t.schmal = s.schmal;
                   t.breite = s.breite;
                   t.ab = s.ab;
                   t.sekunden = vorher + sekundenSeit(beginn);
                   schreibe(t);
                 }
               },
               [&](Index tipp, std::size_t nummer, std::size_t von, int wert, bool besser, int beste) {
                 // The reported values leave out the guess at this point, so one per secret is
                 // added to make them comparable with the values of the pieces. The lock keeps
                 // lines of several threads from mixing.
                 const std::lock_guard sperre(schutz_);
                 std::fprintf(stderr, "  %s: %s (%zu. von bis zu %zu) braucht %s %d, das beste bisher %d (%s)\n",
                              name.c_str(), tafel_.text(tipp).c_str(), nummer, von,
                              besser ? "genau" : "mindestens", wert + static_cast<int>(m.size()),
                              beste + static_cast<int>(m.size()), dauer(sekundenSeit(beginn)).c_str());
               }});
  // One above the start value, so that a result just as good as the book's can still be found as
  // exact: for a book that needs 612 the limit is 613.
  int ober = start ? *start + 1 : kUnendlich;
  Suche::Wissen w = suche.loeseGenau(m, pfad, ober);
  // Everything below the limit was ruled out, so the search runs again without one. For schranke
  // the bound is itself the result and no second run is made.
  if (!w.exakt && w.wert >= ober && aufruf_.art != "schranke") {
    std::fprintf(stderr, "  %s: nicht unter dem Startwert %d, weiter ohne Grenze\n", name.c_str(), ober);
    w = suche.loeseGenau(m, pfad, kUnendlich);
  }
  // Taken before belege(), whose searches use the same object and would add to the counts.
  const Statistik st = suche.statistik();
  if (aufruf_.art != "schmal")
    belege(suche, pfad, m, w.wert);
  {
    const std::lock_guard sperre(schutz_);
    std::fprintf(stderr, "  %s: %zu Geheimzahlen, %s %d (%s; %llu Punkte, %.1f Mrd. Paare, %llu Kandidaten, %llu doppelt, %llu versucht)\n", name.c_str(),
                 m.size(), w.exakt ? "genau" : "mindestens", w.wert, dauer(sekundenSeit(beginn)).c_str(),
                 static_cast<unsigned long long>(st.knoten), static_cast<double>(st.paare) * 1e-9,
                 static_cast<unsigned long long>(st.kandidaten), static_cast<unsigned long long>(st.doppelt),
                 static_cast<unsigned long long>(st.versucht));
  }
  {
    const std::lock_guard sperre(schutz_);
    // If the search already reported this very result, it is in the file with its tree. Returning
    // that piece avoids a second line for it.
    for (const auto& [datei, s] : stuecke_)
      if (s.pfad == pfad && eigenes(s) && s.exakt == w.exakt && s.wert == w.wert)
        return s;
  }
  // A part too small for the pieces near the top: written all the same, for the book.
  Stueck s;
  s.pfad = pfad;
  s.geheimzahlen = m.size();
  s.wert = w.wert;
  s.exakt = w.exakt;
  s.schmal = aufruf_.art == "schmal";
  s.breite = aufruf_.breite;
  s.ab = aufruf_.ab;
  s.sekunden = vorher + sekundenSeit(beginn);
  if (w.exakt)
    s.baum = baumVon(suche, m, pfad);
  // With one or two secrets the value is fixed, and besteTeile() fills it in without a line.
  if (m.size() > 2)
    schreibe(s);
  return s;
}

// File and memory change under one lock, so lines from several threads stay whole and stuecke_
// matches what was written. It takes the lock itself, so it must be called without it.
void Lauf::schreibe(const Stueck& s)
{
  const std::lock_guard sperre(schutz_);
  ablage_.schreibe(s);
  const std::string name = ablage_.schluessel(s);
  const auto it = stuecke_.find(name);
  // A bound does not push out an exact piece. The progress lines from loeseTeil() are such bounds.
  if (it == stuecke_.end() || s.exakt || !it->second.exakt)
    stuecke_[name] = s;
}

// The best tree known for each part after the first guess, whatever search found it.
std::map<unsigned, Stueck> Lauf::besteTeile(Index erster) const
{
  std::map<unsigned, Stueck> beste;
  const auto t = teile(tafel_, alle_, erster);
  for (unsigned a = 0; a < t.size(); ++a) {
    if (a == tafel_.sieg() || t[a].empty())
      continue;
    const std::vector<Zug> pfad{{erster, static_cast<std::uint8_t>(a)}};
    // Compares the path and not the key, so pieces of every width compete with those of the full
    // search.
    for (const auto& [datei, s] : stuecke_)
      if (s.pfad == pfad && s.exakt && (beste.count(a) == 0 || s.wert < beste[a].wert))
        beste[a] = s;
    // The count is tested before beste[a] is read, since that access would insert an empty piece
    // with the value 0.
    if (auto zusammen = ausTeilen(pfad, t[a]); zusammen && (beste.count(a) == 0 || zusammen->wert < beste[a].wert))
      beste[a] = std::move(*zusammen);
    if (beste.count(a) == 0 && t[a].size() < aufruf_.stueckAb) {
      // Too small for a piece of its own: solved here, in a moment.
      Stueck klein;
      klein.pfad = pfad;
      klein.geheimzahlen = t[a].size();
      klein.exakt = true;
      if (t[a].size() <= 2) {
        klein.wert = t[a].size() == 1 ? 1 : 3;
      } else {
        Suche suche(tafel_, {});
        klein.wert = suche.bester(t[a], pfad).wert;
        klein.baum = baumVon(suche, t[a], pfad);
      }
      beste[a] = klein;
    }
  }
  // A larger part without any tree is missing from the map, so a caller must be ready for gaps.
  return beste;
}

// Builds a tree for this point from pieces one guess further down. Each second guess found there
// is tried, its parts are filled from the best pieces or from a small search, and the cheapest
// complete tree is kept.
std::optional<Stueck> Lauf::ausTeilen(const std::vector<Zug>& pfad, const Menge& m) const
{
  // The guesses at this point that some piece one guess further down followed.
  const auto darunter = [&](const Stueck& s) {
    return s.exakt && s.pfad.size() == pfad.size() + 1 && std::equal(pfad.begin(), pfad.end(), s.pfad.begin());
  };
  std::set<Index> tipps;
  for (const auto& [datei, s] : stuecke_)
    if (darunter(s))
      tipps.insert(s.pfad.back().tipp);
  if (tipps.empty())
    return std::nullopt;
  Suche klein(tafel_, {});
  std::optional<Stueck> beste;
  for (const Index tipp : tipps) {
    const auto t = teile(tafel_, m, tipp);
    Stueck s;
    s.pfad = pfad;
    s.geheimzahlen = m.size();
    s.wert = static_cast<int>(m.size());
    s.exakt = true;
    // The tree is real, but other second guesses were not ruled out, so its value is only an upper
    // bound.
    s.schmal = true;
    s.zusammengesetzt = tipp;
    // The root goes in first with a value of 0; the real sum is known only after the parts and is
    // filled in below.
    s.baum.push_back({{}, tipp, 0});
    bool vollstaendig = true;
    for (unsigned a = 0; a < t.size() && vollstaendig; ++a) {
      if (a == tafel_.sieg() || t[a].empty())
        continue;
      std::vector<Zug> weiter = pfad;
      weiter.push_back({tipp, static_cast<std::uint8_t>(a)});
      const Stueck* teil = nullptr;
      // Among the pieces for the same answer the one with the lowest value is taken, whichever
      // search it came from.
      for (const auto& [datei, u] : stuecke_)
        if (darunter(u) && u.pfad == weiter && (teil == nullptr || u.wert < teil->wert))
          teil = &u;
      std::vector<Baumknoten> baum;
      if (teil != nullptr) {
        s.wert += teil->wert;
        s.sekunden += teil->sekunden;
        baum = teil->baum;
      } else if (t[a].size() < 3) {
        s.wert += t[a].size() == 1 ? 1 : 3;
      } else if (t[a].size() < aufruf_.stueckAb) {
        s.wert += klein.bester(t[a], weiter).wert;
        baum = baumVon(klein, t[a], weiter);
      } else {
        // A part too large to solve here and without a piece leaves a gap, so this second guess is
        // given up.
        vollstaendig = false;
      }
      for (Baumknoten& k : baum) {
        // The nodes of a part count their answers from the part's own point. With the answer that
        // leads there put in front they count from pfad: under answer 10, "-" becomes "10" and
        // "00" becomes "10.00".
        k.antworten.insert(k.antworten.begin(), static_cast<std::uint8_t>(a));
        s.baum.push_back(std::move(k));
      }
    }
    s.baum.front().wert = s.wert;
    // Only a strictly lower value replaces the best, so on a tie the guess with the lower number
    // stays.
    if (vollstaendig && (!beste || s.wert < beste->wert))
      beste = std::move(s);
  }
  if (beste) {
    std::string fehler;
    // The tree was put together from several sources, so it is played through once as a whole
    // before anyone uses its value.
    const auto wert = pruefeBaum(tafel_, m, beste->baum, fehler);
    if (!wert || *wert != beste->wert) {
      std::fprintf(stderr, "%s: der zusammengesetzte Baum stimmt nicht (%s)\n", ablage_.name(pfad).c_str(),
                   fehler.c_str());
      return std::nullopt;
    }
  }
  return beste;
}

// All parts after the first guess `erster`, on the threads. None if stopped.
std::optional<std::map<unsigned, Stueck>> Lauf::teileNach(Index erster, bool mitStartwert)
{
  const auto t = teile(tafel_, alle_, erster);
  std::vector<unsigned> offen;
  for (unsigned a = 0; a < t.size(); ++a)
    if (a != tafel_.sieg() && !t[a].empty()
        && (aufruf_.nur.empty() || aufruf_.nur.count(tafel_.schritt(a)) != 0))
      offen.push_back(a);
  // Largest parts first, so that a long one is not begun last while the other threads have nothing
  // left to do.
  std::sort(offen.begin(), offen.end(), [&](unsigned a, unsigned b) { return t[a].size() > t[b].size(); });

  // Where to start: a book's totals, part by part (the built-in one unless told).
  std::map<unsigned, int> startwerte;
  std::optional<kf::Eroeffnungsbuch> anderes;
  if (aufruf_.start) {
    std::ifstream ein(*aufruf_.start);
    std::stringstream text;
    text << ein.rdbuf();
    anderes = kf::Eroeffnungsbuch::lies(text.str(), tafel_.aufbau());
    if (!ein || !anderes)
      std::fprintf(stderr, "Das Buch %s ist nicht lesbar: ohne Startwerte\n", aufruf_.start->c_str());
  }
  // If a book was named but cannot be read, the parts are searched without start values; the
  // built-in book does not step in for it.
  if (mitStartwert && (!aufruf_.start || anderes)) {
    if (const kf::Eroeffnungsbuch* buch = anderes ? &*anderes : kf::eroeffnungsbuch(tafel_.aufbau());
        buch && buch->tipp({}) == tafel_.ziffern(erster)) {
      // A search without limits of width, shared by all parts, works out the exact ends below the
      // book.
      Suche klein(tafel_, {});
      for (const unsigned a : offen) {
        std::vector<Zug> pfad{{erster, static_cast<std::uint8_t>(a)}};
        if (const auto w = buchwert(klein, *buch, t[a], pfad)) {
          startwerte[a] = *w;
          std::fprintf(stderr, "  %s: %zu Geheimzahlen, das Buch braucht %d\n", ablage_.name(pfad).c_str(),
                       t[a].size(), *w);
        }
      }
    }
  }

  std::map<unsigned, Stueck> fertig;
  // Each fetch_add hands a number to one thread only, so no part is searched twice and the list
  // needs no lock.
  std::atomic<std::size_t> naechstes{0};
  std::atomic<bool> abgebrochen{false};
  {
    // The threads are joined when this vector goes out of scope. The block therefore must end
    // before fertig is read, and the variables captured by reference must be declared outside it.
    std::vector<std::jthread> arbeiter;
    for (unsigned i = 0; i < std::max(1U, aufruf_.threads); ++i)
      arbeiter.emplace_back([&] {
        // The stop flag is tested before a number is taken, so after a stop no thread begins
        // another part.
        for (std::size_t k; !angehalten && (k = naechstes.fetch_add(1)) < offen.size();) {
          const unsigned a = offen[k];
          const std::vector<Zug> pfad{{erster, static_cast<std::uint8_t>(a)}};
          std::optional<int> start;
          if (const auto it = startwerte.find(a); it != startwerte.end())
            start = it->second;
          try {
            Stueck s = loeseTeil(pfad, t[a], start);
            // Locked only after the part is solved; held any earlier, it would block the locks
            // inside loeseTeil().
            const std::lock_guard sperre(schutz_);
            fertig[a] = std::move(s);
          } catch (const Suche::Angehalten&) {
            abgebrochen = true;
          }
        }
      });
  }
  // Some parts may be missing, so a partial map is not handed out. What the searches had written
  // by then is in the file for the next run.
  if (abgebrochen || angehalten)
    return std::nullopt;
  return fertig;
}

}  // namespace kf::optimum
