// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// warteliste.cpp: the games waiting for the statistics, on disk.
#include "warteliste.h"

#include "dateien.h"
#include "fehler.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <exception>
#include <map>

namespace kf::statistik {

namespace {

// First line of the file; then one game per line, its fields separated by "|":
//   ende|ziffern|spiele|doppelt|ergebnis|sekunden|hilfen|tipps|ausDatei|geheim|verlauf|tag|nummer|uebung|kennung
// (tag and nummer may be empty). Lists of the first version have no identity, and the
// last four fields only for a day's or a numbered game.
constexpr char kKopf[] = "Knobelfux-Warteliste 2";
constexpr char kKopfAlt[] = "Knobelfux-Warteliste 1";
constexpr qint64 kHoechstensBytes = 512 * 1024 * 1024;
// How long a program waits for another one that changes the list: a game that ends goes
// to the next place rather than keep the window waiting; taking the list in waits longer.
constexpr int kWarteMs = 250;
constexpr int kAbarbeitenWarteMs = 2000;

QVariant zahlAus(const QByteArray& feld)
{
  if (feld.isEmpty() || feld.size() > 20)
    return {};
  for (const char c : feld)
    if ((c < '0' || c > '9') && c != '-')
      return {};
  bool ok = false;
  const qlonglong zahl = feld.toLongLong(&ok);
  return ok ? QVariant(zahl) : QVariant();
}

class Sperre {
public:
  explicit Sperre(const QString& datei) : sperre_(datei + QStringLiteral(".lock")) { sperre_.setStaleLockTime(0); }
  bool nimm(int millisekunden = kWarteMs) { return sperre_.tryLock(millisekunden); }

private:
  QLockFile sperre_;
};

// A game of a first-version list has no identity of its own: it gets one from its line and
// how often the same line came before, so that reading the same list again gives the same
// identities (a program stopped between recording a game and taking it off the list).
QString alteKennung(const QByteArray& zeile, int wiederholung)
{
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(zeile);
  h.addData(QByteArray::number(wiederholung));
  return QString::fromLatin1(h.result().left(16).toHex());
}

std::optional<Eintrag> liesZeile(const QByteArray& zeile, bool alt, std::map<QByteArray, int>& gesehen)
{
  const QList<QByteArray> f = zeile.split('|');
  if (alt ? (f.size() != 11 && f.size() != 14) : f.size() != 15)
    return std::nullopt;
  Rohwerte w;
  w.id = QVariant(qlonglong(0));
  w.ende = zahlAus(f[0]);
  w.ziffern = zahlAus(f[1]);
  w.spiele = zahlAus(f[2]);
  w.doppelt = zahlAus(f[3]);
  w.ergebnis = zahlAus(f[4]);
  w.sekunden = zahlAus(f[5]);
  w.hilfen = zahlAus(f[6]);
  w.tipps = zahlAus(f[7]);
  w.ausDatei = zahlAus(f[8]);
  w.geheim = QString::fromUtf8(f[9]);
  w.verlauf = QString::fromUtf8(f[10]);
  if (f.size() >= 14) {
    if (!f[11].isEmpty())
      w.tag = QString::fromUtf8(f[11]);
    if (!f[12].isEmpty())
      w.nummer = QString::fromUtf8(f[12]);
    w.uebung = zahlAus(f[13]);
    if (w.uebung.isNull())
      return std::nullopt;
  }
  if (alt)
    w.kennung = alteKennung(zeile, gesehen[zeile]++);
  else if (!f[14].isEmpty())
    w.kennung = QString::fromUtf8(f[14]);
  return pruefe(w);
}

}  // namespace

Warteliste::Warteliste(QString datei) : datei_(std::move(datei)) {}

QByteArray Warteliste::alsText(const std::vector<Eintrag>& eintraege, const std::vector<QByteArray>& unlesbar)
{
  QByteArray text = QByteArray(kKopf) + '\n';
  for (const Eintrag& e : eintraege) {
    const QStringList felder{QString::number(e.ende.toSecsSinceEpoch()),
                             QString::number(e.optionen.ziffern),
                             QString::number(e.optionen.spiele),
                             QString::number(int(e.optionen.doppelt)),
                             QString::number(int(e.ergebnis)),
                             QString::number(e.sekunden),
                             QString::number(int(e.hilfen)),
                             QString::number(e.tipps),
                             QString::number(e.ausDatei),
                             ziffernText(e.geheim, e.optionen.ziffern),
                             zeilenText(e.zeilen, e.optionen.ziffern),
                             e.tag ? e.tag->toString(Qt::ISODate) : QString(),
                             e.nachNummer ? e.spielnummer() : QString(),
                             QString::number(int(e.uebung && (e.tag || e.nachNummer))),
                             e.kennung};
    text += felder.join(u'|').toUtf8() + '\n';
  }
  for (const QByteArray& zeile : unlesbar)
    text += zeile + '\n';
  return text;
}

Warteliste::Inhalt Warteliste::ausText(const QByteArray& text)
{
  Inhalt inhalt;
  const QList<QByteArray> zeilen = text.split('\n');
  const bool alt = !zeilen.isEmpty() && zeilen.front() == kKopfAlt;
  if (zeilen.isEmpty() || (zeilen.front() != kKopf && !alt))
    return inhalt;
  inhalt.verstanden = true;
  std::map<QByteArray, int> gesehen;
  for (qsizetype i = 1; i < zeilen.size(); ++i) {
    if (zeilen[i].isEmpty())
      continue;
    if (auto e = liesZeile(zeilen[i], alt, gesehen))
      inhalt.eintraege.push_back(std::move(*e));
    else
      inhalt.unlesbar.push_back(zeilen[i]);
  }
  return inhalt;
}

void Warteliste::legeBeiseite(const QString& warum)
{
  const QString ziel = datei_ + QStringLiteral(".beiseite-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString frei = ziel;
  for (int n = 2; QFileInfo::exists(frei) || QFileInfo(frei).isSymLink(); ++n)
    frei = ziel + QStringLiteral("-%1").arg(n);
  // A link is renamed itself: what it points to is never touched.
  if (!QFile::rename(datei_, frei))
    throw Fehler(QStringLiteral("Die Warteliste der Statistik „%1“ %2 und kann nicht beiseitegelegt werden.")
                     .arg(QDir::toNativeSeparators(datei_), warum)
                     .toStdString());
  hinweis_ = QStringLiteral("Die Warteliste der Statistik „%1“ %2. Sie wurde als „%3“ beiseitegelegt; die Spiele "
                            "darin sind dort erhalten.")
                 .arg(QDir::toNativeSeparators(datei_), warum, QFileInfo(frei).fileName());
}

Warteliste::Inhalt Warteliste::liesDatei()
{
  const QFileInfo info(datei_);
  if (info.isSymLink()) {
    legeBeiseite(QStringLiteral("ist eine Verknüpfung"));
    return {true, {}, {}};
  }
  if (!info.exists())
    return {true, {}, {}};
  if (datei::andereDateiart(datei_)) {
    legeBeiseite(QStringLiteral("ist keine gewöhnliche Datei"));
    return {true, {}, {}};
  }
  QByteArray text;
  try {
    text = datei::leseGewoehnlich(datei_, kHoechstensBytes);
  } catch (const Fehler& e) {
    legeBeiseite(QStringLiteral("kann nicht gelesen werden (%1)").arg(QString::fromUtf8(e.what())));
    return {true, {}, {}};
  }
  Inhalt inhalt = ausText(text);
  if (!inhalt.verstanden) {
    legeBeiseite(QStringLiteral("hat ein Format, das diese Version von Knobelfux nicht kennt"));
    return {true, {}, {}};
  }
  return inhalt;
}

std::vector<Eintrag> Warteliste::lies()
{
  try {
    return liesDatei().eintraege;
  } catch (const Fehler& e) {
    hinweis_ = QString::fromUtf8(e.what());
    return {};
  }
}

std::size_t Warteliste::anzahl()
{
  return lies().size();
}

void Warteliste::schreibe(const Inhalt& inhalt) const
{
  if (inhalt.eintraege.empty() && inhalt.unlesbar.empty()) {
    QFile::remove(datei_);
    return;
  }
  QDir().mkpath(QFileInfo(datei_).absolutePath());
  datei::schreibeGanz(datei_, alsText(inhalt.eintraege, inhalt.unlesbar));
}

void Warteliste::fuegeHinzu(const Eintrag& eintrag)
{
  Sperre sperre(datei_);
  QDir().mkpath(QFileInfo(datei_).absolutePath());
  if (!sperre.nimm())
    throw Fehler(QStringLiteral("Die Warteliste der Statistik „%1“ ist gesperrt.")
                     .arg(QDir::toNativeSeparators(datei_))
                     .toStdString());
  Inhalt inhalt = liesDatei();
  if (!eintrag.kennung.isEmpty()) {
    for (Eintrag& e : inhalt.eintraege) {
      if (e.kennung != eintrag.kennung)
        continue;
      // The same game: a result takes the place of "given up", nothing else changes it.
      if (e.ergebnis != Ergebnis::aufgegeben || eintrag.ergebnis == Ergebnis::aufgegeben)
        return;
      e = eintrag;
      schreibe(inhalt);
      return;
    }
  }
  inhalt.eintraege.push_back(eintrag);
  schreibe(inhalt);
}

bool Warteliste::arbeiteAb(const Abnehmer& nimm)
{
  if (!QFileInfo::exists(datei_) && !QFileInfo(datei_).isSymLink())
    return true;
  Sperre sperre(datei_);
  if (!sperre.nimm(kAbarbeitenWarteMs))
    return false;
  Inhalt inhalt = liesDatei();
  if (inhalt.eintraege.empty())
    return true;
  std::size_t genommen = 0;
  std::exception_ptr fehler;
  try {
    nimm(inhalt.eintraege, genommen);
  } catch (...) {
    fehler = std::current_exception();
  }
  genommen = std::min(genommen, inhalt.eintraege.size());
  if (genommen > 0) {
    inhalt.eintraege.erase(inhalt.eintraege.begin(), inhalt.eintraege.begin() + static_cast<std::ptrdiff_t>(genommen));
    schreibe(inhalt);
  }
  if (fehler)
    std::rethrow_exception(fehler);
  return true;
}

}  // namespace kf::statistik
