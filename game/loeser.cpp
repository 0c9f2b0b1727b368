// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// loeser.cpp: the solver's search – the opening book while it knows the game, then the
// guess that splits (a sample of) the remaining secrets best among candidates that grow as
// the secrets shrink, and the exact endgame.
#include "loeser.h"

#include "codeleser.h"
#include "endspiel.h"
#include "eroeffnung.h"
#include "kerne.h"
#include "wertung.h"
#include "zufall.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <numeric>
#include <optional>
#include <thread>
#include <unordered_set>

namespace kf {

namespace {

// While more secrets than this remain, guesses are judged against a sample of this size.
constexpr std::size_t kProbe = 20000;
// A setup this small tries every code as a guess.
constexpr std::size_t kJederTipp = 10000;
// Scorings of one guess against one secret a suggestion may spend on its candidates: the
// fewer secrets remain, the more candidates, up to every code of the setup.
constexpr std::size_t kBudget = 3'000'000;
// What a candidate costs besides its scorings (packing it, looking it up), in scorings.
constexpr std::size_t kAufwand = 30;
// At least this many candidates, half of them drawn from the remaining secrets, and at most
// this many.
constexpr std::size_t kTippsMindestens = 2000;
constexpr std::size_t kTippsHoechstens = 50000;
// From the best few of a draw, walks to better codes one place at a time, this many steps.
constexpr std::size_t kSaaten = 8;
constexpr std::size_t kSchritte = 6;
// Judged on a sample, the best few are judged again against every remaining secret.
constexpr std::size_t kNachpruefen = 12;
// A guess that may be the secret ends the game at once for one of them; in the measure
// below (bits over all secrets) that is worth about this much.
constexpr double kTrefferBonus = 2.0;
// With this few secrets left the end of the game is solved exactly, with the secrets and
// this many codes drawn from the whole setup as candidates.
constexpr std::size_t kEndspiel = 10;
constexpr std::size_t kTippsAusVorrat = 1000;
// Candidates per unit of work between two looks at the stop request.
constexpr std::size_t kStueck = 16;

using loeser::codesVon;
using loeser::Endspiel;
using loeser::mische;
using loeser::stichprobe;
using loeser::streuung;
using loeser::Zufall;

// Runs arbeit(i) for i in [0, anzahl) on up to `threads` threads, in units of kStueck. The
// calling thread works too and reports progress. False when stopped.
template <class Arbeit>
bool verteile(std::size_t anzahl, unsigned threads, const std::stop_token& stopp,
              const std::function<void(int)>& fortschritt, Arbeit&& arbeit)
{
  const std::size_t stuecke = (anzahl + kStueck - 1) / kStueck;
  std::atomic<std::size_t> naechstes{0};
  std::atomic<std::size_t> fertig{0};
  const auto arbeite = [&](bool melden) {
    int gemeldet = -1;
    for (;;) {
      if (stopp.stop_requested())
        return;
      const std::size_t s = naechstes.fetch_add(1, std::memory_order_relaxed);
      if (s >= stuecke)
        return;
      const std::size_t ende = std::min(anzahl, (s + 1) * kStueck);
      for (std::size_t i = s * kStueck; i < ende; ++i)
        arbeit(i);
      const std::size_t f = fertig.fetch_add(1, std::memory_order_relaxed) + 1;
      if (melden && fortschritt) {
        const int promille = static_cast<int>(f * 1000 / stuecke);
        if (promille != gemeldet) {
          gemeldet = promille;
          fortschritt(promille);
        }
      }
    }
  };
  {
    std::vector<std::jthread> helfer;
    for (unsigned t = 1; t < threads && t < stuecke; ++t)
      helfer.emplace_back([&] { arbeite(false); });
    arbeite(true);
  }
  return !stopp.stop_requested();
}

unsigned threadsFuer(const Loeseroptionen& optionen, std::size_t arbeit)
{
  if (arbeit < 2'000'000)  // not worth starting a thread
    return 1;
  if (optionen.threads != 0)
    return optionen.threads;
  return std::max(1U, std::thread::hardware_concurrency());
}


// The digits of a point of the game that a guess cannot tell apart.
struct Ziffernklassen {
  std::uint32_t tot = 0;         // no remaining secret holds them
  std::uint32_t ungespielt = 0;  // no row has played them (but secrets hold them)
};

Ziffernklassen ziffernklassen(const Vorrat& vorrat, std::span<const Rateversuch> zeilen,
                              std::span<const std::uint32_t> moegliche)
{
  constexpr std::uint32_t kAlle = (1U << kZiffernwerte) - 1;
  std::uint64_t mengen = 0;
  loeser::jeStueck(vorrat, moegliche, [&](std::span<const std::uint32_t>, std::span<const Packcode> codes) {
    for (const Packcode& c : codes)
      mengen |= c.mengen;
  });
  std::uint32_t darin = 0;  // digits some secret holds
  for (std::uint32_t d = 0; d < kZiffernwerte; ++d)
    if ((mengen >> (6 * d) & 1U) != 0)
      darin |= 1U << d;
  std::uint32_t gespielt = 0;
  for (const Rateversuch& z : zeilen)
    for (int i = 0; i < vorrat.aufbau().ziffern; ++i)
      if (z.ziffern[static_cast<std::size_t>(i)] < kZiffernwerte)
        gespielt |= 1U << z.ziffern[static_cast<std::size_t>(i)];
  return {kAlle & ~darin, darin & ~gespielt};
}

// Every guess of the setup up to digits that split the remaining secrets alike: digits no
// secret holds never score, so with repeats only the smallest of them is used (without
// repeats they come in ascending order); digits no row has played yet can be swapped for
// each other without changing the secrets, so they come in ascending order of their first
// place. Ascending indices; none when there are more than `hoechstens`.
std::optional<std::vector<std::uint32_t>> jederTipp(const Vorrat& vorrat, const Ziffernklassen& klassen,
                                                    std::size_t hoechstens)
{
  const int n = vorrat.aufbau().ziffern;
  const bool doppelt = vorrat.aufbau().doppelt;
  std::vector<std::uint32_t> aus;
  bool zuViele = false;
  const auto kleinste = [](std::uint32_t menge) { return static_cast<std::uint32_t>(std::countr_zero(menge)); };
  const auto weiter = [&](const auto& selbst, int stelle, std::uint32_t index, std::uint32_t benutzt) -> void {
    if (zuViele)
      return;
    if (stelle == n) {
      if (aus.size() == hoechstens)
        zuViele = true;
      else
        aus.push_back(index);
      return;
    }
    for (std::uint32_t d = 0; d < kZiffernwerte; ++d) {
      const std::uint32_t bit = 1U << d;
      if (!doppelt && (benutzt & bit) != 0)
        continue;
      if ((klassen.tot & bit) != 0) {
        if (d != kleinste(doppelt ? klassen.tot : klassen.tot & ~benutzt))
          continue;
      } else if ((klassen.ungespielt & bit) != 0 && (benutzt & bit) == 0) {
        if (d != kleinste(klassen.ungespielt & ~benutzt))
          continue;
      }
      const std::uint32_t rang = doppelt ? d : d - static_cast<std::uint32_t>(std::popcount(benutzt & (bit - 1)));
      const auto basis = static_cast<std::uint32_t>(doppelt ? kZiffernwerte : kZiffernwerte - stelle);
      selbst(selbst, stelle + 1, index * basis + rang, benutzt | bit);
    }
  };
  weiter(weiter, 0, 0, 0);
  if (zuViele)
    return std::nullopt;
  return aus;
}

// The codes one step from `z`: another digit at one place, and without repeats also two
// places swapped.
void nachbarn(const Vorrat& vorrat, const Ziffern& z, std::vector<std::uint32_t>& aus)
{
  const int n = vorrat.aufbau().ziffern;
  for (int i = 0; i < n; ++i) {
    for (std::uint32_t d = 0; d < kZiffernwerte; ++d) {
      if (d == z[static_cast<std::size_t>(i)])
        continue;
      Ziffern neu = z;
      neu[static_cast<std::size_t>(i)] = d;
      if (const auto index = vorrat.index(neu))
        aus.push_back(*index);
    }
    if (!vorrat.aufbau().doppelt) {
      for (int j = i + 1; j < n; ++j) {
        Ziffern neu = z;
        std::swap(neu[static_cast<std::size_t>(i)], neu[static_cast<std::size_t>(j)]);
        aus.push_back(*vorrat.index(neu));
      }
    }
  }
}

// The candidates of the exact end: every code of a small setup, otherwise a draw from
// the whole setup.
std::vector<std::uint32_t> endspielKandidaten(const Vorrat& vorrat, Zufall& zufall)
{
  std::vector<std::uint32_t> kandidaten;
  if (vorrat.groesse() <= kJederTipp) {
    kandidaten.resize(vorrat.groesse());
    std::iota(kandidaten.begin(), kandidaten.end(), 0U);
    return kandidaten;
  }
  for (std::size_t i = 0; i < kTippsAusVorrat; ++i)
    kandidaten.push_back(static_cast<std::uint32_t>(zufall.unter(vorrat.groesse())));
  std::sort(kandidaten.begin(), kandidaten.end());
  kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
  return kandidaten;
}

// One suggestion's search past the opening book, stage by stage: the secrets a guess is
// judged against, the candidates, their scores, the walks from the best of them, and the
// best few judged again against every secret. Each stage that can be stopped says false
// once it is.
class Suche {
public:
  Suche(const Vorrat& vorrat, std::span<const Rateversuch> zeilen, std::span<const std::uint32_t> moegliche,
        const std::stop_token& stopp, const Loeseroptionen& optionen)
      : vorrat_(vorrat),
        zeilen_(zeilen),
        moegliche_(moegliche),
        stopp_(stopp),
        optionen_(optionen),
        zufall_(mische(optionen.saat * 0x9E3779B97F4A7C15ULL, salzDerZeilen(zeilen)))
  {
  }

  // The exact end, with few secrets left.
  std::optional<std::uint32_t> endspiel()
  {
    const std::vector<std::uint32_t> kandidaten = endspielKandidaten(vorrat_, zufall_);
    Endspiel endspiel(vorrat_, kandidaten, moegliche_, stopp_);
    std::uint32_t tipp = 0;
    endspiel.loese(tipp);
    if (stopp_.stop_requested())
      return std::nullopt;
    return tipp;
  }

  // The best guess found, or none when stopped.
  std::optional<std::uint32_t> besterTipp()
  {
    zieheGeheime();
    zieheKandidaten();
    if (!bewerte(0))
      return std::nullopt;
    if (!alle_ && !gehe())
      return std::nullopt;
    const auto bester = pruefeNach();
    if (bester && optionen_.fortschritt)
      optionen_.fortschritt(1000);
    return bester;
  }

private:
  // The secrets a guess is judged against: all of them, or a sample while many remain.
  void zieheGeheime()
  {
    gestichprobt_ = moegliche_.size() > kProbe;
    geheim_ = codesVon(vorrat_, gestichprobt_ ? stichprobe(moegliche_, kProbe, zufall_)
                                              : std::vector<std::uint32_t>(moegliche_.begin(), moegliche_.end()));
    bonus_ = kTrefferBonus * static_cast<double>(geheim_.size()) / static_cast<double>(moegliche_.size());
  }

  // The guesses tried: every code where the budget allows, otherwise a draw from the
  // remaining secrets and from the whole setup, as many as the budget allows.
  void zieheKandidaten()
  {
    const std::size_t breite = std::clamp(kBudget / (geheim_.size() + kAufwand), kTippsMindestens, kTippsHoechstens);
    if (vorrat_.groesse() <= kJederTipp) {
      kandidaten_.resize(vorrat_.groesse());
      std::iota(kandidaten_.begin(), kandidaten_.end(), 0U);
      alle_ = true;
      return;
    }
    if (auto jeder = jederTipp(vorrat_, ziffernklassen(vorrat_, zeilen_, moegliche_), breite)) {
      kandidaten_ = std::move(*jeder);
      alle_ = true;
      return;
    }
    kandidaten_ = stichprobe(moegliche_, breite / 2, zufall_);
    for (std::size_t i = kandidaten_.size(); i < breite; ++i)
      kandidaten_.push_back(static_cast<std::uint32_t>(zufall_.unter(vorrat_.groesse())));
    std::sort(kandidaten_.begin(), kandidaten_.end());
    kandidaten_.erase(std::unique(kandidaten_.begin(), kandidaten_.end()), kandidaten_.end());
  }

  bool moeglich(std::uint32_t index) const
  {
    return std::binary_search(moegliche_.begin(), moegliche_.end(), index);
  }

  // Scores kandidaten_[ab ..]; the smaller, the better: Σ n·log2(n) over the parts a guess
  // splits the secrets into, less the bonus for a guess that may be the secret (scaled to
  // the sample). Progress is reported for the first candidates only: the walks after them
  // are short, and the bar must not run back.
  bool bewerte(std::size_t ab)
  {
    const std::vector<Packcode> codes = codesVon(vorrat_, std::span(kandidaten_).subspan(ab));
    werte_.resize(kandidaten_.size());
    static const std::function<void(int)> keinFortschritt;
    return verteile(codes.size(), threadsFuer(optionen_, codes.size() * geheim_.size()), stopp_,
                    ab == 0 ? optionen_.fortschritt : keinFortschritt, [&](std::size_t k) {
                      werte_[ab + k] = streuung(codes[k], geheim_);
                      if (moeglich(kandidaten_[ab + k]))
                        werte_[ab + k] -= bonus_;
                    });
  }

  // Better split first; on a tie a guess that may itself be the secret, then the smaller code.
  bool besser(std::size_t a, std::size_t b) const
  {
    if (werte_[a] != werte_[b])
      return werte_[a] < werte_[b];
    const bool ma = moeglich(kandidaten_[a]);
    const bool mb = moeglich(kandidaten_[b]);
    if (ma != mb)
      return ma;
    return kandidaten_[a] < kandidaten_[b];
  }

  // The candidates in order, the best `vorne` of them first.
  std::vector<std::size_t> reihenfolge(std::size_t vorne) const
  {
    std::vector<std::size_t> folge(kandidaten_.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::partial_sort(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(vorne), folge.end(),
                      [this](std::size_t a, std::size_t b) { return besser(a, b); });
    return folge;
  }

  // From the best few of a draw, steps to the best code one place away while that is better.
  bool gehe()
  {
    const std::vector<std::size_t> folge = reihenfolge(std::min(kSaaten, kandidaten_.size()));
    std::vector<std::size_t> wege(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(std::min(kSaaten, folge.size())));
    // The drawn candidates are sorted; the walks' own are kept aside.
    const std::size_t gezogen = kandidaten_.size();
    std::unordered_set<std::uint32_t> gegangen;
    const auto neu = [&](std::uint32_t c) {
      const auto ende = kandidaten_.begin() + static_cast<std::ptrdiff_t>(gezogen);
      return !std::binary_search(kandidaten_.begin(), ende, c) && gegangen.insert(c).second;
    };
    std::vector<std::uint32_t> nahe;
    for (std::size_t schritt = 0; schritt < kSchritte && !wege.empty(); ++schritt) {
      const std::size_t ab = kandidaten_.size();
      std::vector<std::pair<std::size_t, std::size_t>> bereiche;  // per walk: its new codes
      for (std::size_t w : wege) {
        nahe.clear();
        nachbarn(vorrat_, vorrat_.ziffern(kandidaten_[w]), nahe);
        const std::size_t von = kandidaten_.size();
        for (std::uint32_t c : nahe)
          if (neu(c))
            kandidaten_.push_back(c);
        bereiche.emplace_back(von, kandidaten_.size());
      }
      if (kandidaten_.size() == ab)
        break;
      if (!bewerte(ab))
        return false;
      std::vector<std::size_t> weiter;
      for (std::size_t i = 0; i < wege.size(); ++i) {
        std::size_t bester = wege[i];
        for (std::size_t k = bereiche[i].first; k < bereiche[i].second; ++k)
          if (besser(k, bester))
            bester = k;
        if (bester != wege[i])
          weiter.push_back(bester);
      }
      wege = std::move(weiter);
    }
    return true;
  }

  // The best candidate. Judged on a sample, the best few are judged again against every
  // remaining secret, whose codes are worked out piece by piece.
  std::optional<std::uint32_t> pruefeNach()
  {
    const std::size_t vorne = gestichprobt_ ? std::min(kNachpruefen, kandidaten_.size()) : 1;
    std::vector<std::size_t> folge = reihenfolge(vorne);
    if (gestichprobt_) {
      std::vector<Packcode> vorneCodes;
      for (std::size_t i = 0; i < vorne; ++i)
        vorneCodes.push_back(vorrat_.code(kandidaten_[folge[i]]));
      std::vector<std::array<std::uint32_t, wertung::kSchluessel>> zaehler(vorne);
      bool gestoppt = false;
      loeser::jeStueck(vorrat_, moegliche_, [&](std::span<const std::uint32_t>, std::span<const Packcode> codes) {
        gestoppt = gestoppt || stopp_.stop_requested();
        if (gestoppt)
          return;
        for (std::size_t i = 0; i < vorne; ++i)
          wertung::zaehle(vorneCodes[i], codes.data(), codes.size(), zaehler[i].data());
      });
      if (gestoppt)
        return std::nullopt;
      for (std::size_t i = 0; i < vorne; ++i) {
        const std::uint32_t k = kandidaten_[folge[i]];
        werte_[folge[i]] = streuung(zaehler[i].data()) - (moeglich(k) ? kTrefferBonus : 0.0);
      }
      std::sort(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(vorne),
                [this](std::size_t a, std::size_t b) { return besser(a, b); });
    }
    return kandidaten_[folge.front()];
  }

  const Vorrat& vorrat_;
  std::span<const Rateversuch> zeilen_;
  std::span<const std::uint32_t> moegliche_;
  const std::stop_token& stopp_;
  const Loeseroptionen& optionen_;
  Zufall zufall_;
  bool gestichprobt_ = false;
  std::vector<Packcode> geheim_;
  double bonus_ = 0;
  bool alle_ = false;  // every guess that can split differently is a candidate
  std::vector<std::uint32_t> kandidaten_;
  std::vector<double> werte_;
};

Vorschlag suche(const Vorrat& vorrat, std::span<const Rateversuch> zeilen, std::span<const std::uint32_t> moegliche,
                const std::stop_token& stopp, const Loeseroptionen& optionen)
{
  Vorschlag ergebnis;
  ergebnis.moeglich = moegliche.size();
  if (stopp.stop_requested()) {
    ergebnis.abgebrochen = true;
    return ergebnis;
  }
  if (moegliche.empty())
    return ergebnis;
  if (zeilen.empty() && moegliche.size() == vorrat.groesse()) {
    ergebnis.tipp = vorrat.ersterTipp();
    return ergebnis;
  }
  if (moegliche.size() <= 2) {
    ergebnis.tipp = vorrat.ziffern(moegliche.front());
    return ergebnis;
  }
  Suche suche(vorrat, zeilen, moegliche, stopp, optionen);
  const auto tipp = moegliche.size() <= kEndspiel ? suche.endspiel() : suche.besterTipp();
  if (tipp)
    ergebnis.tipp = vorrat.ziffern(*tipp);
  else
    ergebnis.abgebrochen = true;
  return ergebnis;
}

}  // namespace

std::uint64_t salzDerZeilen(std::span<const Rateversuch> zeilen)
{
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (const Rateversuch& z : zeilen) {
    for (std::uint32_t d : z.ziffern)
      h = mische(h, d);
    h = mische(h, static_cast<std::uint64_t>(z.bewertung.gut) * 16 + static_cast<std::uint64_t>(z.bewertung.richtig));
  }
  return h;
}

Vorschlag schlageVor(Aufbau aufbau, std::span<const Rateversuch> zeilen, std::stop_token stopp,
                     const Loeseroptionen& optionen)
{
  const Vorrat& vorrat = Vorrat::von(aufbau);
  const auto moegliche = moeglicheGeheimzahlen(vorrat, zeilen);
  return schlageVor(vorrat, zeilen, moegliche, std::move(stopp), optionen);
}

Vorschlag schlageVor(const Vorrat& vorrat, std::span<const Rateversuch> zeilen,
                     std::span<const std::uint32_t> moegliche, std::stop_token stopp,
                     const Loeseroptionen& optionen)
{
  if (optionen.eroeffnungsbuch && moegliche.size() > kBuchAbGeheimzahlen && !stopp.stop_requested()) {
    if (const auto tipp = buchTipp(vorrat.aufbau(), zeilen)) {
      if (optionen.fortschritt)
        optionen.fortschritt(1000);
      return {tipp, moegliche.size(), false};
    }
  }
  return suche(vorrat, zeilen, moegliche, stopp, optionen);
}

}  // namespace kf
