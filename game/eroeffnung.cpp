// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// eroeffnung.cpp: reading the opening books.
#include "eroeffnung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <deque>
#include <mutex>
#include <utility>

namespace kf {

namespace {

using Pfad = Eroeffnungsbuch::Pfad;

Pfad weiter(Pfad pfad, std::uint32_t gut, std::uint32_t richtig)
{
  return pfad << 6U | (gut * (kZiffernMax + 1) + richtig + 1);
}

Ziffern entpacke(std::uint32_t gepackt)
{
  Ziffern z{};
  for (std::size_t i = 0; i < z.size(); ++i)
    z[i] = gepackt >> (4 * i) & 0xFU;
  return z;
}

}  // namespace

std::optional<Eroeffnungsbuch> Eroeffnungsbuch::lies(std::string_view text, Aufbau aufbau)
{
  Eroeffnungsbuch buch;
  buch.aufbau_ = aufbau;
  const auto n = static_cast<std::size_t>(aufbau.ziffern);
  std::vector<std::pair<Pfad, std::uint32_t>> punkte;
  while (!text.empty()) {
    const std::size_t ende = std::min(text.find('\n'), text.size());
    std::string_view zeile = text.substr(0, ende);
    text.remove_prefix(std::min(ende + 1, text.size()));
    if (zeile.starts_with("# Summe ")) {
      std::size_t summe = 0;
      const char* anfang = zeile.data() + 8;
      const auto [ende2, fehler] = std::from_chars(anfang, zeile.data() + zeile.size(), summe);
      if (fehler == std::errc{} && ende2 != anfang)
        buch.summe_ = summe;
    }
    if (zeile.empty() || zeile.front() == '#')
      continue;
    const std::size_t luecke = zeile.find(' ');
    if (luecke == std::string_view::npos)
      return std::nullopt;
    std::string_view text_pfad = zeile.substr(0, luecke);
    const std::string_view code = zeile.substr(luecke + 1);
    if (text_pfad == "-")
      text_pfad = {};
    for (std::size_t i = 0; i < text_pfad.size(); ++i) {
      const bool punkt = i % 3 == 2;
      if (punkt ? text_pfad[i] != '.' : (text_pfad[i] < '0' || text_pfad[i] > '9'))
        return std::nullopt;
    }
    if (!text_pfad.empty() && text_pfad.size() % 3 != 2)
      return std::nullopt;
    Pfad pfad = 0;
    for (std::size_t i = 0, schritte = 0; i < text_pfad.size(); i += 3, ++schritte) {
      const auto gut = static_cast<std::uint32_t>(text_pfad[i] - '0');
      const auto richtig = static_cast<std::uint32_t>(text_pfad[i + 1] - '0');
      if (schritte == kTiefe || gut + richtig > n)
        return std::nullopt;
      pfad = weiter(pfad, gut, richtig);
    }
    if (code.size() != n)
      return std::nullopt;
    // A guess may repeat a digit where the secrets never do: players may open so (the
    // books for their first guesses start with it), and further down such a guess can
    // split the secrets best.
    std::uint32_t gepackt = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (code[i] < '0' || code[i] > '9')
        return std::nullopt;
      gepackt |= static_cast<std::uint32_t>(code[i] - '0') << (4 * i);
    }
    punkte.emplace_back(pfad, gepackt);
  }
  std::sort(punkte.begin(), punkte.end());
  buch.pfade_.reserve(punkte.size());
  buch.tipps_.reserve(punkte.size());
  for (const auto& [pfad, tipp] : punkte) {
    if (!buch.pfade_.empty() && buch.pfade_.back() == pfad)
      return std::nullopt;  // one point, two guesses
    buch.pfade_.push_back(pfad);
    buch.tipps_.push_back(tipp);
  }
  return buch;
}

std::optional<Ziffern> Eroeffnungsbuch::tipp(std::span<const Rateversuch> zeilen) const
{
  // The game stays the same when the digits are renamed, in the secrets and the guesses
  // alike: rows that played the book's guesses with the digits renamed follow the book too,
  // and its next guess comes renamed the same way. `bild` is the renaming (book's digit →
  // row's digit) as far as the rows fix it.
  const auto n = static_cast<std::size_t>(aufbau_.ziffern);
  constexpr auto kFrei = static_cast<std::uint32_t>(kZiffernwerte);  // not fixed yet
  std::array<std::uint32_t, kZiffernwerte> bild{};
  bild.fill(kFrei);
  std::uint32_t vergeben = 0;  // the rows' digits, each the image of one of the book's
  Pfad pfad = 0;
  std::size_t schritte = 0;
  for (const Rateversuch& z : zeilen) {
    const std::uint32_t* gepackt = schritte < kTiefe ? finde(pfad) : nullptr;
    if (gepackt == nullptr)
      return std::nullopt;
    const Ziffern buchtipp = entpacke(*gepackt);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t von = buchtipp[i];
      const std::uint32_t nach = z.ziffern[i];
      if (nach >= kFrei)
        return std::nullopt;
      if (bild[von] == kFrei) {
        if ((vergeben >> nach & 1U) != 0)
          return std::nullopt;
        bild[von] = nach;
        vergeben |= 1U << nach;
      } else if (bild[von] != nach) {
        return std::nullopt;
      }
    }
    pfad = weiter(pfad, static_cast<std::uint32_t>(z.bewertung.gut), static_cast<std::uint32_t>(z.bewertung.richtig));
    ++schritte;
  }
  const std::uint32_t* gepackt = schritte <= kTiefe ? finde(pfad) : nullptr;
  if (gepackt == nullptr)
    return std::nullopt;
  // Digits the rows have not played yet cannot be told apart: a digit new to the book's
  // line stays itself if the rows have not played it, otherwise it becomes the smallest
  // digit they have not played.
  Ziffern tipp = entpacke(*gepackt);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t& d = bild[tipp[i]];
    if (d == kFrei) {
      d = (vergeben >> tipp[i] & 1U) == 0 ? tipp[i] : static_cast<std::uint32_t>(std::countr_one(vergeben));
      vergeben |= 1U << d;
    }
    tipp[i] = d;
  }
  return tipp;
}

const std::uint32_t* Eroeffnungsbuch::finde(Pfad pfad) const
{
  const auto it = std::lower_bound(pfade_.begin(), pfade_.end(), pfad);
  if (it == pfade_.end() || *it != pfad)
    return nullptr;
  return &tipps_[static_cast<std::size_t>(it - pfade_.begin())];
}

namespace {

// Each book is read when its setup first asks for it: a program that plays one setup
// never holds the others.
struct Buch {
  explicit Buch(const EingebautesBuch& b) : ziffern(b.ziffern), doppelt(b.doppelt), neben(!b.ersterZug.empty()), text(b.text) {}

  int ziffern;
  bool doppelt;
  bool neben;  // for a first guess of the player's own
  std::string_view text;
  std::once_flag einmal;
  std::optional<Eroeffnungsbuch> gelesen;

  const Eroeffnungsbuch* lies()
  {
    std::call_once(einmal, [this] { gelesen = Eroeffnungsbuch::lies(text, {ziffern, doppelt}); });
    return gelesen && gelesen->stellen() > 0 ? &*gelesen : nullptr;
  }
};

std::deque<Buch>& buecher()
{
  static std::deque<Buch> alle = [] {
    std::deque<Buch> liste;
    for (const EingebautesBuch& b : eingebauteBuecher())
      liste.emplace_back(b);
    return liste;
  }();
  return alle;
}

constexpr std::string_view kKopf = "# Eröffnungsbuch von Knobelfux: ";

}  // namespace

std::string kopfzeile(const Buchkopf& kopf)
{
  std::string zeile = std::string(kKopf) + std::to_string(kopf.aufbau.ziffern) + " Ziffern, "
                      + (kopf.aufbau.doppelt ? "doppelte erlaubt" : "keine doppelten");
  if (!kopf.ersterZug.empty())
    zeile += ", nach dem ersten Zug " + kopf.ersterZug;
  return zeile;
}

std::optional<Buchkopf> liesKopfzeile(std::string_view zeile)
{
  if (!zeile.starts_with(kKopf))
    return std::nullopt;
  zeile.remove_prefix(kKopf.size());
  Buchkopf kopf;
  const auto [ende, fehler] = std::from_chars(zeile.data(), zeile.data() + zeile.size(), kopf.aufbau.ziffern);
  if (fehler != std::errc{} || (kopf.aufbau.ziffern != 4 && kopf.aufbau.ziffern != kZiffernMax))
    return std::nullopt;
  zeile.remove_prefix(static_cast<std::size_t>(ende - zeile.data()));
  for (const auto& [text, doppelt] : {std::pair{" Ziffern, doppelte erlaubt", true}, std::pair{" Ziffern, keine doppelten", false}})
    if (zeile.starts_with(text)) {
      kopf.aufbau.doppelt = doppelt;
      zeile.remove_prefix(std::string_view(text).size());
      if (zeile.empty())
        return kopf;
      constexpr std::string_view kErster = ", nach dem ersten Zug ";
      if (!zeile.starts_with(kErster) || zeile.size() != kErster.size() + static_cast<std::size_t>(kopf.aufbau.ziffern))
        return std::nullopt;
      kopf.ersterZug = std::string(zeile.substr(kErster.size()));
      if (!std::all_of(kopf.ersterZug.begin(), kopf.ersterZug.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
      return kopf;
    }
  return std::nullopt;
}

Buchkopf kopfFuer(Aufbau aufbau, const Ziffern& erster)
{
  const auto n = static_cast<std::size_t>(aufbau.ziffern);
  std::string text;
  for (std::size_t i = 0; i < n; ++i)
    text += static_cast<char>('0' + erster[i]);
  const Eroeffnungsbuch* eigenes = eroeffnungsbuch(aufbau);
  const auto eroeffnet = eigenes != nullptr ? eigenes->tipp({}) : std::nullopt;
  const bool neben = eroeffnet && !std::equal(erster.begin(), erster.begin() + aufbau.ziffern, eroeffnet->begin());
  return {aufbau, neben ? text : std::string()};
}

const Eroeffnungsbuch* eroeffnungsbuch(Aufbau aufbau)
{
  for (Buch& b : buecher())
    if (!b.neben && b.ziffern == aufbau.ziffern && b.doppelt == aufbau.doppelt)
      return b.lies();
  return nullptr;
}

std::vector<const Eroeffnungsbuch*> nebenbuecher(Aufbau aufbau)
{
  std::vector<const Eroeffnungsbuch*> neben;
  for (Buch& b : buecher())
    if (b.neben && b.ziffern == aufbau.ziffern && b.doppelt == aufbau.doppelt)
      if (const Eroeffnungsbuch* buch = b.lies())
        neben.push_back(buch);
  return neben;
}

std::optional<Ziffern> buchTipp(Aufbau aufbau, std::span<const Rateversuch> zeilen)
{
  if (const Eroeffnungsbuch* buch = eroeffnungsbuch(aufbau))
    if (auto tipp = buch->tipp(zeilen))
      return tipp;
  // A book for another first guess never opens the game itself.
  if (zeilen.empty())
    return std::nullopt;
  for (const Eroeffnungsbuch* buch : nebenbuecher(aufbau))
    if (auto tipp = buch->tipp(zeilen))
      return tipp;
  return std::nullopt;
}

}  // namespace kf
