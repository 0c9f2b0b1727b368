// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_suche.cpp: the exact search – branch and bound over every code as a guess.
#include "optimum_suche.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <unordered_set>

// The counting loops built twice on x86-64, for processors with 256-bit vectors and for
// the rest; the loader picks.
#if defined(__x86_64__) && defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define KF_VEKTOR __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef KF_VEKTOR
#define KF_VEKTOR
#endif

namespace kf::optimum {

Suche::Suche(const Codetafel& tafel, Optionen optionen) : tafel_(tafel), optionen_(optionen)
{
  // One guess ends the game for at most one secret and splits the others into at most
  // `teile` parts: at most 1, teile, teile², … secrets are found with 1, 2, 3, … guesses.
  const auto teile = static_cast<std::size_t>(tafel.antworten() - 1);
  untere_.assign(tafel.groesse() + 1, 0);
  for (std::size_t p = 1; p <= tafel.groesse(); ++p)
    untere_[p] = static_cast<int>(rampe(p, teile));
  alleCodes_.resize(tafel.groesse());
  std::iota(alleCodes_.begin(), alleCodes_.end(), Index{0});
  tabelle_.resize(std::size_t{1} << 12);  // grows as it fills
  zaehler8_.resize(tafel.antworten() * tafel.groesse());
  zaehler16_.resize(tafel.antworten() * tafel.groesse());
  extra16_.resize(tafel.groesse());
  extra32_.resize(tafel.groesse());
  schranke_.resize(tafel.groesse());
  teileZahl_.resize(tafel.groesse());
  nLogN_.resize(tafel.groesse() + 1);
  for (std::size_t k = 2; k <= tafel.groesse(); ++k)
    nLogN_[k] = static_cast<float>(k) * std::log2(static_cast<float>(k));
  // untere_ as a sum of ramps, for the scan: Σ_d max(0, k − C_d) with C_d the secrets
  // found in fewer than d guesses (0, 1, 1 + teile, …).
  for (std::size_t c = 0, ebene = 1; c <= tafel.groesse(); c += ebene, ebene *= teile)
    rampen_.push_back(static_cast<int>(c));
}

// The place of the set m (fingerprint f) in the table, or the free place where it goes.
// A place holds its set's secrets too: a set is the same only if they are, so no two sets
// that share a fingerprint can ever be taken for one another.
Suche::Platz* Suche::suche(const Menge& m, const Fingerabdruck& f) const
{
  const std::size_t maske = tabelle_.size() - 1;
  for (std::size_t i = f.a & maske;; i = (i + 1) & maske) {
    Platz& p = tabelle_[i];
    if (p.belegt == 0)
      return &p;
    if (p.f == f && p.groesse == m.size()
        && std::equal(m.begin(), m.end(), mengen_.begin() + static_cast<std::ptrdiff_t>(p.ort))) {
      return &p;
    }
  }
}

void Suche::lege(const Menge& m, const Fingerabdruck& f, int wert, bool exakt, Index tipp)
{
  Platz* p = suche(m, f);
  if (p->belegt == 2)
    return;
  if (p->belegt == 1 && !exakt) {
    p->wert = std::max(p->wert, wert);
    return;
  }
  if (p->belegt == 0) {
    ++belegt_;
    p->f = f;
    p->groesse = static_cast<std::uint32_t>(m.size());
    p->ort = mengen_.size();
    mengen_.insert(mengen_.end(), m.begin(), m.end());
  }
  p->wert = wert;
  p->tipp = tipp;
  p->belegt = exakt ? 2 : 1;
  if (belegt_ * 2 > tabelle_.size())
    raeume();
  statistik_.eintraege = belegt_;
}

// Grows the table, or once it holds enough forgets what is cheapest to find again: the
// small sets first, lower bounds before exact values.
void Suche::raeume()
{
  std::vector<Platz> alt;
  alt.swap(tabelle_);
  const bool voll = belegt_ > optionen_.hoechstensEintraege;
  std::size_t ab = 0;
  if (voll) {
    // Keep at most a quarter of the table: the larger sets.
    ab = optionen_.behalteAb;
    for (;; ab *= 2) {
      std::size_t bleiben = 0;
      for (const Platz& p : alt)
        bleiben += p.belegt != 0 && p.groesse > ab && (p.belegt == 2 || p.groesse > 4 * ab);
      if (bleiben * 4 <= alt.size())
        break;
    }
  }
  tabelle_.assign(voll ? alt.size() : alt.size() * 2, Platz{});
  belegt_ = 0;
  // The sets that stay are copied to a fresh store when some are forgotten.
  std::vector<Index> mengen;
  if (voll)
    mengen.reserve(mengen_.size() / 2);
  for (Platz p : alt) {
    if (p.belegt == 0 || (voll && !(p.groesse > ab && (p.belegt == 2 || p.groesse > 4 * ab))))
      continue;
    if (voll) {
      const auto von = mengen_.begin() + static_cast<std::ptrdiff_t>(p.ort);
      p.ort = mengen.size();
      mengen.insert(mengen.end(), von, von + p.groesse);
    }
    const std::size_t maske = tabelle_.size() - 1;
    std::size_t i = p.f.a & maske;
    while (tabelle_[i].belegt != 0)
      i = (i + 1) & maske;
    tabelle_[i] = p;
    ++belegt_;
  }
  if (voll)
    mengen_.swap(mengen);
}

std::optional<Suche::Wissen> Suche::weiss(const Menge& m) const
{
  const Platz* p = suche(m, fingerabdruck(m));
  if (p->belegt == 0)
    return std::nullopt;
  return Wissen{p->wert, p->belegt == 2, p->tipp};
}

void Suche::merke(const Menge& m, const Wissen& w)
{
  lege(m, fingerabdruck(m), w.wert, w.exakt, w.tipp);
}

Suche::Wissen Suche::bester(const Menge& m, std::span<const Zug> pfad)
{
  const Wissen w = schnell(m, fingerabdruck(m));
  if (w.exakt)
    return w;
  // Worked out again, without reports, and the point the search stood at kept.
  const auto pfadVorher = pfad_;
  Meldung meldungVorher;
  std::swap(meldungVorher, meldung_);
  pfad_.assign(pfad.begin(), pfad.end());
  const auto obenVorher = obenTiefe_;
  obenTiefe_ = static_cast<std::size_t>(-1);
  const Wissen neu = loeseIntern(m, kUnendlich);
  obenTiefe_ = obenVorher;
  pfad_ = pfadVorher;
  std::swap(meldungVorher, meldung_);
  return neu;
}

Suche::Wissen Suche::loeseGenau(const Menge& m, std::span<const Zug> pfad, int ober)
{
  pfad_.assign(pfad.begin(), pfad.end());
  obenTiefe_ = pfad.size();
  return loeseIntern(m, ober);
}

// What is known about m without a scan of the candidates: the table, and for a small set
// the guesses among its own secrets.
Suche::Wissen Suche::schnell(const Menge& m, const Fingerabdruck& f)
{
  const std::size_t n = m.size();
  if (n == 1)
    return {1, true, m[0]};
  if (n == 2)
    return {3, true, m[0]};
  Wissen w{untere_[n], false, m[0]};
  if (const Platz* p = suche(m, f); p->belegt != 0) {
    ++statistik_.treffer;
    if (p->belegt == 2)
      return Wissen{p->wert, true, p->tipp, true};
    w.wert = std::max(w.wert, p->wert);
    w.gesucht = true;
  }
  if (n <= tafel_.antworten() && w.wert <= static_cast<int>(2 * n)) {
    // A secret of the set as the guess: n + (singles) + 3·(pairs) when the others fall
    // apart into parts of at most two. 2n − 1 (all single) is the least any set can need;
    // without such a guess 2n is, and one pair among singles reaches it.
    const unsigned sieg = tafel_.sieg();
    int beste = kUnendlich;
    Index besterTipp = m[0];
    for (const Index g : m) {
      std::array<std::uint8_t, wertung::kSchluessel> zaehler{};
      bool klein = true;
      int wert = static_cast<int>(n);
      for (const Index s : m) {
        const unsigned a = tafel_.antwort(g, s);
        if (a == sieg)
          continue;
        const auto z = ++zaehler[a];
        wert += z == 1 ? 1 : 2;
        klein = klein && z <= 2;
      }
      if (klein && wert < beste) {
        beste = wert;
        besterTipp = g;
      }
    }
    if (beste == static_cast<int>(2 * n - 1) || (beste == static_cast<int>(2 * n) && w.wert <= beste))
      return Wissen{beste, true, besterTipp};
    w.wert = std::max(w.wert, static_cast<int>(2 * n));
    if (n == 3)  // a secret of the three leaves a pair
      return Wissen{6, true, m[0]};
  }
  return w;
}

// One code per class of the guesses on pfad_ (all codes when there is only one class per
// code). Siblings share their guesses, so the last few answers are kept.
const std::vector<Index>& Suche::vertreter()
{
  std::vector<Index> verlauf;
  for (const Zug& z : pfad_)
    verlauf.push_back(z.tipp);
  std::sort(verlauf.begin(), verlauf.end());
  verlauf.erase(std::unique(verlauf.begin(), verlauf.end()), verlauf.end());
  for (const auto& [v, liste] : klassenGemerkt_)
    if (v == verlauf)
      return liste;
  const auto klasse = klassen(tafel_, verlauf);
  std::vector<Index> liste;
  if (klasse.empty()) {
    liste = alleCodes_;
  } else {
    for (std::size_t c = 0; c < klasse.size(); ++c)
      if (klasse[c] == c)
        liste.push_back(static_cast<Index>(c));
  }
  if (klassenGemerkt_.size() >= 64)
    klassenGemerkt_.pop_front();
  klassenGemerkt_.emplace_back(std::move(verlauf), std::move(liste));
  return klassenGemerkt_.back().second;
}

// The bound of the best split of m (m reached by pfad_), remembered as its lower bound.
int Suche::vorschau(const Menge& m, const Fingerabdruck& f)
{
  std::vector<Kandidat> keine;
  int kleinste = kUnendlich;
  int draussen = kUnendlich;
  kandidaten(m, -kUnendlich, keine, kleinste, draussen);
  const int wert = std::max(untere_[m.size()], kleinste);
  lege(m, f, wert, false, 0);
  return wert;
}

namespace {

// For every guess at once, how many secrets of m fall on each answer (zaehler[a · codes +
// g]), and the least its split promises: Σ over the parts of untere[k] = k + max(0, k − 1) +
// Σ_d max(0, k − C_d), which with h the hit and t the parts is n + 2(n − h) − t + the
// steeper ramps. The loops over the guesses are written so that the compiler runs them on
// many guesses per instruction (plain pointers: a store through a byte pointer could
// otherwise change any vector's).
template <typename Z, typename Extra>
[[gnu::always_inline]] inline void zaehleAlleMit(const Codetafel& tafel, std::span<const Index> m, Z* zaehler,
                                                 const std::vector<int>& rampen, std::int32_t* schranke,
                                                 std::uint8_t* teileZahl, Extra* extra)
{
  const std::size_t codes = tafel.groesse();
  const unsigned antworten = tafel.antworten();
  const unsigned sieg = tafel.sieg();
  constexpr std::size_t kBlock = 1024;  // the counters of a block of guesses stay in the first cache
  std::fill(zaehler, zaehler + antworten * codes, Z{0});
  for (std::size_t g0 = 0; g0 < codes; g0 += kBlock) {
    const std::size_t laenge = std::min(kBlock, codes - g0);
    for (const Index s : m) {
      const std::uint8_t* const zeile = tafel.zeile(s) + g0;
      for (unsigned a = 0; a < antworten; ++a) {
        Z* const z = zaehler + a * codes + g0;
        const auto wert = static_cast<std::uint8_t>(a);
        for (std::size_t g = 0; g < laenge; ++g)
          z[g] = static_cast<Z>(z[g] + (zeile[g] == wert ? 1 : 0));
      }
    }
  }
  std::fill(extra, extra + codes, Extra{0});
  std::fill(teileZahl, teileZahl + codes, std::uint8_t{0});
  for (unsigned a = 0; a < antworten; ++a) {
    if (a == sieg)
      continue;
    const Z* const z = zaehler + a * codes;
    for (std::size_t g = 0; g < codes; ++g)
      teileZahl[g] = static_cast<std::uint8_t>(teileZahl[g] + (z[g] != 0 ? 1 : 0));
    for (std::size_t d = 2; d < rampen.size() && rampen[d] < static_cast<int>(m.size()); ++d) {
      const auto c = static_cast<Z>(rampen[d]);
      for (std::size_t g = 0; g < codes; ++g)
        extra[g] = static_cast<Extra>(extra[g] + (z[g] > c ? z[g] - c : 0));
    }
  }
  const Z* const treffer = zaehler + sieg * codes;
  const int n3 = 3 * static_cast<int>(m.size());
  for (std::size_t g = 0; g < codes; ++g)
    schranke[g] = n3 - 2 * static_cast<int>(treffer[g]) - teileZahl[g] + static_cast<int>(extra[g]);
}

KF_VEKTOR void zaehleAlle8(const Codetafel& tafel, std::span<const Index> m, std::uint8_t* zaehler,
                           const std::vector<int>& rampen, std::int32_t* schranke, std::uint8_t* teileZahl,
                           std::uint16_t* extra)
{
  zaehleAlleMit(tafel, m, zaehler, rampen, schranke, teileZahl, extra);
}

KF_VEKTOR void zaehleAlle16(const Codetafel& tafel, std::span<const Index> m, std::uint16_t* zaehler,
                            const std::vector<int>& rampen, std::int32_t* schranke, std::uint8_t* teileZahl,
                            std::int32_t* extra)
{
  zaehleAlleMit(tafel, m, zaehler, rampen, schranke, teileZahl, extra);
}

}  // namespace

void Suche::zaehleAlle(const Menge& m)
{
  if (m.size() < 256) {
    zaehleAlle8(tafel_, m, zaehler8_.data(), rampen_, schranke_.data(), teileZahl_.data(), extra16_.data());
  } else {
    zaehleAlle16(tafel_, m, zaehler16_.data(), rampen_, schranke_.data(), teileZahl_.data(), extra32_.data());
  }
}

// The split of m by a guess as a value: its parts named in the order they first appear,
// the hit apart. Guesses that split alike are worth the same. Up to 16 secrets the split
// is packed into the first number exactly; above, two hashes come first (most splits
// differ there) and the part of every secret after them, so that splits are equal only if
// they are the same.
Suche::Teilung Suche::teilung(const Menge& m, Index g) const
{
  const std::size_t n = m.size();
  const unsigned sieg = tafel_.sieg();
  const Packcode tipp = tafel_.code(g);
  std::array<std::uint8_t, wertung::kSchluessel> name;
  name.fill(0xFF);
  std::uint8_t naechster = 0;
  Teilung t;
  t.a = 0x6A09E667F3BCC908ULL;
  t.b = 0xBB67AE8584CAA73BULL;
  if (n <= 16) {  // exactly: four bits per secret
    for (std::size_t j = 0; j < n; ++j) {
      const auto a = tafel_.antwort(tipp, tafel_.code(m[j]));
      if (a == sieg) {
        t.a = (t.a << 4) | 15U;
        continue;
      }
      if (name[a] == 0xFF)
        name[a] = naechster++;
      t.a = (t.a << 4) | name[a];
    }
    t.b = n;
    return t;
  }
  t.teile.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    const auto a = tafel_.antwort(tipp, tafel_.code(m[j]));
    std::uint8_t x = 0xFF;
    if (a != sieg) {
      if (name[a] == 0xFF)
        name[a] = naechster++;
      x = name[a];
    }
    t.teile[j] = x;
    t.a = (t.a ^ x) * 0x100000001B3ULL;
    t.b = (t.b + x + 1) * 0x9E3779B97F4A7C15ULL;
    t.b ^= t.b >> 31;
  }
  return t;
}

void Suche::kandidaten(const Menge& m, int ober, std::vector<Kandidat>& aus, int& kleinste, int& draussen)
{
  const std::size_t n = m.size();
  const std::size_t codes = tafel_.groesse();
  const unsigned antworten = tafel_.antworten();
  const unsigned sieg = tafel_.sieg();

  // One guess per class of the guesses so far.
  const std::vector<Index>* liste = &alleCodes_;
  if (n >= optionen_.symmetrieAb)
    liste = &vertreter();
  ++statistik_.knoten;
  statistik_.paare += codes * n;

  zaehleAlle(m);
  const auto zahl = [&](unsigned a, std::size_t g) -> std::size_t {
    return n < 256 ? zaehler8_[a * codes + g] : zaehler16_[a * codes + g];
  };

  kleinste = kUnendlich;
  draussen = kUnendlich;
  aus.clear();
  for (const Index gi : *liste) {
    const int schranke = schranke_[gi];
    const unsigned teile = teileZahl_[gi];
    const bool trifft = zahl(sieg, gi) != 0;
    if (teile <= 1 && !trifft)
      continue;  // tells nothing
    kleinste = std::min(kleinste, schranke);
    if (schranke >= ober) {
      draussen = std::min(draussen, schranke);
      continue;
    }
    float streuung = trifft ? -2.0F : 0.0F;
    for (unsigned a = 0; a < antworten; ++a)
      streuung += nLogN_[zahl(a, gi)];
    aus.push_back({schranke, gi, static_cast<std::uint8_t>(teile), trifft, streuung});
    ++statistik_.kandidaten;
  }

  if (optionen_.breiteAb != 0 && n > optionen_.breiteAb && aus.size() > optionen_.breite) {
    // A narrower search: half the ones that tell the most, half the ones that promise
    // the fewest guesses, of the ones that split anew.
    std::unordered_set<Teilung, TeilungHash> gesehen;
    std::erase_if(aus, [&](const Kandidat& k) { return !gesehen.insert(teilung(m, k.tipp)).second; });
  }
  if (optionen_.breiteAb != 0 && n > optionen_.breiteAb && aus.size() > optionen_.breite) {
    const std::size_t haelfte = (optionen_.breite + 1) / 2;
    const auto nachStreuung = [](const Kandidat& a, const Kandidat& b) {
      return a.streuung < b.streuung || (a.streuung == b.streuung && a.tipp < b.tipp);
    };
    const auto nachSchranke = [](const Kandidat& a, const Kandidat& b) {
      return a.schranke < b.schranke || (a.schranke == b.schranke && a.tipp < b.tipp);
    };
    std::partial_sort(aus.begin(), aus.begin() + static_cast<std::ptrdiff_t>(haelfte), aus.end(), nachStreuung);
    std::partial_sort(aus.begin() + static_cast<std::ptrdiff_t>(haelfte),
                      aus.begin() + static_cast<std::ptrdiff_t>(optionen_.breite), aus.end(), nachSchranke);
    aus.resize(optionen_.breite);
  }
}

int Suche::loese(const Menge& m, std::span<const Zug> pfad, int ober)
{
  return loeseGenau(m, pfad, ober).wert;
}

Suche::Wissen Suche::loeseIntern(const Menge& m, int ober)
{
  const std::size_t n = m.size();
  const Fingerabdruck f = fingerabdruck(m);
  const Wissen bekannt = schnell(m, f);
  if (bekannt.exakt || bekannt.wert >= ober)
    return bekannt;
  if (optionen_.anhalten != nullptr && optionen_.anhalten->load(std::memory_order_relaxed))
    throw Angehalten{};

  std::vector<Kandidat> liste;
  int kleinste = kUnendlich;
  int draussen = kUnendlich;  // the least bound of the guesses left out for `ober`
  const bool tiefGenug = pfad_.size() >= optionen_.grenze;
  kandidaten(m, tiefGenug ? -kUnendlich : ober, liste, kleinste, draussen);
  const auto melde = [&](int wert, bool exakt) {
    if (meldung_.an && pfad_.size() <= meldung_.tiefe && n >= meldung_.ab)
      meldung_.an(pfad_, m, wert, exakt);
  };
  if (kleinste >= ober || tiefGenug) {
    const int wert = std::max(bekannt.wert, kleinste);
    lege(m, f, wert, false, 0);
    melde(wert, false);
    return {wert, false, 0};
  }

  // The one that tells the most first, for a good value to measure the others by; then in
  // the order of their bounds, so that the first that cannot beat the best ends the search
  // (taken from a heap: most of them are never looked at).
  const auto vorn = std::min_element(liste.begin(), liste.end(), [](const Kandidat& a, const Kandidat& b) {
    return a.streuung < b.streuung || (a.streuung == b.streuung && a.tipp < b.tipp);
  });
  std::iter_swap(liste.begin(), vorn);
  const auto spaeter = [](const Kandidat& a, const Kandidat& b) {
    if (a.schranke != b.schranke)
      return a.schranke > b.schranke;
    if (a.trifft != b.trifft)
      return b.trifft;
    if (a.streuung != b.streuung)
      return a.streuung > b.streuung;
    return a.tipp > b.tipp;
  };
  const auto rest = liste.begin() + 1;
  auto ende = liste.end();
  std::make_heap(rest, ende, spaeter);

  int beste = ober;
  Index besterTipp = 0;
  bool gefunden = false;
  bool besteExakt = false;
  // The least any guess can need: those left out by their bound count with that bound,
  // those tried with what they were shown to need at least.
  int gescheitert = draussen;
  std::vector<Menge> teilmengen(tafel_.antworten());
  struct Teil {
    unsigned antwort;
    int wert;
    bool exakt;
    bool gesucht;
  };
  std::vector<Teil> offen;
  std::vector<Teilung> versucht;  // guesses that split alike are tried once
  const bool oben = pfad_.size() == obenTiefe_;
  for (bool erster = true;; erster = false) {
    if (!erster) {
      if (ende == rest)
        break;
      std::pop_heap(rest, ende, spaeter);
      --ende;
    }
    const Kandidat& k = erster ? liste.front() : *ende;
    if (k.schranke >= beste) {
      gescheitert = std::min(gescheitert, k.schranke);
      if (erster)
        continue;
      break;
    }
    const Teilung art = teilung(m, k.tipp);
    if (std::find(versucht.begin(), versucht.end(), art) != versucht.end()) {
      ++statistik_.doppelt;
      continue;
    }
    versucht.push_back(art);
    ++statistik_.versucht;
    for (auto& t : teilmengen)
      t.clear();
    const Packcode tipp = tafel_.code(k.tipp);
    for (const Index s : m)
      teilmengen[tafel_.antwort(tipp, tafel_.code(s))].push_back(s);
    offen.clear();
    for (unsigned a = 0; a < teilmengen.size(); ++a)
      if (a != tafel_.sieg() && teilmengen[a].size() > 2)
        offen.push_back({a, untere_[teilmengen[a].size()], false, false});
    std::sort(offen.begin(), offen.end(), [&](const Teil& a, const Teil& b) {
      return teilmengen[a.antwort].size() > teilmengen[b.antwort].size();
    });
    // First what is known without searching, then the parts one by one, each with what the
    // others leave it.
    int summe = k.schranke;
    for (Teil& t : offen) {
      const Menge& teil = teilmengen[t.antwort];
      const Wissen w = schnell(teil, fingerabdruck(teil));
      summe += w.wert - t.wert;
      t.wert = w.wert;
      t.exakt = w.exakt;
      t.gesucht = w.gesucht;
      if (summe >= beste)
        break;
    }
    if (summe < beste && offen.size() > 1) {
      for (Teil& t : offen) {
        const Menge& teil = teilmengen[t.antwort];
        if (t.exakt || t.gesucht || teil.size() < optionen_.vorschauAb)
          continue;
        pfad_.push_back({k.tipp, static_cast<std::uint8_t>(t.antwort)});
        const int wert = vorschau(teil, fingerabdruck(teil));
        pfad_.pop_back();
        summe += wert - t.wert;
        t.wert = wert;
        t.gesucht = true;
        if (summe >= beste)
          break;
      }
    }
    bool exakt = true;
    for (Teil& t : offen) {
      if (summe >= beste)
        break;
      if (!t.exakt) {
        const int rahmen = beste - (summe - t.wert);
        pfad_.push_back({k.tipp, static_cast<std::uint8_t>(t.antwort)});
        const Wissen w = loeseIntern(teilmengen[t.antwort], rahmen);
        pfad_.pop_back();
        summe += w.wert - t.wert;
        t.wert = w.wert;
        t.exakt = w.exakt;
      }
      exakt = exakt && t.exakt;
    }
    if (oben && meldung_.versuch)
      meldung_.versuch(k.tipp, versucht.size(), liste.size(), summe, summe < beste, std::min(summe, beste));
    if (summe >= beste) {
      gescheitert = std::min(gescheitert, summe);
      continue;
    }
    beste = summe;
    besterTipp = k.tipp;
    gefunden = true;
    besteExakt = exakt;
  }
  if (gefunden) {
    if (!besteExakt)  // cut off below: what the table knew may be more
      beste = std::max(beste, bekannt.wert);
    lege(m, f, beste, besteExakt, besterTipp);
    melde(beste, besteExakt);
    return {beste, besteExakt, besterTipp};
  }
  const int wert = std::max(bekannt.wert, gescheitert);
  lege(m, f, wert, false, 0);
  melde(wert, false);
  return {wert, false, 0};
}

}  // namespace kf::optimum
