// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spiel.cpp: the moves of one game.
#include "spiel.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace kf {

namespace {

std::mt19937 frischerGenerator()
{
  std::random_device quelle;
  const auto jetzt = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq saat{quelle(), quelle(), quelle(), quelle(),
                     static_cast<std::uint32_t>(jetzt), static_cast<std::uint32_t>(jetzt >> 32)};
  return std::mt19937(saat);
}

std::size_t index(int wert, int grenze, const char* was)
{
  if (wert < 0 || wert >= grenze)
    throw std::out_of_range(std::string("Brett: ") + was + " außerhalb: " + std::to_string(wert));
  return static_cast<std::size_t>(wert);
}

}  // namespace

Spiel::Spiel() : generator_(frischerGenerator()) {}

std::string& Spiel::zelle(int z, int s)
{
  return brett[index(z, kZeilen, "Zeile")][index(s, kSpalten, "Spalte")];
}

const std::string& Spiel::zelle(int z, int s) const
{
  return brett[index(z, kZeilen, "Zeile")][index(s, kSpalten, "Spalte")];
}

void Spiel::setzeOptionen(const Optionen& o)
{
  spiele = o.spiele;
  ziffern = o.ziffern;
  zeit = o.zeit;
  doppelt = o.doppelt;
}

void Spiel::seed(std::uint64_t wert)
{
  std::seed_seq saat{static_cast<std::uint32_t>(wert), static_cast<std::uint32_t>(wert >> 32)};
  generator_.seed(saat);
}

void Spiel::loesch()
{
  for (auto& reihe : brett)
    reihe.fill({});
  uhrAnzeige = kUhrNull;
}

void Spiel::zufall()
{
  std::uniform_int_distribution<std::uint32_t> ziffer(0, kZiffernwerte - 1);
  for (std::size_t k = 0; k < gesucht.size(); ++k) {
    std::uint32_t z = ziffer(generator_);
    if (!doppelt) {
      while (std::find(gesucht.begin(), gesucht.begin() + static_cast<std::ptrdiff_t>(k), z)
             != gesucht.begin() + static_cast<std::ptrdiff_t>(k))
        z = ziffer(generator_);
    }
    gesucht[k] = z;
  }
}

void Spiel::start()
{
  zufall();
  zeile = 0;
  sekunden = 0;
}

void Spiel::neustart()
{
  zufall();
  uhrLaeuft = false;
  loesch();
  zeile = 0;
  sekunden = 0;
  offen = true;
}

std::string Spiel::tick()
{
  ++sekunden;  // unsigned: wraps to 0 after 4294967295
  uhrAnzeige = IntToTime(sekunden);
  return uhrAnzeige;
}

std::uint32_t Spiel::zeilenImSpiel() const
{
  return static_cast<std::uint32_t>(std::clamp(spiele, 1, kZeilen));
}

Zug Spiel::rate(const Ziffern& versuch)
{
  Zug zug;
  if (zeile < kZeilen) {
    const int r = static_cast<int>(zeile);
    for (int c = 0; c < kZiffernMax; ++c)
      zelle(r, c) = std::to_string(versuch[static_cast<std::size_t>(c)]);
    if (r == 0)
      uhrLaeuft = zeit;
    test(zug.gut, zug.richtig, gesucht, versuch, ziffern);
    zelle(r, kSpalteGut) = std::to_string(zug.gut);
    zelle(r, kSpalteRichtig) = std::to_string(zug.richtig);
  }
  ++zeile;
  offen = true;

  if (zeile >= zeilenImSpiel() && zug.richtig < ziffern)
    zug.ausgang = Ausgang::verloren;
  else if (zug.richtig >= ziffern)
    zug.ausgang = Ausgang::gewonnen;
  else
    return zug;

  uhrLaeuft = false;
  zug.meldung = endeText(zug.ausgang, gesucht, ziffern);
  return zug;
}

std::string endeText(Ausgang ausgang, const Ziffern& gesucht, std::int32_t ziffern)
{
  std::string text = ausgang == Ausgang::gewonnen
                         ? "Die Ziffern wurden erraten!\nDie Ziffern waren"
                         : "Das Spiel ist leider aus.\nDie richtigen Ziffern waren";
  const auto stellen = static_cast<std::size_t>(Optionen{kStandardSpiele, ziffern, false, false}.stellen());
  for (std::size_t i = 0; i < stellen; ++i)
    text += ' ' + std::to_string(static_cast<std::int32_t>(gesucht[i]));
  return text;
}

}  // namespace kf
