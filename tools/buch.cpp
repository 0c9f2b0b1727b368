// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// buch.cpp: works out the solver's opening book for one setup and writes it to stdout.
//
//   knobelfux_buch <ziffern> <ohne|doppelt> suche [breite] [alle]
//   knobelfux_buch <ziffern> <ohne|doppelt> rollouts [breite] [tiefe] [erster Tipp] [teile]
//   knobelfux_buch <ziffern> <ohne|doppelt> mische <buch> [buch ...]
//
// suche: the fewest guesses in all, over every secret, by branch and bound. A point of the
// game with at most `alle` secrets tries every code as its guess (one per way of splitting
// the secrets); a larger one the `breite` codes that split best, and the points right
// after the first guess one code per class of codes that the first guess cannot tell
// apart (swapping places and digits that leave it as it is). With breite and alle large
// enough the result is the optimum. Meant for four digits.
//
// rollouts: from the top down to `tiefe` guesses, at each point the guess whose games end
// soonest when the solver plays every secret of that point to the end, among the solver's
// own choice and the `breite` guesses that split best. `teile` (e.g. 30,40) works out only
// these parts after the first guess; the others are left to the solver, and the book
// written holds only theirs.
//
// mische: the parts after the first guess, each from the given book that needs the fewest
// guesses there (books made part by part, or by different searches, put together).
//
// Either way the book holds the guess of every point it settled with more than ten
// secrets left (the solver finds the rest exactly on its own) and states the total of
// guesses it reached over every secret.
#include "codetabelle.h"
#include "durchlauf.h"
#include "eroeffnung.h"
#include "loeser.h"
#include "wertung.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Menge = std::vector<std::uint32_t>;
using kf::wertung::kSchluessel;
using kf::wertung::schluessel;
constexpr int kUnendlich = std::numeric_limits<int>::max() / 4;

// A hash of sets of secrets and of splits, for the tool's own tables (not the solver's
// sampling, which has a mix of its own).
std::uint64_t hashSchritt(std::uint64_t h, std::uint64_t wert)
{
  h ^= wert + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
  return h * 0x100000001B3ULL;
}

std::uint64_t hashVon(const Menge& m)
{
  std::uint64_t h = 0xCBF29CE484222325ULL ^ m.size();
  for (std::uint32_t s : m)
    h = hashSchritt(h, s);
  return h;
}

struct Grenzen {
  std::size_t breite = 30;
  std::size_t alle = 60;
};

// The fewest guesses a point with p secrets can need: one guess can end the game for one
// secret and split the others into at most `teile` parts, so at most 1, teile, teile², ...
// secrets can be found with 1, 2, 3, ... guesses.
std::vector<int> untereSchranken(std::size_t bis, int teile)
{
  std::vector<int> lb(bis + 1, 0);
  for (std::size_t p = 1; p <= bis; ++p) {
    std::size_t rest = p;
    std::size_t ebene = 1;
    int summe = 0;
    for (int tiefe = 1; rest > 0; ++tiefe) {
      const std::size_t hier = std::min(rest, ebene);
      summe += tiefe * static_cast<int>(hier);
      rest -= hier;
      ebene *= static_cast<std::size_t>(teile);
    }
    lb[p] = summe;
  }
  return lb;
}

class Suche {
public:
  Suche(const kf::Vorrat& vorrat, Grenzen grenzen, std::vector<std::uint32_t> ersteKlasse)
      : vorrat_(vorrat), codes_(kf::codetabelle(vorrat)), grenzen_(grenzen), sieg_(kf::wertung::sieg(vorrat.aufbau().ziffern)),
        klasse_(std::move(ersteKlasse))
  {
    // Non-winning scores of the setup.
    int teile = 0;
    for (unsigned k = 0; k < kSchluessel; ++k) {
      bool moeglich = false;
      for (int r = 0; r <= vorrat.aufbau().ziffern && !moeglich; ++r)
        for (int s = r; s <= vorrat.aufbau().ziffern && !moeglich; ++s)
          moeglich = k == static_cast<unsigned>(r * 8 + s) && !(r == vorrat.aufbau().ziffern - 1 && s == vorrat.aufbau().ziffern);
      if (moeglich && k != sieg_)
        ++teile;
    }
    lb_ = untereSchranken(codes_.size(), teile);
  }

  // The fewest guesses in all for the secrets `m` (ascending), every secret counted with
  // all its guesses from here on. Exact when below `ober`; otherwise some value ≥ ober.
  int loese(const Menge& m, int ober, std::uint32_t* tipp, bool obenAufgeteilt)
  {
    const std::size_t n = m.size();
    if (n == 1) {
      if (tipp) *tipp = m[0];
      return 1;
    }
    if (n == 2) {
      if (tipp) *tipp = m[0];
      return 3;
    }
    if (lb_[n] >= ober)
      return lb_[n];
    const std::uint64_t h = hashVon(m);
    if (const auto it = merk_.find(h); it != merk_.end()) {
      if (it->second.exakt) {
        if (tipp) *tipp = it->second.tipp;
        return it->second.wert;
      }
      if (it->second.wert >= ober)
        return it->second.wert;
    }

    struct Kandidat {
      int schranke;
      bool trifft;
      std::uint32_t index;
      double streuung;  // Σ p·log2(p) over the parts, less a bit for a hit: smaller is better
    };
    std::vector<Kandidat> kandidaten;
    std::unordered_set<std::uint64_t> gesehen;
    std::unordered_set<std::uint32_t> klassen;
    for (std::uint32_t g = 0; g < codes_.size(); ++g) {
      if (obenAufgeteilt && !klassen.insert(klasse_[g]).second)
        continue;
      std::array<std::uint32_t, kSchluessel> zaehler{};
      std::uint64_t teilung = 0xCBF29CE484222325ULL;
      for (std::uint32_t s : m) {
        const unsigned k = schluessel(codes_[g], codes_[s]);
        ++zaehler[k];
        teilung = hashSchritt(teilung, k);
      }
      const bool trifft = zaehler[sieg_] != 0;
      if (!trifft && std::count(zaehler.begin(), zaehler.end(), 0U) == kSchluessel - 1)
        continue;  // tells nothing
      if (!gesehen.insert(teilung).second)
        continue;  // splits like one before
      int schranke = static_cast<int>(n);
      double streuung = trifft ? -2.0 : 0.0;
      for (unsigned k = 0; k < kSchluessel; ++k)
        if (k != sieg_ && zaehler[k] != 0) {
          schranke += lb_[zaehler[k]];
          streuung += zaehler[k] * std::log2(static_cast<double>(zaehler[k]));
        }
      kandidaten.push_back({schranke, trifft, g, streuung});
    }
    if (n > grenzen_.alle && !obenAufgeteilt && kandidaten.size() > grenzen_.breite) {
      // Too many to try: half of them the ones that tell the most, the other half the ones
      // that promise the fewest guesses (mostly: the most parts).
      const std::size_t haelfte = (grenzen_.breite + 1) / 2;
      std::partial_sort(kandidaten.begin(), kandidaten.begin() + static_cast<std::ptrdiff_t>(haelfte),
                        kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
                          return a.streuung < b.streuung || (a.streuung == b.streuung && a.index < b.index);
                        });
      std::partial_sort(kandidaten.begin() + static_cast<std::ptrdiff_t>(haelfte),
                        kandidaten.begin() + static_cast<std::ptrdiff_t>(grenzen_.breite), kandidaten.end(),
                        [](const Kandidat& a, const Kandidat& b) {
                          return a.schranke < b.schranke || (a.schranke == b.schranke && a.index < b.index);
                        });
      kandidaten.resize(grenzen_.breite);
    }
    // The one that tells the most first, for a good value to measure the others by; then
    // in order of what they promise, so that the first that cannot beat it ends the search.
    const auto vorn = std::min_element(kandidaten.begin(), kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
      return a.streuung < b.streuung || (a.streuung == b.streuung && a.index < b.index);
    });
    if (vorn != kandidaten.end())
      std::iter_swap(kandidaten.begin(), vorn);
    std::sort(kandidaten.begin() + (kandidaten.empty() ? 0 : 1), kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
      if (a.schranke != b.schranke)
        return a.schranke < b.schranke;
      if (a.trifft != b.trifft)
        return a.trifft;
      return a.index < b.index;
    });

    int bester = ober;
    std::uint32_t besterTipp = m[0];
    bool gefunden = false;
    for (const Kandidat& k : kandidaten) {
      if (k.schranke >= bester) {
        if (&k == &kandidaten.front())
          continue;
        break;
      }
      std::array<Menge, kSchluessel> teile;
      for (std::uint32_t s : m)
        teile[schluessel(codes_[k.index], codes_[s])].push_back(s);
      std::vector<unsigned> reihenfolge;
      for (unsigned i = 0; i < kSchluessel; ++i)
        if (i != sieg_ && teile[i].size() > 2)
          reihenfolge.push_back(i);
      std::sort(reihenfolge.begin(), reihenfolge.end(),
                [&](unsigned a, unsigned b) { return teile[a].size() > teile[b].size(); });
      // What is settled so far, and the least the unsolved parts still need.
      int summe = k.schranke;
      bool gescheitert = false;
      for (unsigned i : reihenfolge) {
        const int lbTeil = lb_[teile[i].size()];
        const int wert = loese(teile[i], bester - (summe - lbTeil), nullptr, false);
        summe += wert - lbTeil;
        if (summe >= bester) {
          gescheitert = true;
          break;
        }
      }
      if (!gescheitert && summe < bester) {
        bester = summe;
        besterTipp = k.index;
        gefunden = true;
      }
    }
    auto& eintrag = merk_[h];
    if (gefunden) {
      eintrag = {bester, besterTipp, true};
      if (tipp) *tipp = besterTipp;
      return bester;
    }
    eintrag = {std::max(eintrag.wert, ober), 0, false};
    return ober;
  }

  std::array<Menge, kSchluessel> teile(const Menge& m, std::uint32_t tipp) const
  {
    std::array<Menge, kSchluessel> t;
    for (std::uint32_t s : m)
      t[schluessel(codes_[tipp], codes_[s])].push_back(s);
    return t;
  }

  unsigned sieg() const { return sieg_; }
  const kf::Vorrat& vorrat() const { return vorrat_; }

private:
  struct Eintrag {
    int wert = 0;
    std::uint32_t tipp = 0;
    bool exakt = false;
  };
  const kf::Vorrat& vorrat_;
  const std::vector<kf::Packcode> codes_;
  Grenzen grenzen_;
  unsigned sieg_;
  std::vector<std::uint32_t> klasse_;
  std::vector<int> lb_;
  std::unordered_map<std::uint64_t, Eintrag> merk_;
};

// For each code, the smallest code that the first guess cannot tell from it: the same
// after some swap of places together with a swap of digits that leaves the first guess as
// it is.
std::vector<std::uint32_t> klassenNachErstemTipp(const kf::Vorrat& vorrat, const kf::Ziffern& erster)
{
  const int n = vorrat.aufbau().ziffern;
  std::vector<int> stellen(static_cast<std::size_t>(n));
  std::iota(stellen.begin(), stellen.end(), 0);
  std::vector<std::uint32_t> klasse(vorrat.groesse());
  std::iota(klasse.begin(), klasse.end(), 0U);
  bool imErsten[10] = {};
  for (int i = 0; i < n; ++i)
    imErsten[erster[static_cast<std::size_t>(i)]] = true;
  do {
    // The digit swap that this place swap forces on the first guess's digits.
    std::array<int, 10> bild;
    bild.fill(-1);
    bool passt = true;
    for (int i = 0; i < n && passt; ++i) {
      const auto von = erster[static_cast<std::size_t>(stellen[static_cast<std::size_t>(i)])];
      const auto nach = erster[static_cast<std::size_t>(i)];
      if (bild[von] == -1)
        bild[von] = static_cast<int>(nach);
      passt = bild[von] == static_cast<int>(nach);
    }
    if (!passt)
      continue;
    for (std::uint32_t c = 0; c < vorrat.groesse(); ++c) {
      const kf::Ziffern z = vorrat.ziffern(c);
      kf::Ziffern neu{};
      std::array<int, 10> frei = bild;
      int naechsteFreie = 0;
      for (int i = 0; i < n; ++i) {
        const auto d = z[static_cast<std::size_t>(stellen[static_cast<std::size_t>(i)])];
        if (frei[d] == -1) {  // a digit the first guess does not hold: renamed in order
          while (imErsten[naechsteFreie])
            ++naechsteFreie;
          frei[d] = naechsteFreie++;
        }
        neu[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(frei[d]);
      }
      if (const auto i = vorrat.index(neu))
        klasse[c] = std::min(klasse[c], *i);
    }
  } while (std::next_permutation(stellen.begin(), stellen.end()));
  // Renaming the other digits in order gives one representative per class.
  std::vector<std::uint32_t> aus(vorrat.groesse());
  for (std::uint32_t c = 0; c < vorrat.groesse(); ++c)
    aus[c] = klasse[c];
  return aus;
}

std::string text(const kf::Ziffern& z, int ziffern)
{
  std::string s;
  for (int i = 0; i < ziffern; ++i)
    s += static_cast<char>('0' + z[static_cast<std::size_t>(i)]);
  return s;
}

std::string code(const kf::Vorrat& vorrat, std::uint32_t index)
{
  return text(vorrat.ziffern(index), vorrat.aufbau().ziffern);
}

kf::Ziffern ziffernVon(const std::string& text)
{
  kf::Ziffern z{};
  for (std::size_t i = 0; i < text.size() && i < z.size(); ++i)
    z[i] = static_cast<std::uint32_t>(text[i] - '0');
  return z;
}

struct Zeile {
  std::string pfad;
  std::string tipp;
};

// Writes a book of the setup to stdout – its header with the call, the run time and the total
// over every secret (with `zusatz` after the mean), the first guess, the lines sorted – and
// the total to stderr.
void schreibeBuch(const kf::Vorrat& vorrat, const char* aufruf, double sekunden, std::size_t summe,
                  const std::string& zusatz, const std::string& erster, std::vector<Zeile>& zeilen)
{
  const kf::Aufbau aufbau = vorrat.aufbau();
  const double mittel = static_cast<double>(summe) / static_cast<double>(vorrat.groesse());
  std::printf("%s\n", kf::kopfzeile(kf::kopfFuer(aufbau, ziffernVon(erster))).c_str());
  std::printf("# Gemacht mit: knobelfux_buch %s (%.0f s)\n", aufruf, sekunden);
  std::printf("# Summe %zu über %zu Geheimzahlen, Mittel %.4f%s\n", summe, vorrat.groesse(), mittel, zusatz.c_str());
  std::printf("# Jede Zeile: die Bewertungen bisher (gut, richtig je Zeile, durch Punkte getrennt;\n"
              "# \"-\" vor dem ersten Zug) und der Tipp an dieser Stelle.\n");
  std::printf("- %s\n", erster.c_str());
  std::sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.pfad < b.pfad; });
  for (const Zeile& z : zeilen)
    std::printf("%s %s\n", z.pfad.c_str(), z.tipp.c_str());
  std::fprintf(stderr, "Summe %zu, Mittel %.4f, %.0f s\n", summe, mittel, sekunden);
}

// Writes the book's lines for the point `m` reached by `pfad`, and adds up the game.
void schreibe(Suche& suche, const Menge& m, const std::string& pfad, int zug, std::vector<Zeile>& zeilen,
              std::map<int, std::size_t>& verteilung)
{
  std::uint32_t tipp = 0;
  suche.loese(m, kUnendlich, &tipp, false);
  if (m.size() > kf::kBuchAbGeheimzahlen)
    zeilen.push_back({pfad, code(suche.vorrat(), tipp)});
  const auto teile = suche.teile(m, tipp);
  for (unsigned k = 0; k < kSchluessel; ++k) {
    if (teile[k].empty())
      continue;
    if (k == suche.sieg()) {
      verteilung[zug] += 1;
      continue;
    }
    const kf::Bewertung b = kf::wertung::bewertung(k);
    const std::string weiter = pfad + (pfad.empty() ? "" : ".") + std::to_string(b.gut) + std::to_string(b.richtig);
    schreibe(suche, teile[k], weiter, zug + 1, zeilen, verteilung);
  }
}


// Four digits: the whole game by branch and bound.
int exakt(const kf::Vorrat& vorrat, const kf::Ziffern& erster, Grenzen grenzen, const char* aufruf)
{
  const kf::Aufbau aufbau = vorrat.aufbau();
  const auto beginn = std::chrono::steady_clock::now();
  const auto klassen = klassenNachErstemTipp(vorrat, erster);

  Menge alle(vorrat.groesse());
  std::iota(alle.begin(), alle.end(), 0U);
  const std::uint32_t ersterIndex = *vorrat.index(erster);

  // The parts after the first guess are independent: shared out over the processors, each
  // with a search of its own.
  Suche oben(vorrat, grenzen, klassen);
  const auto teile = oben.teile(alle, ersterIndex);
  std::vector<unsigned> offen;
  for (unsigned k = 0; k < kSchluessel; ++k)
    if (!teile[k].empty() && k != oben.sieg())
      offen.push_back(k);
  std::sort(offen.begin(), offen.end(), [&](unsigned a, unsigned b) { return teile[a].size() > teile[b].size(); });
  std::map<unsigned, std::vector<Zeile>> zeilenVon;
  std::map<int, std::size_t> verteilung{{1, 1}};
  std::mutex schutz;
  std::atomic<std::size_t> naechster{0};
  {
    std::vector<std::jthread> arbeiter;
    for (unsigned t = 0; t < std::max(1U, std::thread::hardware_concurrency()); ++t)
      arbeiter.emplace_back([&] {
        for (std::size_t i; (i = naechster.fetch_add(1)) < offen.size();) {
          const unsigned k = offen[i];
          Suche suche(vorrat, grenzen, klassen);
          const auto t0 = std::chrono::steady_clock::now();
          std::uint32_t tipp = 0;
          const int wert = suche.loese(teile[k], kUnendlich, &tipp, true);
          std::vector<Zeile> zeilen;
          std::map<int, std::size_t> v;
          const kf::Bewertung b = kf::wertung::bewertung(k);
          schreibe(suche, teile[k], std::to_string(b.gut) + std::to_string(b.richtig), 2, zeilen, v);
          const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
          const std::lock_guard sperre(schutz);
          std::fprintf(stderr, "  %d gut %d richtig: %zu Geheimzahlen, %d Züge (%.1f s)\n", b.gut, b.richtig,
                       teile[k].size(), wert + static_cast<int>(teile[k].size()), s);
          zeilenVon[k] = std::move(zeilen);
          for (const auto& [z, a] : v)
            verteilung[z] += a;
        }
      });
  }
  std::size_t summe = 0, spiele = 0;
  for (const auto& [z, a] : verteilung) {
    summe += static_cast<std::size_t>(z) * a;
    spiele += a;
  }
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();

  std::printf("%s\n", kf::kopfzeile(kf::kopfFuer(aufbau, vorrat.ziffern(ersterIndex))).c_str());
  std::printf("# Gemacht mit: knobelfux_buch %s (%.0f s)\n", aufruf, sekunden);
  std::printf("# Summe %zu über %zu Geheimzahlen, Mittel %.4f\n", summe, spiele,
              static_cast<double>(summe) / static_cast<double>(spiele));
  std::printf("# Jede Zeile: die Bewertungen bisher (gut, richtig je Zeile, durch Punkte getrennt;\n"
              "# \"-\" vor dem ersten Zug) und der Tipp an dieser Stelle.\n");
  std::printf("- %s\n", code(vorrat, ersterIndex).c_str());
  for (const auto& [k, zeilen] : zeilenVon)
    for (const Zeile& z : zeilen)
      std::printf("%s %s\n", z.pfad.c_str(), z.tipp.c_str());
  std::fprintf(stderr, "Summe %zu, Mittel %.4f, %.0f s\n", summe, static_cast<double>(summe) / static_cast<double>(spiele),
               sekunden);
  return 0;
}

// Six digits: the first guess as given; then, point by point from the top down to
// `tiefe` guesses, the guess that does best when the solver plays every secret of that
// point to the end (a rollout), among the solver's own choice and the `breite` guesses
// that split those secrets best. The solver plays the rollouts without any book.
class Rollouts {
public:
  Rollouts(const kf::Vorrat& vorrat, const kf::Ziffern& erster, std::size_t breite, int tiefe,
           std::set<std::string> nur = {})
      : vorrat_(vorrat), codes_(kf::codetabelle(vorrat)), breite_(breite), tiefe_(tiefe),
        sieg_(kf::wertung::sieg(vorrat.aufbau().ziffern)), nur_(std::move(nur))
  {
    const auto klassen = klassenNachErstemTipp(vorrat, erster);
    for (std::uint32_t c = 0; c < vorrat.groesse(); ++c)
      if (klassen[c] == c)
        vertreter_.push_back(c);
    std::fprintf(stderr, "%zu Klassen von Tipps nach dem ersten\n", vertreter_.size());
  }

  // The secrets `teil` reached by the rows `bisher` (the path `pfad`): chooses this
  // point's guess and goes on into its parts; returns all guesses of their games.
  std::size_t waehle(const std::vector<kf::Rateversuch>& bisher, const Menge& teil, const std::string& pfad)
  {
    const int zug = static_cast<int>(bisher.size()) + 1;
    const Menge kandidaten = kandidatenFuer(bisher, teil);
    std::size_t besteZuege = std::numeric_limits<std::size_t>::max();
    std::uint32_t bester = kandidaten.front();
    std::size_t eigeneZuege = 0;
    for (std::uint32_t g : kandidaten) {
      const std::size_t zuege = spiele(bisher, teil, g, besteZuege, nullptr);
      if (g == kandidaten.front())
        eigeneZuege = zuege;
      if (zuege < besteZuege) {
        besteZuege = zuege;
        bester = g;
      }
    }
    gewinn_ += eigeneZuege - besteZuege;
    if (teil.size() > 5000 || zug == 2)
      std::fprintf(stderr, "  %s (%zu): %s, %zu Züge weniger\n", pfad.empty() ? "-" : pfad.c_str(), teil.size(),
                   code(vorrat_, bester).c_str(), eigeneZuege - besteZuege);
    zeilen_.push_back({pfad.empty() ? "-" : pfad, code(vorrat_, bester)});
    if (zug >= tiefe_)
      return besteZuege;
    // Deeper: each part afresh, with this point's guess settled.
    return spiele(bisher, teil, bester, std::numeric_limits<std::size_t>::max(), &pfad);
  }

  // All guesses of the games of `teil` when `tipp` is played next; after it the solver, or
  // with a path (that of `teil`) this tool's own choices for the larger parts, down to
  // `tiefe`. Stops adding up once `genug` is reached.
  std::size_t spiele(const std::vector<kf::Rateversuch>& bisher, const Menge& teil, std::uint32_t tipp,
                     std::size_t genug, const std::string* pfad)
  {
    return spiele(bisher, teil, vorrat_.ziffern(tipp), codes_[tipp], genug, pfad);
  }
  // The same for a guess that need not be one of the setup's codes (a first guess with
  // repeats where the secrets have none).
  std::size_t spiele(const std::vector<kf::Rateversuch>& bisher, const Menge& teil, const kf::Ziffern& tipp,
                     const kf::Packcode& gepackt, std::size_t genug, const std::string* pfad)
  {
    const int zug = static_cast<int>(bisher.size()) + 1;
    std::size_t zuege = 0;
    const auto teile = aufgeteilt(teil, gepackt);
    for (unsigned k = 0; k < kSchluessel && zuege < genug; ++k) {
      if (teile[k].empty())
        continue;
      if (k == sieg_) {
        zuege += static_cast<std::size_t>(zug);
        continue;
      }
      std::vector<kf::Rateversuch> weiter = bisher;
      weiter.push_back({tipp, bewertung(k)});
      // Only the parts after the first guess that were asked for, if some were.
      const bool gewaehlt = !bisher.empty() || nur_.empty() || nur_.contains(schritt(k));
      if (pfad != nullptr && gewaehlt && teile[k].size() > kf::kBuchAbGeheimzahlen)
        zuege += waehle(weiter, teile[k], *pfad + (pfad->empty() ? "" : ".") + schritt(k));
      else
        zuege += kf::spieleDurch(vorrat_, weiter, teile[k], teile[k], 0, {}, 20, false).zuege;
    }
    return zuege;
  }

  std::vector<Zeile>& zeilen() { return zeilen_; }
  std::size_t gewinn() const { return gewinn_; }

private:
  static kf::Bewertung bewertung(unsigned k) { return kf::wertung::bewertung(k); }
  static std::string schritt(unsigned k)
  {
    const kf::Bewertung b = bewertung(k);
    return std::to_string(b.gut) + std::to_string(b.richtig);
  }

  std::array<Menge, kSchluessel> aufgeteilt(const Menge& teil, const kf::Packcode& tipp) const
  {
    std::array<Menge, kSchluessel> t;
    for (std::uint32_t s : teil)
      t[schluessel(tipp, codes_[s])].push_back(s);
    return t;
  }

  // The solver's own choice first, then the guesses that split `teil` best: right after
  // the first guess one per class, deeper among the secrets themselves and a fixed draw of
  // other codes.
  Menge kandidatenFuer(const std::vector<kf::Rateversuch>& bisher, const Menge& teil) const
  {
    Menge probe = teil;
    if (probe.size() > 20000) {
      Menge p;
      for (std::size_t i = 0; i < 20000; ++i)
        p.push_back(teil[i * teil.size() / 20000]);
      probe = std::move(p);
    }
    Menge pool;
    if (bisher.size() == 1) {
      pool = vertreter_;
    } else if (vorrat_.groesse() <= 10000) {
      pool.resize(vorrat_.groesse());
      std::iota(pool.begin(), pool.end(), 0U);
    } else {
      const std::size_t aus = std::min<std::size_t>(1500, teil.size());
      for (std::size_t i = 0; i < aus; ++i)
        pool.push_back(teil[i * teil.size() / aus]);
      std::uint64_t zustand = 0x243F6A8885A308D3ULL ^ hashVon(teil);
      for (std::size_t i = 0; i < 2500; ++i) {
        zustand = hashSchritt(zustand, i);
        pool.push_back(static_cast<std::uint32_t>(zustand % vorrat_.groesse()));
      }
      std::sort(pool.begin(), pool.end());
      pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    }
    std::vector<std::pair<double, std::uint32_t>> wertung;
    for (std::uint32_t g : pool) {
      std::array<std::uint32_t, kSchluessel> zaehler{};
      for (std::uint32_t sz : probe)
        ++zaehler[schluessel(codes_[g], codes_[sz])];
      double streuung = std::binary_search(teil.begin(), teil.end(), g) ? -2.0 * static_cast<double>(probe.size()) / static_cast<double>(teil.size()) : 0.0;
      for (unsigned z = 0; z < kSchluessel; ++z)
        if (zaehler[z] > 1)
          streuung += zaehler[z] * std::log2(static_cast<double>(zaehler[z]));
      wertung.push_back({streuung, g});
    }
    std::sort(wertung.begin(), wertung.end());
    Menge kandidaten;
    kf::Loeseroptionen ohneBuch;
    ohneBuch.eroeffnungsbuch = false;
    const kf::Vorschlag eigener = kf::schlageVor(vorrat_, bisher, teil, {}, ohneBuch);
    kandidaten.push_back(*vorrat_.index(*eigener.tipp));
    for (std::size_t i = 0; i < wertung.size() && kandidaten.size() < breite_ + 1; ++i)
      if (std::find(kandidaten.begin(), kandidaten.end(), wertung[i].second) == kandidaten.end())
        kandidaten.push_back(wertung[i].second);
    return kandidaten;
  }

  const kf::Vorrat& vorrat_;
  const std::vector<kf::Packcode> codes_;
  std::size_t breite_;
  int tiefe_;
  unsigned sieg_;
  std::set<std::string> nur_;  // the parts after the first guess to work out; empty: all
  Menge vertreter_;
  std::vector<Zeile> zeilen_;
  std::size_t gewinn_ = 0;
};

int rollouts(const kf::Vorrat& vorrat, const kf::Ziffern& erster, std::size_t breite, int tiefe,
             std::set<std::string> nur, const char* aufruf)
{
  const auto beginn = std::chrono::steady_clock::now();
  Rollouts r(vorrat, erster, breite, tiefe, std::move(nur));
  Menge alle(vorrat.groesse());
  std::iota(alle.begin(), alle.end(), 0U);
  const std::string anfang;
  const std::size_t summe = r.spiele({}, alle, erster, kf::packe(erster, vorrat.aufbau().ziffern),
                                     std::numeric_limits<std::size_t>::max(), &anfang);
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
  schreibeBuch(vorrat, aufruf, sekunden, summe, " (" + std::to_string(r.gewinn()) + " Züge weniger als ohne Buch)",
               text(erster, vorrat.aufbau().ziffern), r.zeilen());
  return 0;
}

// mische: the books given (files, all with the same first guess) part by part after the
// first guess: every secret of a part played with each book's guesses while it has them
// and the solver's after, and each part taken from the book that needs the fewest
// guesses there, among those with lines for it (the solver alone where none has). So a long search can work out a few parts at a time and each result is
// kept as soon as it beats what is there.
struct Gelesenes {
  std::string name;
  kf::Eroeffnungsbuch buch;
  std::string erster;
  std::map<std::string, std::vector<Zeile>> teile;  // the lines of each part after the first guess
};

std::optional<Gelesenes> liesBuch(const char* datei, kf::Aufbau aufbau)
{
  std::FILE* f = std::fopen(datei, "r");
  if (f == nullptr)
    return std::nullopt;
  std::string text;
  char puffer[65536];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;)
    text.append(puffer, n);
  std::fclose(f);
  auto buch = kf::Eroeffnungsbuch::lies(text, aufbau);
  if (!buch)
    return std::nullopt;
  Gelesenes g{datei, std::move(*buch), {}, {}};
  for (std::size_t anfang = 0; anfang < text.size();) {
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    const std::string zeile = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    const std::size_t luecke = zeile.find(' ');
    if (zeile.empty() || zeile.front() == '#' || luecke == std::string::npos)
      continue;
    const std::string pfad = zeile.substr(0, luecke);
    if (pfad == "-")
      g.erster = zeile.substr(luecke + 1);
    else
      g.teile[pfad.substr(0, 2)].push_back({pfad, zeile.substr(luecke + 1)});
  }
  return g;
}

// All guesses of the games of `teil` after the rows `bisher`: the book's guess while it
// has one, then the solver without the book.
std::size_t mitBuch(const kf::Vorrat& vorrat, const std::vector<kf::Packcode>& codes, const kf::Eroeffnungsbuch& buch,
                    const std::vector<kf::Rateversuch>& bisher, const Menge& teil)
{
  const auto tipp = buch.tipp(bisher);
  if (!tipp)
    return kf::spieleDurch(vorrat, bisher, teil, teil, 0, {}, 20, false).zuege;
  const kf::Packcode g = kf::packe(*tipp, vorrat.aufbau().ziffern);  // perhaps none of the setup's codes
  std::array<Menge, kSchluessel> teile;
  for (std::uint32_t s : teil)
    teile[schluessel(g, codes[s])].push_back(s);
  const unsigned sieg = kf::wertung::sieg(vorrat.aufbau().ziffern);
  std::size_t zuege = 0;
  for (unsigned k = 0; k < kSchluessel; ++k) {
    if (teile[k].empty())
      continue;
    if (k == sieg) {
      zuege += bisher.size() + 1;
      continue;
    }
    std::vector<kf::Rateversuch> weiter = bisher;
    weiter.push_back({*tipp, kf::wertung::bewertung(k)});
    zuege += mitBuch(vorrat, codes, buch, weiter, teile[k]);
  }
  return zuege;
}

int mische(const kf::Vorrat& vorrat, const std::vector<const char*>& dateien, const char* aufruf)
{
  const kf::Aufbau aufbau = vorrat.aufbau();
  std::vector<Gelesenes> buecher;
  for (const char* datei : dateien) {
    auto g = liesBuch(datei, aufbau);
    if (!g || g->erster.empty()) {
      std::fprintf(stderr, "%s ist kein Buch dieser Einstellung.\n", datei);
      return 2;
    }
    if (!buecher.empty() && g->erster != buecher.front().erster) {
      std::fprintf(stderr, "%s beginnt nicht mit %s.\n", datei, buecher.front().erster.c_str());
      return 2;
    }
    buecher.push_back(std::move(*g));
  }
  const auto beginn = std::chrono::steady_clock::now();
  const auto codes = kf::codetabelle(vorrat);
  kf::Ziffern erster{};
  for (std::size_t i = 0; i < buecher.front().erster.size(); ++i)
    erster[i] = static_cast<std::uint32_t>(buecher.front().erster[i] - '0');
  const kf::Packcode e = kf::packe(erster, aufbau.ziffern);
  std::array<Menge, kSchluessel> teile;
  for (std::uint32_t s = 0; s < vorrat.groesse(); ++s)
    teile[schluessel(e, codes[s])].push_back(s);
  const unsigned sieg = kf::wertung::sieg(aufbau.ziffern);
  // Where the first of several books states its total, the parts no other book has worked
  // out are taken from it as they stand, uncounted, and the total follows from its statement:
  // putting one part into a book of a million secrets then plays that part only.
  const Gelesenes& erstes = buecher.front();
  const std::optional<std::size_t> angegeben = buecher.size() > 1 ? erstes.buch.summe() : std::nullopt;
  std::size_t summe = angegeben.value_or(0);
  std::vector<Zeile> zeilen;
  for (unsigned k = 0; k < kSchluessel; ++k) {
    if (teile[k].empty())
      continue;
    if (k == sieg) {
      summe += angegeben ? 0U : 1U;
      continue;
    }
    const kf::Bewertung b = kf::wertung::bewertung(k);
    const std::string schritt = std::to_string(b.gut) + std::to_string(b.richtig);
    const bool andere = std::any_of(buecher.begin() + 1, buecher.end(), [&](const Gelesenes& g) { return g.teile.contains(schritt); });
    if (angegeben && !andere) {
      if (auto it = erstes.teile.find(schritt); it != erstes.teile.end())
        zeilen.insert(zeilen.end(), it->second.begin(), it->second.end());
      std::fprintf(stderr, "  %s (%zu): wie in %s\n", schritt.c_str(), teile[k].size(), erstes.name.c_str());
      continue;
    }
    const std::vector<kf::Rateversuch> bisher{{erster, b}};
    std::size_t bestes = std::numeric_limits<std::size_t>::max();
    std::size_t imErsten = 0;
    const Gelesenes* bester = nullptr;
    std::string vergleich;
    // A book without lines for this part has not worked it out: it is counted only where no
    // book has (then once, the solver alone) – and the first, when the total is its own.
    const bool eines = andere || erstes.teile.contains(schritt);
    for (const Gelesenes& g : buecher) {
      const bool zaehlt = &g == &erstes && angegeben;
      if (!zaehlt && !g.teile.contains(schritt) && (eines || bester != nullptr))
        continue;
      const std::size_t z = mitBuch(vorrat, codes, g.buch, bisher, teile[k]);
      vergleich += " " + std::to_string(z);
      if (&g == &erstes)
        imErsten = z;
      if (z < bestes) {
        bestes = z;
        bester = &g;
      }
    }
    summe = summe + bestes - (angegeben ? imErsten : 0);
    if (auto it = bester->teile.find(schritt); it != bester->teile.end())
      zeilen.insert(zeilen.end(), it->second.begin(), it->second.end());
    std::fprintf(stderr, "  %s (%zu):%s – aus %s\n", schritt.c_str(), teile[k].size(), vergleich.c_str(),
                 bester->name.c_str());
  }
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
  schreibeBuch(vorrat, aufruf, sekunden, summe, "", buecher.front().erster, zeilen);
  return 0;
}
}  // namespace

int main(int argc, char** argv)
{
  const bool suche = argc >= 4 && std::strcmp(argv[3], "suche") == 0;
  const bool rollout = argc >= 4 && std::strcmp(argv[3], "rollouts") == 0;
  const bool mischen = argc >= 5 && std::strcmp(argv[3], "mische") == 0;
  if (argc < 4 || (!suche && !rollout && !mischen)) {
    std::fprintf(stderr, "Aufruf: knobelfux_buch <ziffern> <ohne|doppelt> suche [breite] [alle]\n"
                         "        knobelfux_buch <ziffern> <ohne|doppelt> rollouts [breite] [tiefe] [erster Tipp] "
                         "[teile]\n"
                         "        knobelfux_buch <ziffern> <ohne|doppelt> mische <buch> [buch ...]\n");
    return 2;
  }
  const kf::Aufbau aufbau{std::atoi(argv[1]), std::strcmp(argv[2], "doppelt") == 0};
  const kf::Vorrat& vorrat = kf::Vorrat::von(aufbau);
  std::string aufruf;
  for (int i = 1; i < argc; ++i)
    aufruf += std::string(i > 1 ? " " : "") + argv[i];
  if (mischen)
    return mische(vorrat, std::vector<const char*>(argv + 4, argv + argc), aufruf.c_str());
  const auto zahl = [&](int i, std::size_t sonst) {
    return argc > i ? static_cast<std::size_t>(std::atoll(argv[i])) : sonst;
  };
  kf::Ziffern erster = vorrat.ersterTipp();
  if (argc > 6) {
    const std::string text = argv[6];
    if (text.size() != static_cast<std::size_t>(aufbau.ziffern)
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      std::fprintf(stderr, "Der erste Tipp braucht %d Ziffern.\n", aufbau.ziffern);
      return 2;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
      erster[i] = static_cast<std::uint32_t>(text[i] - '0');
    // Players may open with repeats where the secrets have none; the rollouts take such a
    // first guess, the exact search only the setup's codes.
    if (!rollout && !vorrat.index(erster)) {
      std::fprintf(stderr, "Der erste Tipp darf keine Ziffer doppelt haben.\n");
      return 2;
    }
  }
  std::set<std::string> nur;
  if (argc > 7) {
    std::string liste = argv[7];
    for (std::size_t anfang = 0; anfang <= liste.size();) {
      const std::size_t komma = std::min(liste.find(',', anfang), liste.size());
      nur.insert(liste.substr(anfang, komma - anfang));
      anfang = komma + 1;
    }
  }
  if (rollout)
    return rollouts(vorrat, erster, zahl(4, 4), static_cast<int>(zahl(5, 2)), std::move(nur), aufruf.c_str());
  return exakt(vorrat, erster, {zahl(4, 30), zahl(5, 60)}, aufruf.c_str());
}
