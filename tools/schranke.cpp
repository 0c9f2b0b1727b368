// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// schranke.cpp: the fewest guesses in all over every secret that any way of playing can
// need after a given first guess – a lower bound, for six digits too, where the table of
// every guess against every secret that knobelfux_optimum searches on no longer fits.
//
//   knobelfux_schranke <ziffern> <ohne|doppelt> <erster> [--threads <n>]
//
// Every code is a guess, those with repeats too (players may type them in either setup).
// The second guess is tried at full width, one code per class of codes that the first
// guess cannot tell apart (swapping places and digits so that the first guess stays what
// it is); in each part after the second guess the third guess's best split is counted,
// again over one code per class of the first two guesses; below that every part is
// counted as if each guess split it as evenly as the answers allow (one ends the game,
// the others fall on at most `teile` answers each). The bound holds for every strategy.
// The answers come from place and digit counts, not from a table, so a run over a
// million secrets needs some ten megabytes; it prints each second guess's classes as it
// goes and the bound of every part after the first guess at the end.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kZiffernwerte = 10;

// A code as its digits (four bits a place) and as the multiset of its digits (bit k of a
// digit's field set when the digit occurs more than k times): the places that agree and
// the digits in common are then each one count of bits.
struct Code {
  std::uint32_t stellen = 0;
  std::uint64_t menge = 0;
};

struct Aufbau {
  int ziffern = 6;
  bool doppelt = true;
  std::uint32_t einsen = 0;  // bit 0 of every place's four bits
  int antworten = 0;         // richtig · (ziffern + 1) + gemeinsam, below this
  int sieg = 0;
  int teile = 0;             // answers that do not end the game and can occur
};

Aufbau aufbauVon(int ziffern, bool doppelt)
{
  Aufbau a;
  a.ziffern = ziffern;
  a.doppelt = doppelt;
  for (int i = 0; i < ziffern; ++i)
    a.einsen |= 1u << (4 * i);
  a.antworten = (ziffern + 1) * (ziffern + 1);
  a.sieg = ziffern * (ziffern + 1) + ziffern;
  return a;
}

using Ziffern = std::array<std::uint8_t, 6>;

Ziffern ziffernVon(std::uint32_t wert, int ziffern)
{
  Ziffern z{};
  for (int i = ziffern - 1; i >= 0; --i) {
    z[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(wert % 10);
    wert /= 10;
  }
  return z;
}

Code codeVon(const Ziffern& z, int ziffern)
{
  Code c;
  std::array<int, kZiffernwerte> anzahl{};
  for (int i = 0; i < ziffern; ++i) {
    const auto d = z[static_cast<std::size_t>(i)];
    c.stellen |= static_cast<std::uint32_t>(d) << (4 * i);
    c.menge |= std::uint64_t{1} << (d * ziffern + anzahl[d]++);
  }
  return c;
}

inline int antwort(const Aufbau& a, Code g, Code s)
{
  std::uint32_t x = g.stellen ^ s.stellen;
  x = (x | x >> 1 | x >> 2 | x >> 3) & a.einsen;
  const int richtig = a.ziffern - std::popcount(x);
  return richtig * (a.ziffern + 1) + std::popcount(g.menge & s.menge);
}

// Σ over k secrets of their guesses if each guess ended the game for one of them and
// split the others evenly on `teile` answers: 1, teile, teile², … found with 1, 2, 3, …
std::int64_t rampe(std::size_t k, int teile)
{
  std::size_t rest = k;
  std::size_t ebene = 1;
  std::int64_t summe = 0;
  for (std::int64_t tiefe = 1; rest > 0; ++tiefe) {
    const std::size_t hier = std::min(rest, ebene);
    summe += tiefe * static_cast<std::int64_t>(hier);
    rest -= hier;
    ebene *= static_cast<std::size_t>(std::max(teile, 1));
  }
  return summe;
}

std::vector<std::int64_t> rampen(std::size_t groesse, int teile)
{
  std::vector<std::int64_t> untere(groesse + 1, 0);
  for (std::size_t k = 1; k <= groesse; ++k)
    untere[k] = rampe(k, teile);
  return untere;
}

// The swaps of places (p) and digits (π) that leave every guess of `tipps` as it is:
// c ↦ c' with c'[i] = π(c[p[i]]). Every swap of places comes with the digits it forces;
// the digits no guess uses may go anywhere among themselves.
struct Tausch {
  std::vector<std::array<std::int8_t, 6>> plaetze;
  std::vector<std::array<std::int8_t, kZiffernwerte>> ziffern;  // −1: free
  std::vector<std::uint8_t> frei;                               // the free digits, ascending
};

Tausch tauscheFuer(const std::vector<Ziffern>& tipps, int ziffern)
{
  Tausch t;
  std::array<bool, kZiffernwerte> benutzt{};
  for (const Ziffern& g : tipps)
    for (int i = 0; i < ziffern; ++i)
      benutzt[g[static_cast<std::size_t>(i)]] = true;
  for (int d = 0; d < kZiffernwerte; ++d)
    if (!benutzt[static_cast<std::size_t>(d)])
      t.frei.push_back(static_cast<std::uint8_t>(d));
  std::array<std::int8_t, 6> p{};
  std::iota(p.begin(), p.end(), std::int8_t{0});
  do {
    std::array<std::int8_t, kZiffernwerte> hin;
    std::array<std::int8_t, kZiffernwerte> her;
    hin.fill(-1);
    her.fill(-1);
    bool geht = true;
    for (const Ziffern& g : tipps)
      for (int i = 0; i < ziffern && geht; ++i) {
        const auto x = g[static_cast<std::size_t>(p[static_cast<std::size_t>(i)])];
        const auto y = static_cast<std::int8_t>(g[static_cast<std::size_t>(i)]);
        if (hin[x] == -1 && her[static_cast<std::size_t>(y)] == -1) {
          hin[x] = y;
          her[static_cast<std::size_t>(y)] = static_cast<std::int8_t>(x);
        } else if (hin[x] != y) {
          geht = false;
        }
      }
    if (geht) {
      t.plaetze.push_back(p);
      t.ziffern.push_back(hin);
    }
  } while (std::next_permutation(p.begin(), p.begin() + ziffern));
  return t;
}

// One code per class: the smallest (digits read as a number) of the codes the swaps make
// of each other. For a given swap of places the smallest choice for the free digits is to
// number them in the order they first occur.
std::vector<std::uint32_t> vertreter(const Tausch& t, std::uint32_t codes, int ziffern)
{
  std::vector<std::uint32_t> aus;
  for (std::uint32_t wert = 0; wert < codes; ++wert) {
    const Ziffern c = ziffernVon(wert, ziffern);
    bool kleinster = true;
    for (std::size_t k = 0; k < t.plaetze.size() && kleinster; ++k) {
      const auto& p = t.plaetze[k];
      const auto& pi = t.ziffern[k];
      std::array<std::int8_t, kZiffernwerte> lokal;
      lokal.fill(-1);
      std::size_t naechste = 0;
      for (int i = 0; i < ziffern; ++i) {
        const auto x = c[static_cast<std::size_t>(p[static_cast<std::size_t>(i)])];
        std::int8_t y = pi[x];
        if (y == -1) {
          if (lokal[x] == -1)
            lokal[x] = static_cast<std::int8_t>(t.frei[naechste++]);
          y = lokal[x];
        }
        const auto ci = static_cast<std::int8_t>(c[static_cast<std::size_t>(i)]);
        if (y < ci)
          kleinster = false;
        if (y != ci)
          break;
      }
    }
    if (kleinster)
      aus.push_back(wert);
  }
  return aus;
}

struct Lauf {
  Aufbau aufbau;
  std::uint32_t codes = 0;
  std::vector<Code> alleCodes;
  std::vector<Code> geheim;      // the secrets
  std::vector<int> ersteAntwort;  // of each secret to the first guess
  std::vector<std::int64_t> untere;
  Ziffern erster{};
};

// The least a part after the first guess can need with this second guess: each of its
// parts after the second guess gets the best split any third guess makes of it.
std::vector<std::int64_t> mitZweitem(const Lauf& l, std::uint32_t zweiter, const std::vector<std::int64_t>& besteBisher)
{
  const Aufbau& a = l.aufbau;
  const Code g2 = l.alleCodes[zweiter];
  std::vector<std::int64_t> aus(static_cast<std::size_t>(a.antworten), 0);
  // the secrets in order of (first answer, second answer); the second guess itself is
  // found with it and drops out
  std::vector<std::pair<int, Code>> folge;
  folge.reserve(l.geheim.size());
  for (std::size_t s = 0; s < l.geheim.size(); ++s) {
    const int a1 = l.ersteAntwort[s];
    if (a1 == a.sieg)
      continue;
    ++aus[static_cast<std::size_t>(a1)];  // everyone left gets the second guess
    const int a2 = antwort(a, g2, l.geheim[s]);
    if (a2 != a.sieg)
      folge.emplace_back(a1 * a.antworten + a2, l.geheim[s]);
  }
  std::stable_sort(folge.begin(), folge.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  struct Gruppe {
    std::size_t von, bis;
    int teil;
    std::int64_t beste;
    int teile = 0;
  };
  std::vector<Gruppe> gruppen;
  std::vector<Code> reihe(folge.size());
  for (std::size_t i = 0; i < folge.size(); ++i) {
    reihe[i] = folge[i].second;
    if (i == 0 || folge[i].first != folge[i - 1].first)
      gruppen.push_back({i, i, folge[i].first / a.antworten, std::numeric_limits<std::int64_t>::max(), 0});
    gruppen.back().bis = i + 1;
  }
  // Not worth the third guesses if even perfect splits below cannot beat what another
  // second guess already showed for every part.
  std::vector<std::int64_t> grob = aus;
  for (const Gruppe& gr : gruppen)
    grob[static_cast<std::size_t>(gr.teil)] += l.untere[gr.bis - gr.von];
  bool lohnt = false;
  for (int t = 0; t < a.antworten; ++t)
    if (aus[static_cast<std::size_t>(t)] > 0 && grob[static_cast<std::size_t>(t)] < besteBisher[static_cast<std::size_t>(t)])
      lohnt = true;
  if (!lohnt)
    return grob;
  const Tausch t = tauscheFuer({l.erster, ziffernVon(zweiter, a.ziffern)}, a.ziffern);
  const std::vector<std::uint32_t> dritte = vertreter(t, l.codes, a.ziffern);
  // Each part's own ramp: no code, and so no code on any smaller set of it, gets more
  // answers out of it than the most any third guess gets (the classes cover every code).
  std::array<std::int32_t, 64> zaehler{};
  const auto zaehle = [&](Code g3, const Gruppe& gr) {
    std::fill(zaehler.begin(), zaehler.begin() + a.antworten, 0);
    for (std::size_t i = gr.von; i < gr.bis; ++i)
      ++zaehler[static_cast<std::size_t>(antwort(a, g3, reihe[i]))];
  };
  for (Gruppe& gr : gruppen) {
    const std::size_t n = gr.bis - gr.von;
    const int moeglich = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(a.teile), n));
    for (std::size_t k = 0; k < dritte.size() && gr.teile < moeglich; ++k) {
      zaehle(l.alleCodes[dritte[k]], gr);
      int teile = 0;
      for (int b = 0; b < a.antworten; ++b)
        teile += b != a.sieg && zaehler[static_cast<std::size_t>(b)] > 0 ? 1 : 0;
      gr.teile = std::max(gr.teile, teile);
    }
    // no split beats the even one
    const std::int64_t eben = rampe(n, gr.teile);
    for (std::size_t k = 0; k < dritte.size() && gr.beste > eben; ++k) {
      zaehle(l.alleCodes[dritte[k]], gr);
      std::int64_t summe = static_cast<std::int64_t>(n);
      for (int b = 0; b < a.antworten; ++b)
        if (b != a.sieg)
          summe += rampe(static_cast<std::size_t>(zaehler[static_cast<std::size_t>(b)]), gr.teile);
      gr.beste = std::min(gr.beste, summe);
    }
  }
  for (const Gruppe& gr : gruppen)
    aus[static_cast<std::size_t>(gr.teil)] += gr.beste;
  return aus;
}

int fehler(const char* text)
{
  std::fprintf(stderr, "%s\n", text);
  std::fprintf(stderr, "Aufruf: knobelfux_schranke <ziffern 2–6> <ohne|doppelt> <erster Tipp> [--threads <n>]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 4)
    return fehler("Zu wenige Angaben.");
  const int ziffern = std::atoi(argv[1]);
  const std::string art = argv[2];
  const std::string ersterText = argv[3];
  unsigned threads = 1;
  for (int i = 4; i < argc; ++i) {
    const std::string o = argv[i];
    if (o == "--threads" && i + 1 < argc)
      threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    else
      return fehler(("Unbekannte Angabe: " + o).c_str());
  }
  if (ziffern < 2 || ziffern > 6)
    return fehler("Ziffern: 2 bis 6.");
  if (art != "ohne" && art != "doppelt")
    return fehler("Art: ohne oder doppelt.");
  if (ersterText.size() != static_cast<std::size_t>(ziffern)
      || !std::all_of(ersterText.begin(), ersterText.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return fehler("Der erste Tipp hat so viele Ziffern wie der Aufbau, nichts sonst.");
  const auto start = std::chrono::steady_clock::now();

  Lauf l;
  l.aufbau = aufbauVon(ziffern, art == "doppelt");
  const Aufbau& a = l.aufbau;
  l.codes = 1;
  for (int i = 0; i < ziffern; ++i)
    l.codes *= 10;
  for (std::uint32_t w = 0; w < l.codes; ++w) {
    const Ziffern z = ziffernVon(w, ziffern);
    l.alleCodes.push_back(codeVon(z, ziffern));
    std::array<int, kZiffernwerte> anzahl{};
    bool wiederholt = false;
    for (int i = 0; i < ziffern; ++i)
      wiederholt = wiederholt || anzahl[z[static_cast<std::size_t>(i)]]++ > 0;
    if (a.doppelt || !wiederholt)
      l.geheim.push_back(l.alleCodes.back());
  }
  const auto ersterWert = static_cast<std::uint32_t>(std::stoul(ersterText));
  l.erster = ziffernVon(ersterWert, ziffern);
  for (const Code& s : l.geheim)
    l.ersteAntwort.push_back(antwort(a, l.alleCodes[ersterWert], s));
  // With no repeats among the secrets fewer answers can occur than the places allow (six
  // digits of ten: at least two in common); the ramp counts those that can.
  {
    int teile = 0;
    for (const std::uint32_t w : vertreter(tauscheFuer({}, ziffern), l.codes, ziffern)) {
      std::array<bool, 64> kommt{};
      for (const Code& s : l.geheim)
        kommt[static_cast<std::size_t>(antwort(a, l.alleCodes[w], s))] = true;
      kommt[static_cast<std::size_t>(a.sieg)] = false;
      teile = std::max(teile, static_cast<int>(std::count(kommt.begin(), kommt.end(), true)));
    }
    l.aufbau.teile = teile;
  }
  l.untere = rampen(l.geheim.size(), a.teile);

  const std::vector<std::uint32_t> zweite = vertreter(tauscheFuer({l.erster}, ziffern), l.codes, ziffern);
  std::fprintf(stderr, "%zu Geheimzahlen, %zu Klassen für den zweiten Tipp\n", l.geheim.size(), zweite.size());

  // The most promising second guesses first, so that the others can be cut short.
  std::vector<std::pair<std::int64_t, std::uint32_t>> reihenfolge;
  {
    const std::vector<std::int64_t> keine(static_cast<std::size_t>(a.antworten), 0);
    for (const std::uint32_t w : zweite) {
      const auto g = mitZweitem(l, w, keine);
      reihenfolge.emplace_back(std::accumulate(g.begin(), g.end(), std::int64_t{0}), w);
    }
    std::sort(reihenfolge.begin(), reihenfolge.end());
  }

  std::vector<std::int64_t> beste(static_cast<std::size_t>(a.antworten), std::numeric_limits<std::int64_t>::max());
  std::vector<std::uint32_t> besterZweiter(static_cast<std::size_t>(a.antworten), 0);
  std::mutex schloss;
  std::atomic<std::size_t> naechster{0};
  std::atomic<std::size_t> fertig{0};
  const auto arbeite = [&] {
    for (;;) {
      const std::size_t k = naechster++;
      if (k >= reihenfolge.size())
        return;
      std::vector<std::int64_t> bisher;
      {
        const std::lock_guard sperre(schloss);
        bisher = beste;
      }
      const std::uint32_t w = reihenfolge[k].second;
      const auto werte = mitZweitem(l, w, bisher);
      const std::lock_guard sperre(schloss);
      for (std::size_t t = 0; t < werte.size(); ++t)
        if (werte[t] < beste[t]) {
          beste[t] = werte[t];
          besterZweiter[t] = w;
        }
      const auto sek = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::fprintf(stderr, "\r%zu von %zu zweiten Tipps, %.0f s ", ++fertig, reihenfolge.size(), sek);
    }
  };
  std::vector<std::thread> faeden;
  for (unsigned i = 0; i < threads; ++i)
    faeden.emplace_back(arbeite);
  for (auto& f : faeden)
    f.join();
  std::fprintf(stderr, "\n");

  std::vector<int> groesse(static_cast<std::size_t>(a.antworten), 0);
  for (const int a1 : l.ersteAntwort)
    ++groesse[static_cast<std::size_t>(a1)];
  std::int64_t summe = static_cast<std::int64_t>(l.geheim.size());
  std::printf("Erster Tipp %s, %d Ziffern, %s: jeder Code als Tipp\n", ersterText.c_str(), ziffern,
              a.doppelt ? "doppelte erlaubt" : "keine doppelten");
  std::printf("Antwort (gut richtig)  Geheimzahlen  mindestens  bester zweiter Tipp\n");
  for (int t = 0; t < a.antworten; ++t) {
    if (t == a.sieg || groesse[static_cast<std::size_t>(t)] == 0)
      continue;
    const int richtig = t / (ziffern + 1);
    const int gut = t % (ziffern + 1) - richtig;
    const Ziffern z = ziffernVon(besterZweiter[static_cast<std::size_t>(t)], ziffern);
    std::string text;
    for (int i = 0; i < ziffern; ++i)
      text += static_cast<char>('0' + z[static_cast<std::size_t>(i)]);
    std::printf("%d %d  %21d  %10lld  %s\n", gut, richtig, groesse[static_cast<std::size_t>(t)],
                static_cast<long long>(beste[static_cast<std::size_t>(t)]), text.c_str());
    summe += beste[static_cast<std::size_t>(t)];
  }
  const auto sek = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("Untere Schranke nach %s: %lld Züge, Mittel %.4f (%.0f s)\n", ersterText.c_str(),
              static_cast<long long>(summe), static_cast<double>(summe) / static_cast<double>(l.geheim.size()), sek);
  return 0;
}
