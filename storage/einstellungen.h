// einstellungen.h: the per-user settings – the four game options, the hints switch and
// the main window's place – kept through QSettings (the registry on Windows, a config file elsewhere).
// Every key, its default and its valid range are in the table in einstellungen.cpp.
#pragma once

#include <QRect>
#include <QSettings>
#include <QString>

#include <cstdint>
#include <optional>

namespace kf::einstellungen {

struct Werte {
  // Window place as last closed; each part only when stored and usable.
  std::optional<int> oben, links, breite, hoehe;
  std::int32_t spiele;
  std::int32_t ziffern;
  bool zeit;
  bool doppelt;
  bool hilfen;  // show the hints (off unless stored)
};

// The defaults of a first run: 15 rows, 6 digits, no clock, repeated digits allowed.
Werte vorgaben();

struct Gelesen {
  Werte werte;
  // The first value that was missing, not an integer or out of range, in the German form
  // the player is shown (without the closing sentence); empty when all was well.
  QString fehler;
};

// Reads top, left, width, height, spiele, ziffern, zeit, doppelt, hilfen in that order. Each
// value that cannot be used gets its default on its own; the ones after it are still read.
// A store without any of the values is a first run: defaults, no error; so is a store
// without hilfen alone (written before the hints existed).
Gelesen lese(QSettings& speicher);

// Writes left, top, width, height, spiele, ziffern, zeit, doppelt, hilfen (flags as 0/1)
// and syncs.
// Returns the error (without the closing sentence), or an empty text.
QString schreibe(QSettings& speicher, const Werte& werte);

}  // namespace kf::einstellungen
