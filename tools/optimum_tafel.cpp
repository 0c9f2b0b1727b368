// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_tafel.cpp: the codes of a setup and their answers, sets of secrets, and the
// classes of guesses.
#include "optimum_tafel.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

namespace kf::optimum {

namespace {

std::uint64_t mix(std::uint64_t x)
{
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

Codetafel::Codetafel(Aufbau aufbau) : aufbau_(aufbau)
{
  const Vorrat& vorrat = Vorrat::von(aufbau);
  aufbau_ = vorrat.aufbau();
  const int n = aufbau_.ziffern;
  std::size_t werte = 1;
  for (int i = 0; i < n; ++i)
    werte *= 10;
  indexVonWert_.assign(werte, -1);
  for (std::size_t i = 0; i < vorrat.groesse(); ++i) {
    const Ziffern z = vorrat.ziffern(i);
    ziffern_.push_back(z);
    codes_.push_back(packe(z, n));
    std::size_t wert = 0;
    for (int s = 0; s < n; ++s)
      wert = wert * 10 + z[static_cast<std::size_t>(s)];
    indexVonWert_[wert] = static_cast<std::int32_t>(i);
  }
  // Every guess is a renaming of digits away from one whose digits first appear in the
  // order 0, 1, 2, …; those against every secret give every key there is.
  std::set<unsigned> schluessel;
  for (std::size_t g = 0; g < codes_.size(); ++g) {
    unsigned naechste = 0;
    bool erste = true;
    for (int s = 0; s < n && erste; ++s) {
      const auto d = ziffern_[g][static_cast<std::size_t>(s)];
      if (d == naechste)
        ++naechste;
      else
        erste = d < naechste;
    }
    if (!erste)
      continue;
    for (const Packcode& c : codes_)
      schluessel.insert(wertung::schluessel(codes_[g], c));
  }
  schluessel_.assign(schluessel.begin(), schluessel.end());
  dicht_.fill(0xFF);
  for (std::size_t i = 0; i < schluessel_.size(); ++i)
    dicht_[schluessel_[i]] = static_cast<std::uint8_t>(i);
  sieg_ = dicht_[wertung::sieg(n)];
  tafel_.resize(codes_.size() * codes_.size());
  for (std::size_t geheim = 0; geheim < codes_.size(); ++geheim)
    for (std::size_t tipp = 0; tipp < codes_.size(); ++tipp)
      tafel_[geheim * codes_.size() + tipp] = dicht_[wertung::schluessel(codes_[tipp], codes_[geheim])];
}

std::string Codetafel::text(Index i) const
{
  std::string s;
  for (int p = 0; p < aufbau_.ziffern; ++p)
    s += static_cast<char>('0' + ziffern_[i][static_cast<std::size_t>(p)]);
  return s;
}

std::optional<Index> Codetafel::index(const Ziffern& z) const
{
  std::size_t wert = 0;
  for (int s = 0; s < aufbau_.ziffern; ++s) {
    if (z[static_cast<std::size_t>(s)] > 9)
      return std::nullopt;
    wert = wert * 10 + z[static_cast<std::size_t>(s)];
  }
  if (indexVonWert_[wert] < 0)
    return std::nullopt;
  return static_cast<Index>(indexVonWert_[wert]);
}

std::string Codetafel::schritt(unsigned antwort) const
{
  const Bewertung b = bewertung(antwort);
  return {static_cast<char>('0' + b.gut), static_cast<char>('0' + b.richtig)};
}

std::optional<unsigned> Codetafel::antwortVon(const Bewertung& b) const
{
  const unsigned k = wertung::schluessel(b);
  if (b.gut < 0 || b.richtig < 0 || b.gut + b.richtig > aufbau_.ziffern || dicht_[k] == 0xFF)
    return std::nullopt;
  return dicht_[k];
}

Fingerabdruck fingerabdruck(std::span<const Index> m)
{
  std::uint64_t a = 0x243F6A8885A308D3ULL ^ m.size();
  std::uint64_t b = 0x13198A2E03707344ULL + m.size();
  for (const Index x : m) {
    a = (std::rotl(a, 5) ^ x) * 0x9E3779B97F4A7C15ULL;
    b = (b + x + 1) * 0xD6E8FEB86659FD93ULL;
    b ^= b >> 29;
  }
  return {mix(a), mix(b ^ 0xA4093822299F31D0ULL)};
}

Menge filtere(const Codetafel& tafel, std::span<const Index> aus, std::span<const Zug> zuege)
{
  Menge m;
  for (const Index s : aus) {
    bool passt = true;
    for (const Zug& z : zuege)
      passt = passt && tafel.antwort(z.tipp, s) == z.antwort;
    if (passt)
      m.push_back(s);
  }
  return m;
}

std::vector<Menge> teile(const Codetafel& tafel, std::span<const Index> m, Index tipp)
{
  std::vector<Menge> t(tafel.antworten());
  for (const Index s : m)
    t[tafel.antwort(tipp, s)].push_back(s);
  return t;
}

std::int64_t rampe(std::size_t k, std::size_t teile)
{
  std::size_t rest = k;
  std::size_t ebene = 1;
  std::int64_t summe = 0;
  for (std::int64_t tiefe = 1; rest > 0; ++tiefe) {
    const std::size_t hier = std::min(rest, ebene);
    summe += tiefe * static_cast<std::int64_t>(hier);
    rest -= hier;
    ebene *= std::max<std::size_t>(teile, 1);
  }
  return summe;
}

namespace {

// For the table (digits stored, indices looked up) and for a Vorrat (both computed) alike.
template <typename Codes>
std::vector<std::uint32_t> klassenVon(const Codes& codes, std::span<const Ziffern> verlauf)
{
  using Nummer = typename decltype(codes.index(Ziffern{}))::value_type;  // a code's index there
  const auto n = static_cast<std::size_t>(codes.aufbau().ziffern);
  unsigned benutzt = 0;
  for (const Ziffern& h : verlauf)
    for (std::size_t i = 0; i < n; ++i)
      benutzt |= 1U << h[i];
  std::vector<std::uint32_t> frei;  // digits no guess so far holds, ascending
  for (std::uint32_t d = 0; d < 10; ++d)
    if ((benutzt & (1U << d)) == 0)
      frei.push_back(d);

  // Swaps of places σ (the digit at place i goes to place σ(i)) with the renaming τ of the
  // digits played that keeps every guess: τ(h[i]) = h[σ(i)].
  struct Symmetrie {
    std::array<std::size_t, kZiffernMax> sigma{};
    std::array<int, 10> tau{};
  };
  std::vector<Symmetrie> gruppe;
  std::array<std::size_t, kZiffernMax> sigma{};
  std::iota(sigma.begin(), sigma.begin() + static_cast<std::ptrdiff_t>(n), std::size_t{0});
  do {
    Symmetrie s;
    s.sigma = sigma;
    s.tau.fill(-1);
    bool passt = true;
    for (const Ziffern& z : verlauf) {
      for (std::size_t i = 0; i < n && passt; ++i) {
        auto& t = s.tau[z[i]];
        if (t == -1)
          t = static_cast<int>(z[sigma[i]]);
        passt = t == static_cast<int>(z[sigma[i]]);
      }
    }
    unsigned bild = 0;
    for (std::uint32_t d = 0; d < 10 && passt; ++d)
      if (s.tau[d] != -1) {
        passt = (bild & (1U << s.tau[d])) == 0;
        bild |= 1U << s.tau[d];
      }
    if (passt)
      gruppe.push_back(s);
  } while (std::next_permutation(sigma.begin(), sigma.begin() + static_cast<std::ptrdiff_t>(n)));
  if (gruppe.size() == 1 && frei.size() <= 1)
    return {};

  // In ascending order: the first image below a code is of its class, whose least is known
  // by then; a code with no image below it is the least of its class.
  std::vector<std::uint32_t> klasse(codes.groesse());
  for (std::uint32_t c = 0; c < codes.groesse(); ++c) {
    klasse[c] = c;
    const Ziffern z = codes.ziffern(static_cast<Nummer>(c));
    for (const Symmetrie& s : gruppe) {
      Ziffern bild{};
      std::array<bool, kZiffernMax> istFrei{};
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t nach = s.sigma[i];
        istFrei[nach] = s.tau[z[i]] == -1;
        bild[nach] = istFrei[nach] ? z[i] : static_cast<std::uint32_t>(s.tau[z[i]]);
      }
      // The digits no guess holds, renamed in the order they first appear.
      std::array<int, 10> neu;
      neu.fill(-1);
      std::size_t naechste = 0;
      for (std::size_t i = 0; i < n; ++i)
        if (istFrei[i]) {
          if (neu[bild[i]] == -1)
            neu[bild[i]] = static_cast<int>(frei[naechste++]);
          bild[i] = static_cast<std::uint32_t>(neu[bild[i]]);
        }
      if (const auto k = codes.index(bild); k && *k < c) {
        klasse[c] = klasse[*k];
        break;
      }
    }
  }
  return klasse;
}

}  // namespace

std::vector<std::uint32_t> klassen(const Vorrat& codes, std::span<const Ziffern> verlauf)
{
  return klassenVon(codes, verlauf);
}

std::vector<Index> klassen(const Codetafel& tafel, std::span<const Index> verlauf)
{
  std::vector<Ziffern> tipps;
  for (const Index h : verlauf)
    tipps.push_back(tafel.ziffern(h));
  const auto klasse = klassenVon(tafel, tipps);
  std::vector<Index> aus(klasse.size());
  std::transform(klasse.begin(), klasse.end(), aus.begin(), [](std::uint32_t k) { return static_cast<Index>(k); });
  return aus;
}

}  // namespace kf::optimum
