// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// computerzug.cpp: the computer's guess at each strength.
#include "computerzug.h"

#include "codeleser.h"
#include "kerne.h"
#include "zufall.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace kf {

namespace {

using loeser::mische;
using loeser::Zufall;

// What each strength mixes into its draws, so that two strengths with one saat draw apart.
constexpr std::uint64_t kSalzAnfaenger = 0xA4F3'0001;
constexpr std::uint64_t kSalzFortgeschritten = 0xA4F3'0002;
constexpr std::uint64_t kSalzUmbenennung = 0xA4F3'0003;

// Any renaming of the digits together with any reordering of the places changes no score:
// the solver's play seen through one is as strong as the solver's own. Meister plays
// through one drawn per duel, so that its guesses cannot be learnt by heart, nor a secret
// chosen that its fixed tree finds last.
class Umbenennung {
public:
  Umbenennung(std::uint64_t saat, int stellen) : stellen_(stellen)
  {
    Zufall zufall(mische(saat * 0x9E3779B97F4A7C15ULL, kSalzUmbenennung));
    std::iota(ziffer_.begin(), ziffer_.end(), 0U);
    for (std::size_t i = ziffer_.size() - 1; i > 0; --i)
      std::swap(ziffer_[i], ziffer_[zufall.unter(i + 1)]);
    for (std::size_t d = 0; d < ziffer_.size(); ++d)
      zurueck_[ziffer_[d]] = static_cast<std::uint32_t>(d);
    std::iota(stelle_.begin(), stelle_.end(), 0);
    for (int i = stellen_ - 1; i > 0; --i)
      std::swap(stelle_[static_cast<std::size_t>(i)], stelle_[zufall.unter(static_cast<std::size_t>(i) + 1)]);
  }

  // The solver's code as played: its place i goes to place stelle_[i], digit d becomes ziffer_[d].
  Ziffern hin(const Ziffern& code) const
  {
    Ziffern aus{};
    for (int i = 0; i < stellen_; ++i) {
      const std::uint32_t d = code[static_cast<std::size_t>(i)];
      aus[static_cast<std::size_t>(stelle_[static_cast<std::size_t>(i)])] = d < kZiffernwerte ? ziffer_[d] : d;
    }
    return aus;
  }

  // A played code as the solver sees it.
  Ziffern zurueck(const Ziffern& code) const
  {
    Ziffern aus{};
    for (int i = 0; i < stellen_; ++i) {
      const std::uint32_t d = code[static_cast<std::size_t>(stelle_[static_cast<std::size_t>(i)])];
      aus[static_cast<std::size_t>(i)] = d < kZiffernwerte ? zurueck_[d] : d;
    }
    return aus;
  }

private:
  int stellen_;
  std::array<std::uint32_t, kZiffernwerte> ziffer_{};
  std::array<std::uint32_t, kZiffernwerte> zurueck_{};
  std::array<int, kZiffernMax> stelle_{};
};

// Meister: the solver on the rows renamed back; its guess renamed forth. `moegliche`, when
// given, are the secrets the rows allow as played.
Vorschlag meister(const Vorrat& vorrat, std::span<const Rateversuch> zeilen, const std::span<const std::uint32_t>* moegliche,
                  const std::stop_token& stopp, const Loeseroptionen& optionen)
{
  const Umbenennung umbenennung(optionen.saat, vorrat.aufbau().ziffern);
  std::vector<Rateversuch> gesehen;
  gesehen.reserve(zeilen.size());
  for (const Rateversuch& z : zeilen)
    gesehen.push_back({umbenennung.zurueck(z.ziffern), z.bewertung});
  Vorschlag v;
  // Renaming the known secrets costs more per secret than filtering every secret anew:
  // worth it only for a few.
  if (moegliche != nullptr && moegliche->size() * 20 < vorrat.groesse()) {
    std::vector<std::uint32_t> umbenannt;
    umbenannt.reserve(moegliche->size());
    for (std::uint32_t i : *moegliche)
      umbenannt.push_back(*vorrat.index(umbenennung.zurueck(vorrat.ziffern(i))));
    std::sort(umbenannt.begin(), umbenannt.end());
    v = schlageVor(vorrat, gesehen, umbenannt, stopp, optionen);
  } else {
    v = schlageVor(vorrat.aufbau(), gesehen, stopp, optionen);
  }
  if (v.tipp)
    v.tipp = umbenennung.hin(*v.tipp);
  return v;
}

// `anzahl` different entries of `aus` in the order drawn (all of them, shuffled, when
// there are not more).
std::vector<std::uint32_t> ziehe(std::span<const std::uint32_t> aus, std::size_t anzahl, Zufall& zufall)
{
  std::vector<std::uint32_t> gezogen;
  if (anzahl * 4 >= aus.size()) {
    gezogen.assign(aus.begin(), aus.end());
    const std::size_t n = std::min(anzahl, gezogen.size());
    for (std::size_t i = 0; i < n; ++i)
      std::swap(gezogen[i], gezogen[i + zufall.unter(gezogen.size() - i)]);
    gezogen.resize(n);
    return gezogen;
  }
  std::unordered_set<std::size_t> stellen;
  while (gezogen.size() < anzahl) {
    const std::size_t s = zufall.unter(aus.size());
    if (stellen.insert(s).second)
      gezogen.push_back(aus[s]);
  }
  return gezogen;
}

// Fortgeschritten: of a few codes that can still be the secret, the one that splits a
// sample of the remaining secrets best (the first drawn of equal ones).
std::uint32_t fortgeschritten(const Vorrat& vorrat, std::span<const std::uint32_t> moegliche, Zufall& zufall)
{
  const std::vector<std::uint32_t> tipps = ziehe(moegliche, kFortgeschrittenTipps, zufall);
  if (tipps.size() == 1)
    return tipps.front();
  std::vector<std::uint32_t> probe = ziehe(moegliche, kFortgeschrittenProbe, zufall);
  std::sort(probe.begin(), probe.end());  // ascending indices are read fastest
  const std::vector<Packcode> geheim = loeser::codesVon(vorrat, probe);
  std::uint32_t bester = tipps.front();
  double besteStreuung = 0;
  for (std::size_t k = 0; k < tipps.size(); ++k) {
    const double s = loeser::streuung(vorrat.code(tipps[k]), geheim);
    if (k == 0 || s < besteStreuung) {
      besteStreuung = s;
      bester = tipps[k];
    }
  }
  return bester;
}

}  // namespace

std::string_view staerkeName(Staerke staerke)
{
  switch (staerke) {
  case Staerke::meister:
    return "Meister";
  case Staerke::fortgeschritten:
    return "Fortgeschritten";
  case Staerke::anfaenger:
    return "Anfänger";
  }
  return "Meister";
}

Vorschlag computerzug(Aufbau aufbau, std::span<const Rateversuch> zeilen, Staerke staerke, std::stop_token stopp,
                      const Loeseroptionen& optionen)
{
  const Vorrat& vorrat = Vorrat::von(aufbau);
  if (stopp.stop_requested())
    return {std::nullopt, 0, true};
  if (staerke == Staerke::meister)
    return meister(vorrat, zeilen, nullptr, stopp, optionen);
  const std::vector<std::uint32_t> moegliche = moeglicheGeheimzahlen(vorrat, zeilen);
  return computerzug(vorrat, zeilen, moegliche, staerke, std::move(stopp), optionen);
}

Vorschlag computerzug(const Vorrat& vorrat, std::span<const Rateversuch> zeilen,
                      std::span<const std::uint32_t> moegliche, Staerke staerke, std::stop_token stopp,
                      const Loeseroptionen& optionen)
{
  Vorschlag v;
  v.moeglich = moegliche.size();
  if (stopp.stop_requested()) {
    v.abgebrochen = true;
    return v;
  }
  if (staerke == Staerke::meister)
    return meister(vorrat, zeilen, &moegliche, stopp, optionen);
  if (moegliche.empty())
    return v;
  const std::uint64_t salz = staerke == Staerke::anfaenger ? kSalzAnfaenger : kSalzFortgeschritten;
  Zufall zufall(mische(mische(optionen.saat * 0x9E3779B97F4A7C15ULL, salzDerZeilen(zeilen)), salz));
  const std::uint32_t index = staerke == Staerke::anfaenger ? moegliche[zufall.unter(moegliche.size())]
                                                            : fortgeschritten(vorrat, moegliche, zufall);
  v.tipp = vorrat.ziffern(index);
  if (optionen.fortschritt)
    optionen.fortschritt(1000);
  return v;
}

}  // namespace kf
