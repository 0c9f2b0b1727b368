// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// vorrat.cpp: the set of secrets – every code of a setup, those the rows still allow, and
// the rows that contradict a code or each other.
#include "loeser.h"

#include "codeleser.h"
#include "kerne.h"
#include "wertung.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace kf {

namespace {

using wertung::schluessel;

// Every way to write n as a sum of at most ten parts, largest first.
void zerlegungen(int rest, int hoechstens, std::vector<int>& teile, std::vector<std::vector<int>>& aus)
{
  if (rest == 0) {
    aus.push_back(teile);
    return;
  }
  if (teile.size() == kZiffernwerte)
    return;
  for (int t = std::min(rest, hoechstens); t >= 1; --t) {
    teile.push_back(t);
    zerlegungen(rest - t, t, teile, aus);
    teile.pop_back();
  }
}

}  // namespace

Vorrat::Vorrat(Aufbau aufbau) : aufbau_{std::clamp(aufbau.ziffern, 1, kZiffernMax), aufbau.doppelt}
{
  groesse_ = 1;
  for (int i = 0; i < aufbau_.ziffern; ++i)
    groesse_ *= static_cast<std::uint32_t>(aufbau_.doppelt ? kZiffernwerte : kZiffernwerte - i);
}

const Vorrat& Vorrat::von(Aufbau aufbau)
{
  // All twelve are made together on first use; each is a few numbers, so nothing waits
  // here for long.
  static const auto alle = [] {
    std::array<std::unique_ptr<const Vorrat>, 2 * kZiffernMax> a;
    for (int n = 1; n <= kZiffernMax; ++n)
      for (bool doppelt : {false, true})
        a[static_cast<std::size_t>(2 * (n - 1) + (doppelt ? 1 : 0))] = std::make_unique<const Vorrat>(Aufbau{n, doppelt});
    return a;
  }();
  const int n = std::clamp(aufbau.ziffern, 1, kZiffernMax);
  return *alle[static_cast<std::size_t>(2 * (n - 1) + (aufbau.doppelt ? 1 : 0))];
}

Ziffern Vorrat::ziffern(std::size_t index) const
{
  if (index >= groesse_)
    throw std::out_of_range("Vorrat::ziffern");
  Ziffern z{};
  Packcode p;
  loeser::entpacke(static_cast<std::uint32_t>(index), aufbau_.ziffern, aufbau_.doppelt, z, p);
  return z;
}

Packcode Vorrat::code(std::size_t index) const
{
  if (index >= groesse_)
    throw std::out_of_range("Vorrat::code");
  Ziffern z{};
  Packcode p;
  loeser::entpacke(static_cast<std::uint32_t>(index), aufbau_.ziffern, aufbau_.doppelt, z, p);
  return p;
}

std::optional<std::uint32_t> Vorrat::index(const Ziffern& code) const
{
  std::uint32_t index = 0;
  std::uint32_t benutzt = 0;
  for (int i = 0; i < aufbau_.ziffern; ++i) {
    const std::uint32_t d = code[static_cast<std::size_t>(i)];
    if (d >= kZiffernwerte)
      return std::nullopt;
    if (aufbau_.doppelt) {
      index = index * kZiffernwerte + d;
      continue;
    }
    if ((benutzt >> d & 1U) != 0)
      return std::nullopt;
    // Its rank among the digits still free.
    const auto rang = d - static_cast<std::uint32_t>(std::popcount(benutzt & ((1U << d) - 1)));
    index = index * static_cast<std::uint32_t>(kZiffernwerte - i) + rang;
    benutzt |= 1U << d;
  }
  return index;
}

const Ziffern& Vorrat::ersterTipp() const
{
  std::call_once(ersterTippGesucht_, [this] {
    // One code per pattern of repeats, each judged against every secret.
    const int n = aufbau_.ziffern;
    std::vector<std::vector<int>> muster;
    std::vector<int> teile;
    zerlegungen(n, aufbau_.doppelt ? n : 1, teile, muster);
    std::vector<Ziffern> kandidaten(muster.size());
    std::vector<Packcode> gepackt;
    for (std::size_t m = 0; m < muster.size(); ++m) {
      std::size_t stelle = 0;
      for (std::size_t d = 0; d < muster[m].size(); ++d)
        for (int k = 0; k < muster[m][d]; ++k)
          kandidaten[m][stelle++] = static_cast<std::uint32_t>(d);
      gepackt.push_back(packe(kandidaten[m], n));
    }
    std::vector<std::array<std::uint32_t, wertung::kSchluessel>> zaehler(muster.size());
    loeser::jeStueck(*this, [&](std::uint32_t, std::span<const Packcode> codes) {
      for (std::size_t m = 0; m < gepackt.size(); ++m)
        wertung::zaehle(gepackt[m], codes.data(), codes.size(), zaehler[m].data());
    });
    double beste = 0;
    for (std::size_t m = 0; m < muster.size(); ++m) {
      const double s = loeser::streuung(zaehler[m].data());
      if (m == 0 || s < beste) {
        beste = s;
        ersterTipp_ = kandidaten[m];
      }
    }
  });
  return ersterTipp_;
}

std::vector<std::uint32_t> moeglicheGeheimzahlen(const Vorrat& vorrat, std::span<const Rateversuch> zeilen)
{
  std::vector<Packcode> tipps;
  std::vector<unsigned> sollwerte;
  for (const Rateversuch& z : zeilen) {
    tipps.push_back(packe(z.ziffern, vorrat.aufbau().ziffern));
    sollwerte.push_back(schluessel(z.bewertung));
  }
  // The kept secrets are marked in a bitset first (an eighth of a byte each; no list
  // grows and moves), then listed once their number is known.
  std::vector<std::uint64_t> behalten((vorrat.groesse() + 63) / 64);
  const std::size_t anzahl = loeser::markiereAlle(vorrat.aufbau(), tipps.data(), sollwerte.data(), tipps.size(),
                                                 behalten.data());
  std::vector<std::uint32_t> aus;
  aus.reserve(anzahl);
  for (std::size_t w = 0; w < behalten.size(); ++w)
    for (std::uint64_t bits = behalten[w]; bits != 0; bits &= bits - 1)
      aus.push_back(static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
  return aus;
}

std::vector<std::uint32_t> moeglicheGeheimzahlen(const Vorrat& vorrat, std::span<const std::uint32_t> bisher,
                                                 const Rateversuch& neu)
{
  const Packcode tipp = packe(neu.ziffern, vorrat.aufbau().ziffern);
  const unsigned soll = schluessel(neu.bewertung);
  std::vector<std::uint32_t> aus;
  loeser::Codeleser leser(vorrat);
  for (std::uint32_t i : bisher)
    if (schluessel(leser(i), tipp) == soll)
      aus.push_back(i);
  return aus;
}

std::optional<Widerspruch> widerspruch(const Ziffern& code, std::int32_t ziffern,
                                       std::span<const Rateversuch> davor)
{
  const Packcode p = packe(code, ziffern);
  for (std::size_t i = 0; i < davor.size(); ++i) {
    const Bewertung b = bewerte(p, packe(davor[i].ziffern, ziffern));
    if (b != davor[i].bewertung)
      return Widerspruch{i, davor[i].bewertung, b};
  }
  return std::nullopt;
}

std::optional<std::size_t> ersteUnmoeglicheZeile(const Vorrat& vorrat, std::span<const Rateversuch> zeilen)
{
  if (!moeglicheGeheimzahlen(vorrat, zeilen).empty())
    return std::nullopt;
  // Each secret fits a leading run of rows; the longest run ends before the culprit.
  const int n = vorrat.aufbau().ziffern;
  std::vector<Packcode> tipps;
  std::vector<unsigned> sollwerte;
  for (const Rateversuch& z : zeilen) {
    tipps.push_back(packe(z.ziffern, n));
    sollwerte.push_back(schluessel(z.bewertung));
  }
  std::size_t laengste = 0;
  loeser::jeStueck(vorrat, [&](std::uint32_t, std::span<const Packcode> codes) {
    for (const Packcode& c : codes) {
      std::size_t r = 0;
      while (r < tipps.size() && schluessel(c, tipps[r]) == sollwerte[r])
        ++r;
      laengste = std::max(laengste, r);
    }
  });
  return laengste;
}

}  // namespace kf
