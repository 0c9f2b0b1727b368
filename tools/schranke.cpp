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
// The answers come from the packed codes, not from a table, so a run over a million
// secrets needs some ten megabytes; it prints how far it is and, at the end, the bound of
// every part after the first guess.
#include "optimum_tafel.h"

#include <algorithm>
#include <array>
#include <atomic>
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

using kf::Packcode;
using kf::Vorrat;
using kf::Ziffern;
using kf::optimum::klassen;
using kf::optimum::rampe;
using kf::wertung::kSchluessel;
using kf::wertung::schluessel;

struct Lauf {
  unsigned sieg = 0;
  std::size_t teile = 0;         // answers that do not end the game and can occur
  const Vorrat* tipps = nullptr;  // every code of this length
  std::vector<Packcode> geheim;   // the secrets
  std::vector<unsigned> ersteAntwort;  // of each secret to the first guess
  Ziffern erster{};
};

// One code per class of the guesses `verlauf` (every code where they allow no swap).
std::vector<std::uint32_t> vertreter(const Vorrat& codes, std::span<const Ziffern> verlauf)
{
  const auto klasse = klassen(codes, verlauf);
  std::vector<std::uint32_t> aus;
  for (std::uint32_t c = 0; c < codes.groesse(); ++c)
    if (klasse.empty() || klasse[c] == c)
      aus.push_back(c);
  return aus;
}

// The least a part after the first guess can need with this second guess: each of its
// parts after the second guess gets the best split any third guess makes of it.
std::vector<std::int64_t> mitZweitem(const Lauf& l, std::uint32_t zweiter, const std::vector<std::int64_t>& besteBisher)
{
  const Packcode g2 = l.tipps->code(zweiter);
  std::vector<std::int64_t> aus(kSchluessel, 0);
  // the secrets in order of (first answer, second answer); the second guess itself is
  // found with it and drops out
  std::vector<std::pair<unsigned, Packcode>> folge;
  folge.reserve(l.geheim.size());
  for (std::size_t s = 0; s < l.geheim.size(); ++s) {
    const unsigned a1 = l.ersteAntwort[s];
    if (a1 == l.sieg)
      continue;
    ++aus[a1];  // everyone left gets the second guess
    const unsigned a2 = schluessel(g2, l.geheim[s]);
    if (a2 != l.sieg)
      folge.emplace_back(a1 * kSchluessel + a2, l.geheim[s]);
  }
  std::stable_sort(folge.begin(), folge.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  struct Gruppe {
    std::size_t von, bis;
    unsigned teil;
    std::int64_t beste = std::numeric_limits<std::int64_t>::max();
    std::size_t teile = 0;
  };
  std::vector<Gruppe> gruppen;
  std::vector<Packcode> reihe(folge.size());
  for (std::size_t i = 0; i < folge.size(); ++i) {
    reihe[i] = folge[i].second;
    if (i == 0 || folge[i].first != folge[i - 1].first)
      gruppen.push_back({i, i, static_cast<unsigned>(folge[i].first / kSchluessel)});
    gruppen.back().bis = i + 1;
  }
  // Not worth the third guesses if even perfect splits below cannot beat what another
  // second guess already showed for every part.
  std::vector<std::int64_t> grob = aus;
  for (const Gruppe& gr : gruppen)
    grob[gr.teil] += rampe(gr.bis - gr.von, l.teile);
  bool lohnt = false;
  for (std::size_t t = 0; t < kSchluessel; ++t)
    lohnt = lohnt || (aus[t] > 0 && grob[t] < besteBisher[t]);
  if (!lohnt)
    return grob;
  const std::vector<std::uint32_t> dritte = vertreter(*l.tipps, std::vector<Ziffern>{l.erster, l.tipps->ziffern(zweiter)});
  // Each part's own ramp: no code, and so no code on any smaller set of it, gets more
  // answers out of it than the most any third guess gets (the classes cover every code).
  std::array<std::int32_t, kSchluessel> zaehler{};
  const auto zaehle = [&](const Packcode& g3, const Gruppe& gr) {
    zaehler.fill(0);
    for (std::size_t i = gr.von; i < gr.bis; ++i)
      ++zaehler[schluessel(g3, reihe[i])];
  };
  for (Gruppe& gr : gruppen) {
    const std::size_t n = gr.bis - gr.von;
    const std::size_t moeglich = std::min(l.teile, n);
    for (std::size_t k = 0; k < dritte.size() && gr.teile < moeglich; ++k) {
      zaehle(l.tipps->code(dritte[k]), gr);
      std::size_t teile = 0;
      for (unsigned b = 0; b < kSchluessel; ++b)
        teile += b != l.sieg && zaehler[b] > 0 ? 1U : 0U;
      gr.teile = std::max(gr.teile, teile);
    }
    // no split beats the even one
    const std::int64_t eben = rampe(n, gr.teile);
    for (std::size_t k = 0; k < dritte.size() && gr.beste > eben; ++k) {
      zaehle(l.tipps->code(dritte[k]), gr);
      std::int64_t summe = static_cast<std::int64_t>(n);
      for (unsigned b = 0; b < kSchluessel; ++b)
        if (b != l.sieg)
          summe += rampe(static_cast<std::size_t>(zaehler[b]), gr.teile);
      gr.beste = std::min(gr.beste, summe);
    }
  }
  for (const Gruppe& gr : gruppen)
    aus[gr.teil] += gr.beste;
  return aus;
}

std::string text(const Ziffern& z, int ziffern)
{
  std::string aus;
  for (int i = 0; i < ziffern; ++i)
    aus += static_cast<char>('0' + z[static_cast<std::size_t>(i)]);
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
  l.sieg = kf::wertung::sieg(ziffern);
  l.tipps = &Vorrat::von({ziffern, true});
  const Vorrat& geheim = Vorrat::von({ziffern, art == "doppelt"});
  for (std::size_t s = 0; s < geheim.groesse(); ++s)
    l.geheim.push_back(geheim.code(s));
  for (std::size_t i = 0; i < ersterText.size(); ++i)
    l.erster[i] = static_cast<std::uint32_t>(ersterText[i] - '0');
  const Packcode erster = kf::packe(l.erster, ziffern);
  for (const Packcode& s : l.geheim)
    l.ersteAntwort.push_back(schluessel(erster, s));
  // With no repeats among the secrets fewer answers can occur than the places allow (six
  // digits of ten: at least two in common); the ramp counts those that can.
  for (const std::uint32_t w : vertreter(*l.tipps, {})) {
    std::array<bool, kSchluessel> kommt{};
    for (const Packcode& s : l.geheim)
      kommt[schluessel(l.tipps->code(w), s)] = true;
    kommt[l.sieg] = false;
    l.teile = std::max(l.teile, static_cast<std::size_t>(std::count(kommt.begin(), kommt.end(), true)));
  }

  const std::vector<std::uint32_t> zweite = vertreter(*l.tipps, std::vector<Ziffern>{l.erster});
  std::fprintf(stderr, "%zu Geheimzahlen, %zu Klassen für den zweiten Tipp\n", l.geheim.size(), zweite.size());

  // The most promising second guesses first, so that the others can be cut short.
  std::vector<std::pair<std::int64_t, std::uint32_t>> reihenfolge;
  {
    const std::vector<std::int64_t> keine(kSchluessel, 0);
    for (const std::uint32_t w : zweite) {
      const auto g = mitZweitem(l, w, keine);
      reihenfolge.emplace_back(std::accumulate(g.begin(), g.end(), std::int64_t{0}), w);
    }
    std::sort(reihenfolge.begin(), reihenfolge.end());
  }

  std::vector<std::int64_t> beste(kSchluessel, std::numeric_limits<std::int64_t>::max());
  std::vector<std::uint32_t> besterZweiter(kSchluessel, 0);
  std::mutex schloss;
  std::atomic<std::size_t> naechster{0};
  std::size_t fertig = 0;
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

  std::vector<std::size_t> groesse(kSchluessel, 0);
  for (const unsigned a1 : l.ersteAntwort)
    ++groesse[a1];
  std::int64_t summe = static_cast<std::int64_t>(l.geheim.size());
  std::printf("Erster Tipp %s, %d Ziffern, %s: jeder Code als Tipp\n", ersterText.c_str(), ziffern,
              art == "doppelt" ? "doppelte erlaubt" : "keine doppelten");
  std::printf("Antwort (gut richtig)  Geheimzahlen  mindestens  bester zweiter Tipp\n");
  for (unsigned t = 0; t < kSchluessel; ++t) {
    if (t == l.sieg || groesse[t] == 0)
      continue;
    const kf::Bewertung b = kf::wertung::bewertung(t);
    std::printf("%d %d  %21zu  %10lld  %s\n", b.gut, b.richtig, groesse[t], static_cast<long long>(beste[t]),
                text(l.tipps->ziffern(besterZweiter[t]), ziffern).c_str());
    summe += beste[t];
  }
  const auto sek = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("Untere Schranke nach %s: %lld Züge, Mittel %.4f (%.0f s)\n", ersterText.c_str(),
              static_cast<long long>(summe), static_cast<double>(summe) / static_cast<double>(l.geheim.size()), sek);
  return 0;
}
