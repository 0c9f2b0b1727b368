// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// sicherung_ablage.cpp: the recovery copy of the game on the board, on disk.
#include "sicherung_ablage.h"

#include "dateien.h"
#include "fehler.h"
#include "gespielt.h"
#include "spieldatei.h"
#include "systemgrund.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace kf::sicherung {

namespace {

// The first line; then "name=value" lines, a line "--", and the saved-game lines.
constexpr char kKopf[] = "Knobelfux-Sicherung 1";
constexpr char kTrenner[] = "--";
constexpr qint64 kHoechstensBytes = 64 * 1024;
constexpr int kPlaetze = 100;

[[noreturn]] void beschaedigt(const QString& grund)
{
  throw Fehler(QStringLiteral("Die Sicherung ist beschädigt: %1.").arg(grund).toStdString());
}

std::optional<qint64> zahl(const QByteArray& text, qint64 von, qint64 bis)
{
  bool ok = false;
  const qint64 wert = text.toLongLong(&ok);
  if (!ok || wert < von || wert > bis || text.isEmpty() || text.front() == '+' || text.front() == ' ')
    return std::nullopt;
  return wert;
}

}  // namespace

Schluss Stand::ausgang() const
{
  if (schluss != Schluss::offen)
    return schluss;
  const auto zeilen = gespielteZeilen(spiel);
  if (!zeilen.empty() && zeilen.back().bewertung.richtig == spiel.optionen().stellen())
    return Schluss::gewonnen;
  if (!zeilen.empty() && spiel.zeile >= spiel.zeilenImSpiel())
    return Schluss::verloren;
  return Schluss::offen;
}

bool Stand::beendet() const
{
  return ausgang() != Schluss::offen;
}

QByteArray alsText(const Stand& stand)
{
  QByteArray text = QByteArray(kKopf) + '\n';
  text += "datei=" + QUrl::toPercentEncoding(QString::fromStdString(stand.spiel.dateiname)) + '\n';
  text += "offen=" + QByteArray::number(int(stand.spiel.offen)) + '\n';
  text += "hilfen=" + QByteArray::number(int(stand.hilfen)) + '\n';
  text += "tipps=" + QByteArray::number(stand.tipps) + '\n';
  text += "ausDatei=" + QByteArray::number(stand.ausDatei) + '\n';
  text += "spielzeit=" + QByteArray::number(stand.spielzeit) + '\n';
  // Only for a day's or a numbered game; a copy without them is a game drawn at random.
  if (stand.herkunft.woher == Herkunft::Woher::tag) {
    text += "tag=" + QByteArray::fromStdString(isoDatum(stand.herkunft.tag)) + '\n';
    text += "uebung=" + QByteArray::number(int(stand.herkunft.uebung)) + '\n';
  } else if (stand.herkunft.woher == Herkunft::Woher::nummer) {
    text += "nummer=1\n";
    text += "uebung=" + QByteArray::number(int(stand.herkunft.uebung)) + '\n';
  }
  if (!stand.kennung.isEmpty())
    text += "kennung=" + stand.kennung.toLatin1() + '\n';
  // Only once the game is recorded as over: "schluss=<1 given up, 2 lost, 3 won> <seconds>".
  if (stand.schluss != Schluss::offen)
    text += "schluss=" + QByteArray::number(int(stand.schluss)) + ' ' + QByteArray::number(stand.schlussZeit) + '\n';
  // A board with every row used (a lost game on show) is more than a saved game holds: its
  // last row goes into a line of its own, the cells separated by "|".
  Spiel teil = stand.spiel;
  const auto volleZeilen = static_cast<std::uint32_t>(std::max(1, teil.spiele));
  if (teil.zeile >= volleZeilen) {
    const int r = static_cast<int>(volleZeilen) - 1;
    QByteArrayList zellen;
    for (int c = 0; c < kSpalten; ++c)
      zellen << QByteArray::fromStdString(teil.zelle(r, c));
    text += "letzteZeile=" + zellen.join('|') + '\n';
    teil.zeile = volleZeilen - 1;
  }
  text += QByteArray(kTrenner) + '\n';
  // The game in the saved-game format, UTF-8: the copy never leaves this machine.
  text += datei::SpielToLines(teil).join(QLatin1Char('\n')).toUtf8() + '\n';
  return text;
}

Stand ausText(const QByteArray& text)
{
  const QList<QByteArray> zeilen = text.split('\n');
  if (zeilen.isEmpty() || zeilen.front() != kKopf)
    beschaedigt(QStringLiteral("sie beginnt nicht wie eine Sicherung von Knobelfux"));
  Stand stand;
  std::optional<QString> datei;
  std::optional<qint64> offen, hilfen, tipps, ausDatei, spielzeit;
  std::optional<qint64> uebung = 0, nummer = 0;
  std::optional<Datum> tag;
  bool tagGelesen = false;
  bool kennungGut = true, schlussGut = true;
  std::optional<QByteArrayList> letzteZeile;
  qsizetype i = 1;
  for (; i < zeilen.size() && zeilen[i] != kTrenner; ++i) {
    const QByteArray& z = zeilen[i];
    const qsizetype gleich = z.indexOf('=');
    if (gleich < 0)
      beschaedigt(QStringLiteral("eine Zeile ohne Wert"));
    const QByteArray name = z.left(gleich);
    const QByteArray wert = z.mid(gleich + 1);
    if (name == "datei")
      datei = QUrl::fromPercentEncoding(wert);
    else if (name == "offen")
      offen = zahl(wert, 0, 1);
    else if (name == "hilfen")
      hilfen = zahl(wert, 0, 1);
    else if (name == "tipps")
      tipps = zahl(wert, 0, 1000000);
    else if (name == "ausDatei")
      ausDatei = zahl(wert, 0, kZeilen);
    else if (name == "spielzeit")
      spielzeit = zahl(wert, 0, std::numeric_limits<std::uint32_t>::max());
    else if (name == "tag") {
      tagGelesen = true;
      tag = liesIsoDatum(wert.toStdString());
    } else if (name == "uebung")
      uebung = zahl(wert, 0, 1);
    else if (name == "nummer")
      nummer = zahl(wert, 0, 1);
    else if (name == "kennung") {
      stand.kennung = QString::fromLatin1(wert);
      kennungGut = wert.size() == 32 && !wert.contains(' ')
                   && QByteArray::fromHex(wert).toHex() == wert;
    } else if (name == "letzteZeile") {
      letzteZeile = wert.split('|');
    } else if (name == "schluss") {
      const QList<QByteArray> teile = wert.split(' ');
      const auto art = teile.size() == 2 ? zahl(teile[0], 1, 3) : std::nullopt;
      const auto zeit = teile.size() == 2 ? zahl(teile[1], std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max())
                                          : std::nullopt;
      schlussGut = art && zeit;
      if (schlussGut) {
        stand.schluss = static_cast<Schluss>(*art);
        stand.schlussZeit = *zeit;
      }
    }
  }
  if (i >= zeilen.size())
    beschaedigt(QStringLiteral("das Spiel fehlt"));
  if (!datei || !offen || !hilfen || !tipps || !ausDatei || !spielzeit || !uebung || !nummer || (tagGelesen && !tag)
      || !kennungGut || !schlussGut)
    beschaedigt(QStringLiteral("ein Wert fehlt oder ist ungültig"));
  QStringList spiel;
  for (++i; i < zeilen.size(); ++i)
    if (!zeilen[i].isEmpty())
      spiel << QString::fromUtf8(zeilen[i]);
  Spiel basis;
  try {
    stand.spiel = datei::LinesToSpiel(spiel, basis);
  } catch (const datei::KeineSpieldatei&) {
    beschaedigt(QStringLiteral("das Spiel fehlt"));
  } catch (const Fehler& e) {
    // "Die Datei enthält kein spielbares Spiel: <reason>."
    QString grund = QString::fromUtf8(e.what());
    if (const qsizetype doppelpunkt = grund.indexOf(QStringLiteral(": ")); doppelpunkt >= 0)
      grund = grund.mid(doppelpunkt + 2);
    if (grund.endsWith(QLatin1Char('.')))
      grund.chop(1);
    beschaedigt(grund);
  }
  if (letzteZeile) {
    // Only right after the board's next-to-last row: the board is full then.
    const int r = stand.spiel.spiele - 1;
    if (letzteZeile->size() != kSpalten || stand.spiel.zeile != static_cast<std::uint32_t>(r))
      beschaedigt(QStringLiteral("ein Wert fehlt oder ist ungültig"));
    for (int c = 0; c < kSpalten; ++c) {
      const QByteArray& zelle = (*letzteZeile)[c];
      if (zelle.size() > 1 || (zelle.size() == 1 && (zelle[0] < '0' || zelle[0] > '9')))
        beschaedigt(QStringLiteral("ein Wert fehlt oder ist ungültig"));
      stand.spiel.zelle(r, c) = zelle.toStdString();
    }
    stand.spiel.zeile = static_cast<std::uint32_t>(stand.spiel.spiele);
  }
  stand.spiel.dateiname = datei->toStdString();
  stand.spiel.offen = *offen != 0;
  stand.hilfen = *hilfen != 0;
  stand.tipps = static_cast<int>(*tipps);
  stand.ausDatei = static_cast<int>(std::min<qint64>(*ausDatei, stand.spiel.zeile));
  stand.spielzeit = static_cast<std::uint32_t>(*spielzeit);
  if (tag)
    stand.herkunft = {Herkunft::Woher::tag, *tag, *uebung != 0};
  else if (*nummer != 0)
    stand.herkunft = {Herkunft::Woher::nummer, {}, *uebung != 0};
  // A copy of a version before the identity: one from its text, the same every time it is
  // read, so that a game recorded from it is recorded once.
  if (stand.kennung.isEmpty())
    stand.kennung = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).left(16).toHex());
  return stand;
}

QString standardOrdner()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/sicherung");
}

Ablage::Ablage(QString ordner) : ordner_(std::move(ordner)) {}

Ablage::~Ablage() = default;

std::unique_ptr<QLockFile> Ablage::sperre(const QString& datei, bool auchWennDa)
{
  auto sperre = std::make_unique<QLockFile>(datei + QStringLiteral(".lock"));
  // Held only by a running program: the lock of one that is gone counts as free.
  sperre->setStaleLockTime(0);
  if (!sperre->tryLock(0))
    return nullptr;
  if (!auchWennDa && QFileInfo::exists(datei))
    return nullptr;  // another program's copy, left to be offered: not ours to write over
  return sperre;
}

std::optional<Ablage::Fund> Ablage::findeVerwaiste()
{
  const QDir ordner(ordner_);
  if (!ordner.exists())
    return std::nullopt;
  // Newest first: the game the player had last.
  const QFileInfoList kopien = ordner.entryInfoList({QStringLiteral("spiel-*.kfw")}, QDir::Files, QDir::Time);
  for (const QFileInfo& kopie : kopien) {
    const QString pfad = kopie.absoluteFilePath();
    if (pfad == datei_ || !verwaist_.isEmpty())
      continue;
    auto gesperrt = sperre(pfad, true);
    if (!gesperrt)
      continue;
    Fund fund;
    try {
      fund.stand = ausText(datei::leseGewoehnlich(pfad, kHoechstensBytes));
      verwaist_ = pfad;
      verwaistSperre_ = std::move(gesperrt);
    } catch (const Fehler& e) {
      fund.grund = QString::fromUtf8(e.what());
      const QString ziel = pfad + QStringLiteral(".beschaedigt-")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
      fund.beiseite = QFile::rename(pfad, ziel) ? ziel : QString();
      if (fund.beiseite.isEmpty())
        QFile::remove(pfad);
    }
    return fund;
  }
  return std::nullopt;
}

void Ablage::uebernimmVerwaiste()
{
  if (verwaist_.isEmpty())
    return;
  if (datei_.isEmpty()) {
    datei_ = std::exchange(verwaist_, QString());
    sperre_ = std::move(verwaistSperre_);
    return;
  }
  // This program has a copy of its own already: the game found goes into it.
  QFile::remove(datei_);
  if (QFile::rename(verwaist_, datei_))
    verwaist_.clear();
  lasseVerwaiste();
}

void Ablage::schreibeVerwaiste(const QByteArray& text)
{
  if (!verwaist_.isEmpty())
    datei::schreibeGanz(verwaist_, text);
}

void Ablage::entferneVerwaiste()
{
  if (!verwaist_.isEmpty())
    QFile::remove(verwaist_);
  verwaist_.clear();
  verwaistSperre_.reset();
}

void Ablage::lasseVerwaiste()
{
  verwaist_.clear();
  verwaistSperre_.reset();
}

QString Ablage::datei()
{
  if (!datei_.isEmpty())
    return datei_;
  std::error_code fehler;
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(ordner_).toStdString()), fehler);
  if (fehler) {
    grund_ = QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden (%2).")
                 .arg(QDir::toNativeSeparators(ordner_), systemGrund(fehler.value()));
    return {};
  }
  for (int n = 1; n <= kPlaetze; ++n) {
    const QString pfad = QDir(ordner_).filePath(QStringLiteral("spiel-%1.kfw").arg(n));
    if (pfad == verwaist_)
      continue;
    if (auto gesperrt = sperre(pfad, false)) {
      sperre_ = std::move(gesperrt);
      datei_ = pfad;
      grund_.clear();
      return datei_;
    }
  }
  // Why no place could be had: the system's own reason for a file that cannot be made
  // there, or a hundred programs that hold every place.
  QFile probe(QDir(ordner_).filePath(QStringLiteral(".knobelfux-probe")));
  if (!probe.open(QIODevice::WriteOnly) || probe.write("0") != 1 || !probe.flush())
    grund_ = QStringLiteral("Im Ordner „%1“ kann keine Datei angelegt werden (%2).")
                 .arg(QDir::toNativeSeparators(ordner_), systemGrund(probe.errorString()));
  else
    grund_ = QStringLiteral("Alle %1 Plätze im Ordner „%2“ sind von laufenden Programmen belegt.")
                 .arg(kPlaetze)
                 .arg(QDir::toNativeSeparators(ordner_));
  probe.close();
  probe.remove();
  return {};
}

void Ablage::entferne()
{
  if (!datei_.isEmpty())
    QFile::remove(datei_);
}

}  // namespace kf::sicherung
