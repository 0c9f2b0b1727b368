// einstellungen.cpp: reading and writing the per-user settings.
#include "einstellungen.h"

#include "spiel.h"

#include <array>
#include <limits>

namespace kf::einstellungen {

namespace {

enum class Art { zahl, flag, spiele, ziffern };

struct Schluessel {
  const char* name;
  Art art;
  int vorgabe;  // for the window place: none, the window keeps its designed place
  int kleinste;
  int groesste;
  bool spaeter = false;  // added in a later version: a store without it is not an error
};

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// In reading order.
constexpr std::array<Schluessel, 9> kSchluessel{{
    {"top", Art::zahl, 0, -100000, 100000},
    {"left", Art::zahl, 0, -100000, 100000},
    {"width", Art::zahl, 0, 1, 100000},
    {"height", Art::zahl, 0, 1, 100000},
    {"spiele", Art::spiele, kStandardSpiele, 12, 15},
    {"ziffern", Art::ziffern, kStandardZiffern, 4, 6},
    {"zeit", Art::flag, kStandardZeit ? 1 : 0, kMin, kMax},
    {"doppelt", Art::flag, kStandardDoppelt ? 1 : 0, kMin, kMax},
    {"hilfen", Art::flag, 0, kMin, kMax, true},
}};

bool imBereich(const Schluessel& s, int wert)
{
  switch (s.art) {
  case Art::spiele:
    return wert == 12 || wert == 15;
  case Art::ziffern:
    return wert == 4 || wert == 6;
  case Art::flag:
    return true;
  case Art::zahl:
    break;
  }
  return wert >= s.kleinste && wert <= s.groesste;
}

QString name(const Schluessel& s)
{
  return QLatin1String(s.name);
}

}  // namespace

Werte vorgaben()
{
  return Werte{{}, {}, {}, {}, kStandardSpiele, kStandardZiffern, kStandardZeit, kStandardDoppelt, false};
}

Gelesen lese(QSettings& speicher)
{
  Gelesen ergebnis{vorgaben(), {}};
  bool erstlauf = true;
  for (const Schluessel& s : kSchluessel)
    erstlauf = erstlauf && !speicher.contains(name(s));
  if (erstlauf)
    return ergebnis;

  std::array<std::optional<int>, kSchluessel.size()> gelesen{};
  for (std::size_t i = 0; i < kSchluessel.size(); ++i) {
    const Schluessel& s = kSchluessel[i];
    QString fehler;
    if (!speicher.contains(name(s))) {
      if (s.spaeter)
        continue;
      fehler = QStringLiteral("Failed to get data for '%1'").arg(name(s));
    } else {
      // Through the text: QVariant::toInt would take numbers beyond 32 bits.
      bool zahl = false;
      const int wert = speicher.value(name(s)).toString().trimmed().toInt(&zahl);
      if (!zahl)
        fehler = QStringLiteral("Invalid data type for '%1'").arg(name(s));
      else if (!imBereich(s, wert))
        fehler = QStringLiteral("Ungültiger Wert %1 für '%2'").arg(wert).arg(name(s));
      else
        gelesen[i] = wert;
    }
    if (!fehler.isEmpty() && ergebnis.fehler.isEmpty())
      ergebnis.fehler = fehler;
  }

  Werte& w = ergebnis.werte;
  w.oben = gelesen[0];
  w.links = gelesen[1];
  w.breite = gelesen[2];
  w.hoehe = gelesen[3];
  w.spiele = gelesen[4].value_or(kStandardSpiele);
  w.ziffern = gelesen[5].value_or(kStandardZiffern);
  w.zeit = gelesen[6] ? *gelesen[6] != 0 : kStandardZeit;
  w.doppelt = gelesen[7] ? *gelesen[7] != 0 : kStandardDoppelt;
  w.hilfen = gelesen[8] && *gelesen[8] != 0;
  return ergebnis;
}

QString schreibe(QSettings& speicher, const Werte& werte)
{
  const auto fehler = [](const char* schluessel) {
    return QStringLiteral("Failed to set data for '%1'").arg(QLatin1String(schluessel));
  };
  if (!speicher.isWritable())
    return fehler("left");

  // Written in this order, "left" before "top".
  const std::pair<const char*, std::optional<int>> reihe[] = {
      {"left", werte.links},     {"top", werte.oben},
      {"width", werte.breite},   {"height", werte.hoehe},
      {"spiele", werte.spiele},  {"ziffern", werte.ziffern},
      {"zeit", werte.zeit ? 1 : 0}, {"doppelt", werte.doppelt ? 1 : 0},
      {"hilfen", werte.hilfen ? 1 : 0}};
  for (const auto& [schluessel, wert] : reihe)
    if (wert)
      speicher.setValue(QLatin1String(schluessel), *wert);
  speicher.sync();
  if (speicher.status() != QSettings::NoError)
    return fehler("left");
  return {};
}

}  // namespace kf::einstellungen
