// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// einstellungen.cpp: reading and writing the per-user settings.
#include "einstellungen.h"

#include "dateien.h"
#include "spiel.h"
#include "systemgrund.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kf::einstellungen {

namespace {

enum class Werttyp { zahl, flag, spiele, ziffern };

struct Schluessel {
  const char* name;
  Werttyp typ;
  int vorgabe;  // for the window place: none, the window keeps its designed place
  int kleinste;
  int groesste;
  bool spaeter = false;  // added in a later version: a store without it is not an error
};

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// In reading order.
constexpr std::array<Schluessel, 9> kSchluessel{{
    {"top", Werttyp::zahl, 0, -100000, 100000},
    {"left", Werttyp::zahl, 0, -100000, 100000},
    {"width", Werttyp::zahl, 0, 1, 100000},
    {"height", Werttyp::zahl, 0, 1, 100000},
    {"spiele", Werttyp::spiele, kStandardSpiele, 12, 15},
    {"ziffern", Werttyp::ziffern, kStandardZiffern, 4, 6},
    {"zeit", Werttyp::flag, kStandardZeit ? 1 : 0, kMin, kMax},
    {"doppelt", Werttyp::flag, kStandardDoppelt ? 1 : 0, kMin, kMax},
    {"hilfen", Werttyp::flag, 0, kMin, kMax, true},
}};

bool imBereich(const Schluessel& s, int wert)
{
  switch (s.typ) {
  case Werttyp::spiele:
    return pruefe({wert, kStandardZiffern, kStandardZeit, kStandardDoppelt}).empty();
  case Werttyp::ziffern:
    return pruefe({kStandardSpiele, wert, kStandardZeit, kStandardDoppelt}).empty();
  case Werttyp::flag:
    return true;
  case Werttyp::zahl:
    break;
  }
  return wert >= s.kleinste && wert <= s.groesste;
}

QString name(const Schluessel& s)
{
  return QLatin1String(s.name);
}

// A settings file is a few hundred bytes; nothing past this is ever looked at.
constexpr qint64 kHoechstensBytes = 64 * 1024;

QString dateiName(const QSettings& speicher)
{
  return QDir::toNativeSeparators(speicher.fileName());
}

// Why the settings file cannot be read, in German; nothing when it can be read or does not
// exist (a first run). QSettings only says that some file of the store could not be read,
// and that may be one of the system-wide files it falls back on.
std::optional<QString> warumUnlesbar(const QString& pfad)
{
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(pfad);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0)
    return errno == ENOENT ? std::nullopt : std::optional(systemGrund(errno));
  if (S_ISDIR(info.st_mode))
    return systemGrund(EISDIR);
  // Without blocking: never wait for a writer of a pipe.
  const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0)
    return systemGrund(errno);
  ::close(handle);
  return std::nullopt;
#else
  const QFileInfo info(pfad);
  if (!info.exists())
    return std::nullopt;
  if (info.isDir())
    return systemGrund(EISDIR);
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly))
    return systemGrund(datei.errorString());
  return std::nullopt;
#endif
}

// Whether the settings file holds every value of `reihe`, as read by our own reader.
template <typename Reihe>
bool stehtInDerDatei(const QString& pfad, const Reihe& reihe)
{
  if (!QFileInfo(pfad).isFile())
    return false;
  QFile datei(pfad);
  QSettings::SettingsMap werte;
  if (!datei.open(QIODevice::ReadOnly) || !leseDatei(datei, werte))
    return false;
  for (const auto& [schluessel, wert] : reihe)
    if (wert && werte.value(QLatin1String(schluessel)).toString() != QString::number(*wert))
      return false;
  return true;
}

// A key that reads back as itself from a "key=value" line under [General].
bool schlichterSchluessel(const QString& schluessel)
{
  if (schluessel.isEmpty() || schluessel != schluessel.trimmed())
    return false;
  for (const QChar c : schluessel)
    if (c.unicode() < 0x20 || c == QLatin1Char('=') || c.unicode() == 0x7f)
      return false;
  const QChar erstes = schluessel.front();
  return erstes != QLatin1Char('[') && erstes != QLatin1Char(';') && erstes != QLatin1Char('#');
}

// A value that reads back as itself after "key=".
bool schlichterWert(const QString& wert)
{
  if (wert != wert.trimmed())
    return false;
  for (const QChar c : wert)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
      return false;
  return true;
}

}  // namespace

QSettings::Format format()
{
  static const QSettings::Format eigenes =
      QSettings::registerFormat(QStringLiteral("conf"), leseDatei, schreibeDatei);
  return eigenes;
}

QString datei()
{
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
         + QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName()
         + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> oeffne()
{
  // QSettings reads the file as soon as it is made: a pipe in its place would stop the
  // program right here. Callers look with keineDatei() first.
  return std::make_unique<QSettings>(datei(), format());
}

std::optional<QString> keineDatei(const QString& pfad)
{
  if (!datei::andereDateiart(pfad))
    return std::nullopt;
  return QFileInfo(pfad).isDir() ? systemGrund(EISDIR) : QStringLiteral("keine gewöhnliche Datei");
}

bool leseDatei(QIODevice& geraet, QSettings::SettingsMap& werte)
{
  // Decoded as a whole: fromUtf8 drops a byte-order mark at the start of the text (written
  // by an editor that marks UTF-8), and only there.
  const QString text = QString::fromUtf8(geraet.read(kHoechstensBytes));
  QString abschnitt;
  for (const QString& roh : text.split(QLatin1Char('\n'))) {
    const QString zeile = roh.trimmed();
    if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';')) || zeile.startsWith(QLatin1Char('#')))
      continue;
    if (zeile.startsWith(QLatin1Char('[')) && zeile.endsWith(QLatin1Char(']'))) {
      abschnitt = zeile.mid(1, zeile.size() - 2).trimmed();
      if (abschnitt == QLatin1String("General"))
        abschnitt.clear();
      continue;
    }
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
      continue;
    const QString schluessel = zeile.left(gleich).trimmed();
    if (schluessel.isEmpty())
      continue;
    werte.insert(abschnitt.isEmpty() ? schluessel : abschnitt + QLatin1Char('/') + schluessel,
                 zeile.mid(gleich + 1).trimmed());
  }
  return true;
}

bool schreibeDatei(QIODevice& geraet, const QSettings::SettingsMap& werte)
{
  QByteArray text = "[General]\n";
  for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
    const QVariant& wert = it.value();
    QString zeichen;
    switch (wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      zeichen = wert.toString();
      break;
    case QMetaType::Bool:
      zeichen = wert.toBool() ? QStringLiteral("1") : QStringLiteral("0");
      break;
    case QMetaType::QString:
      zeichen = wert.toString();
      break;
    default:
      continue;  // nothing of ours; no other kind is ever written
    }
    if (!schlichterSchluessel(it.key()) || !schlichterWert(zeichen))
      continue;
    text += it.key().toUtf8() + '=' + zeichen.toUtf8() + '\n';
  }
  return geraet.write(text) == text.size();
}

Werte vorgaben()
{
  return Werte{{}, {}, {}, {}, Optionen{}, false};
}

// What happened, what the program does about it, and then the file (never in a title).
QString lesefehler(const QString& datei, const QString& grund)
{
  return QStringLiteral("Die Einstellungen konnten nicht gelesen werden (%2). Knobelfux verwendet die "
                        "Standardeinstellungen und lässt die Datei, wie sie ist.\nDatei: %1")
      .arg(datei, grund);
}

QString wertfehler(const QString& schluessel, const QString& datei)
{
  return QStringLiteral("Die Einstellung „%1“ fehlt oder ist ungültig. Knobelfux verwendet dafür den "
                        "Standardwert.\nDatei: %2")
      .arg(schluessel, datei);
}

QString schreibfehler(const QString& datei)
{
  return QStringLiteral("Die Einstellungen konnten nicht gespeichert werden. Knobelfux spielt weiter; die "
                        "Optionen gelten bis zum Beenden.\nDatei: %1")
      .arg(datei);
}

Gelesen lese(QSettings& speicher)
{
  Gelesen ergebnis{vorgaben(), {}};
  if (speicher.status() == QSettings::AccessError) {
    if (const auto grund = warumUnlesbar(speicher.fileName())) {
      ergebnis.fehler = lesefehler(dateiName(speicher), *grund);
      return ergebnis;
    }
  }

  bool erstlauf = true;
  for (const Schluessel& s : kSchluessel)
    erstlauf = erstlauf && !speicher.contains(name(s));
  if (erstlauf)
    return ergebnis;

  std::array<std::optional<int>, kSchluessel.size()> gelesen{};
  for (std::size_t i = 0; i < kSchluessel.size(); ++i) {
    const Schluessel& s = kSchluessel[i];
    if (!speicher.contains(name(s)) && s.spaeter)
      continue;
    // Through the text: QVariant::toInt would take numbers beyond 32 bits.
    bool zahl = false;
    const int wert = speicher.value(name(s)).toString().trimmed().toInt(&zahl);
    if (zahl && imBereich(s, wert))
      gelesen[i] = wert;
    else if (ergebnis.fehler.isEmpty())
      ergebnis.fehler = wertfehler(name(s), dateiName(speicher));
  }

  Werte& w = ergebnis.werte;
  w.oben = gelesen[0];
  w.links = gelesen[1];
  w.breite = gelesen[2];
  w.hoehe = gelesen[3];
  w.optionen.spiele = gelesen[4].value_or(kStandardSpiele);
  w.optionen.ziffern = gelesen[5].value_or(kStandardZiffern);
  w.optionen.zeit = gelesen[6] ? *gelesen[6] != 0 : kStandardZeit;
  w.optionen.doppelt = gelesen[7] ? *gelesen[7] != 0 : kStandardDoppelt;
  w.hilfen = gelesen[8] && *gelesen[8] != 0;
  return ergebnis;
}

Gelesen lese()
{
  if (const auto grund = keineDatei(datei())) {
    Gelesen ergebnis{vorgaben(), {}};
    ergebnis.fehler = lesefehler(QDir::toNativeSeparators(datei()), *grund);
    return ergebnis;
  }
  return lese(*oeffne());
}

QString schreibe(const Werte& werte)
{
  if (keineDatei(datei()))
    return schreibfehler(QDir::toNativeSeparators(datei()));
  return schreibe(*oeffne(), werte);
}

QString schreibe(QSettings& speicher, const Werte& werte)
{
  const QString fehler = schreibfehler(dateiName(speicher));
  if (!speicher.isWritable())
    return fehler;

  // Written in this order, "left" before "top".
  const std::pair<const char*, std::optional<int>> reihe[] = {
      {"left", werte.links},     {"top", werte.oben},
      {"width", werte.breite},   {"height", werte.hoehe},
      {"spiele", werte.optionen.spiele},  {"ziffern", werte.optionen.ziffern},
      {"zeit", werte.optionen.zeit ? 1 : 0}, {"doppelt", werte.optionen.doppelt ? 1 : 0},
      {"hilfen", werte.hilfen ? 1 : 0}};
  for (const auto& [schluessel, wert] : reihe)
    if (wert)
      speicher.setValue(QLatin1String(schluessel), *wert);
  speicher.sync();
  // QSettings keeps the first trouble it met: a syntax error of the file as it was read, or
  // a system-wide file it could not read, says nothing about this write, and hides a
  // failure of it. So after any trouble the file itself tells whether it was written.
  if (speicher.status() != QSettings::NoError && !stehtInDerDatei(speicher.fileName(), reihe))
    return fehler;
  return {};
}

}  // namespace kf::einstellungen
