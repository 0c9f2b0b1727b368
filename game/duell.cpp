// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// duell.cpp: the duel's turns and outcome.
#include "duell.h"

#include "fehler.h"
#include "handwertung.h"
#include "tagesspiel.h"
#include "zufall.h"

#include <stdexcept>

namespace kf {

namespace {

// What the computer's secret is drawn with besides the saat (its moves mix in others).
constexpr std::uint64_t kSalzGeheimzahl = 0xD0E1'1000;

// The secret as kept: its setup's places, the hidden ones filled as a drawn secret has them.
Ziffern geheimzahl(Aufbau aufbau, const Ziffern& code, const char* wessen)
{
  if (const std::string grund = pruefeGeheimzahl(aufbau, code); !grund.empty())
    throw Fehler(std::string(wessen) + ": " + grund);
  return geheimzahlAusIndex(*Vorrat::von(aufbau).index(code), aufbau.ziffern, aufbau.doppelt);
}

// A guess as kept: the setup's places, the hidden ones 0.
Ziffern nurStellen(const Ziffern& code, int n)
{
  Ziffern aus{};
  for (int i = 0; i < n; ++i)
    aus[static_cast<std::size_t>(i)] = code[static_cast<std::size_t>(i)];
  return aus;
}

Bewertung bewerteGegen(const Ziffern& geheim, const Ziffern& versuch, int n)
{
  Bewertung b;
  test(b.gut, b.richtig, geheim, versuch, n);
  return b;
}

bool getroffen(const std::vector<Rateversuch>& zeilen, int n)
{
  return !zeilen.empty() && zeilen.back().bewertung.richtig == n;
}

}  // namespace

std::string pruefeGeheimzahl(Aufbau aufbau, const Ziffern& code)
{
  const int n = Vorrat::von(aufbau).aufbau().ziffern;
  std::uint32_t gesehen = 0;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t d = code[static_cast<std::size_t>(i)];
    if (d >= kZiffernwerte)
      return "Die Geheimzahl besteht aus " + std::to_string(n) + " Ziffern von 0 bis 9.";
    if (!aufbau.doppelt && (gesehen >> d & 1U) != 0)
      return "In der Geheimzahl darf keine Ziffer doppelt vorkommen: die " + std::to_string(d)
             + " steht mehr als einmal darin.";
    gesehen |= 1U << d;
  }
  return {};
}

Ziffern zieheGeheimzahl(Aufbau aufbau, std::uint64_t saat)
{
  const Vorrat& vorrat = Vorrat::von(aufbau);
  loeser::Zufall zufall(loeser::mische(saat * 0x9E3779B97F4A7C15ULL, kSalzGeheimzahl));
  return geheimzahlAusIndex(static_cast<std::uint32_t>(zufall.unter(vorrat.groesse())), vorrat.aufbau().ziffern,
                            vorrat.aufbau().doppelt);
}

Duell::Duell(Variante variante, const Optionen& optionen, Staerke staerke, std::uint64_t saat)
    : variante_(variante), optionen_(optionen), staerke_(staerke), saat_(saat)
{
  if (const std::string grund = pruefe(optionen); !grund.empty())
    throw Fehler("Diese Optionen ergeben kein Duell: " + grund);
}

Duell::Duell(const Optionen& optionen, Staerke staerke, const Ziffern& spielerGeheimzahl,
             const Ziffern& computerGeheimzahl, std::uint64_t saat)
    : Duell(Variante::duell, optionen, staerke, saat)
{
  spielerGeheimzahl_ = geheimzahl(aufbau(), spielerGeheimzahl, "Ihre Geheimzahl");
  computerGeheimzahl_ = geheimzahl(aufbau(), computerGeheimzahl, "Die Geheimzahl des Computers");
}

Duell Duell::computerRaet(const Optionen& optionen, Staerke staerke, std::uint64_t saat)
{
  return Duell(Variante::computerRaet, optionen, staerke, saat);
}

std::optional<Seite> Duell::amZug() const
{
  if (vorbei())
    return std::nullopt;
  if (variante_ == Variante::duell && spielerZeilen_.size() == computerZeilen_.size())
    return Seite::spieler;
  return Seite::computer;
}

std::optional<int> Duell::gefundenIn(Seite seite) const
{
  const auto& zeilen = seite == Seite::spieler ? spielerZeilen_ : computerZeilen_;
  if (getroffen(zeilen, aufbau().ziffern))
    return static_cast<int>(zeilen.size());
  return std::nullopt;
}

void Duell::pruefeZug(Seite seite) const
{
  if (amZug() != seite)
    throw std::logic_error(seite == Seite::spieler ? "Duell: der Spieler ist nicht am Zug"
                                                   : "Duell: der Computer ist nicht am Zug");
}

Duellzug Duell::trageEin(std::vector<Rateversuch>& seite, const Ziffern& versuch, Bewertung bewertung)
{
  seite.push_back({nurStellen(versuch, aufbau().ziffern), bewertung});
  entscheide();
  return {bewertung, ausgang_};
}

Duellzug Duell::spieleSpieler(const Ziffern& versuch)
{
  pruefeZug(Seite::spieler);
  const int n = aufbau().ziffern;
  for (int i = 0; i < n; ++i)
    if (versuch[static_cast<std::size_t>(i)] >= kZiffernwerte)
      throw std::invalid_argument("Duell: eine Stelle des Tipps ist keine Ziffer");
  return trageEin(spielerZeilen_, versuch, bewerteGegen(*computerGeheimzahl_, versuch, n));
}

Duellzug Duell::spieleComputer(const Ziffern& versuch)
{
  if (variante_ != Variante::duell)
    throw std::logic_error("Duell: im Spiel \"Der Computer rät\" bewertet der Spieler");
  pruefeZug(Seite::computer);
  if (!Vorrat::von(aufbau()).index(versuch))
    throw std::invalid_argument("Duell: der Tipp des Computers passt nicht zum Aufbau");
  return trageEin(computerZeilen_, versuch, bewerteGegen(*spielerGeheimzahl_, versuch, aufbau().ziffern));
}

Duellzug Duell::spieleComputer(const Ziffern& versuch, Bewertung vonHand)
{
  if (variante_ != Variante::computerRaet)
    throw std::logic_error("Duell: im Duell bewertet die Geheimzahl des Spielers");
  pruefeZug(Seite::computer);
  if (!Vorrat::von(aufbau()).index(versuch))
    throw std::invalid_argument("Duell: der Tipp des Computers passt nicht zum Aufbau");
  if (const std::string grund = pruefeBewertung(aufbau(), versuch, vonHand); !grund.empty())
    throw Fehler(grund);
  return trageEin(computerZeilen_, versuch, vonHand);
}

Duellausgang Duell::korrigiere(std::size_t zeile, Bewertung vonHand)
{
  if (variante_ != Variante::computerRaet)
    throw std::logic_error("Duell: im Duell bewertet die Geheimzahl des Spielers");
  if (zeile >= computerZeilen_.size())
    throw std::out_of_range("Duell: Zeile " + std::to_string(zeile) + " ist nicht gespielt");
  if (const std::string grund = pruefeBewertung(aufbau(), computerZeilen_[zeile].ziffern, vonHand); !grund.empty())
    throw Fehler(grund);
  computerZeilen_[zeile].bewertung = vonHand;
  if (vonHand.richtig == aufbau().ziffern)
    computerZeilen_.resize(zeile + 1);
  entscheide();
  return ausgang_;
}

void Duell::entscheide()
{
  const int n = aufbau().ziffern;
  const auto voll = static_cast<std::size_t>(zeilen());
  const bool computer = getroffen(computerZeilen_, n);
  if (variante_ == Variante::computerRaet) {
    ausgang_ = computer                        ? Duellausgang::gefunden
               : computerZeilen_.size() >= voll ? Duellausgang::nichtGefunden
                                                : Duellausgang::weiter;
    return;
  }
  // Decided only once both have played as many rows.
  if (computerZeilen_.size() != spielerZeilen_.size()) {
    ausgang_ = Duellausgang::weiter;
    return;
  }
  const bool spieler = getroffen(spielerZeilen_, n);
  if (spieler && computer)
    ausgang_ = Duellausgang::unentschieden;
  else if (spieler)
    ausgang_ = Duellausgang::gewonnen;
  else if (computer)
    ausgang_ = Duellausgang::verloren;
  else
    ausgang_ = spielerZeilen_.size() >= voll ? Duellausgang::unentschieden : Duellausgang::weiter;
}

Vorschlag Duell::naechsterComputerzug(std::stop_token stopp, unsigned threads) const
{
  Loeseroptionen optionen;
  optionen.saat = saat_;
  optionen.threads = threads;
  return computerzug(aufbau(), computerZeilen_, staerke_, std::move(stopp), optionen);
}

std::vector<std::size_t> Duell::widerspruechlicheZeilen() const
{
  if (variante_ != Variante::computerRaet)
    return {};
  return kf::widerspruechlicheZeilen(aufbau(), computerZeilen_);
}

}  // namespace kf
