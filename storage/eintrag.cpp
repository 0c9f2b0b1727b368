// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// eintrag.cpp: a recorded game – checked, and in words.
#include "eintrag.h"

#include "spielnummer.h"

#include <QStringList>
#include <QUuid>

#include <algorithm>

#include <limits>

namespace kf::statistik {

namespace {

constexpr qint64 kHoechstensTipps = 1000000;

// An integer within [von, bis], as a file gave it: a whole number, never a text, a
// fraction or nothing.
std::optional<qint64> ganzzahl(const QVariant& wert, qint64 von, qint64 bis)
{
  if (wert.isNull())
    return std::nullopt;
  qint64 zahl = 0;
  switch (wert.typeId()) {
  case QMetaType::Int:
  case QMetaType::LongLong:
    zahl = wert.toLongLong();
    break;
  case QMetaType::UInt:
  case QMetaType::ULongLong:
    if (wert.toULongLong() > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
      return std::nullopt;
    zahl = static_cast<qint64>(wert.toULongLong());
    break;
  default:
    return std::nullopt;
  }
  if (zahl < von || zahl > bis)
    return std::nullopt;
  return zahl;
}

// Exactly `ziffern` decimal digits.
std::optional<Ziffern> zifferntext(QStringView text, int ziffern)
{
  if (text.size() != ziffern)
    return std::nullopt;
  Ziffern z{};
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9')
      return std::nullopt;
    z[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(c - u'0');
  }
  return z;
}

// The rows of the store's text: each "<digits>-<richtig><gut>;". Nothing if any part is not
// exactly that.
std::optional<std::vector<Rateversuch>> zeilenAus(const QString& text, int ziffern)
{
  const qsizetype laenge = ziffern + 4;
  if (text.size() % laenge != 0)
    return std::nullopt;
  std::vector<Rateversuch> zeilen;
  for (qsizetype anfang = 0; anfang < text.size(); anfang += laenge) {
    const QStringView teil = QStringView(text).mid(anfang, laenge);
    const auto tipp = zifferntext(teil.left(ziffern), ziffern);
    const auto zahlen = zifferntext(teil.mid(ziffern + 1, 2), 2);
    if (!tipp || !zahlen || teil[ziffern] != u'-' || teil[ziffern + 3] != u';')
      return std::nullopt;
    zeilen.push_back({*tipp, {static_cast<int>((*zahlen)[1]), static_cast<int>((*zahlen)[0])}});
  }
  return zeilen;
}

}  // namespace

std::optional<Eintrag> pruefe(const Rohwerte& w)
{
  const auto id = ganzzahl(w.id, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
  const auto ende = ganzzahl(w.ende, kFruehesteSekunde, kSpaetesteSekunde);
  const auto ziffern = ganzzahl(w.ziffern, 4, 6);
  const auto spiele = ganzzahl(w.spiele, 12, 15);
  const auto doppelt = ganzzahl(w.doppelt, 0, 1);
  const auto ergebnis = ganzzahl(w.ergebnis, 0, 2);
  const auto sekunden = ganzzahl(w.sekunden, 0, std::numeric_limits<std::uint32_t>::max());
  const auto hilfen = ganzzahl(w.hilfen, 0, 1);
  const auto tipps = ganzzahl(w.tipps, 0, kHoechstensTipps);
  const auto ausDatei = w.ausDatei.isNull() ? std::optional<qint64>(0) : ganzzahl(w.ausDatei, 0, 15);
  if (!id || !ende || !ziffern || (*ziffern != 4 && *ziffern != 6) || !spiele || (*spiele != 12 && *spiele != 15)
      || !doppelt || !ergebnis || !sekunden || !hilfen || !tipps || !ausDatei)
    return std::nullopt;
  // Texts, and there: the driver reads a null of a text column as a null text.
  if (w.geheim.isNull() || w.verlauf.isNull() || w.geheim.typeId() != QMetaType::QString
      || w.verlauf.typeId() != QMetaType::QString)
    return std::nullopt;
  const int n = static_cast<int>(*ziffern);
  const auto geheim = zifferntext(w.geheim.toString(), n);
  auto zeilen = zeilenAus(w.verlauf.toString(), n);
  if (!geheim || !zeilen || std::ssize(*zeilen) > *spiele || *ausDatei > std::ssize(*zeilen))
    return std::nullopt;
  const auto ausgang = static_cast<Ergebnis>(*ergebnis);
  if (ausgang == Ergebnis::gewonnen && (zeilen->empty() || zeilen->back().bewertung.richtig != n))
    return std::nullopt;
  // The store's own columns beside the rows, where it has them.
  if (w.ausDemSpeicher && (w.zeilen.isNull() || w.mitHilfe.isNull() || w.uebung.isNull()))
    return std::nullopt;
  if (!w.zeilen.isNull() && ganzzahl(w.zeilen, 0, 15) != std::optional<qint64>(std::ssize(*zeilen)))
    return std::nullopt;
  // A game by a number whose secret was seen counts with help (practice of a day stays apart).
  const bool nummerUebung = !w.nummer.isNull() && w.tag.isNull() && !w.uebung.isNull()
                            && ganzzahl(w.uebung, 0, 1) == std::optional<qint64>(1);
  if (!w.mitHilfe.isNull()
      && ganzzahl(w.mitHilfe, 0, 1) != std::optional<qint64>(*hilfen != 0 || *tipps > 0 || nummerUebung))
    return std::nullopt;
  std::optional<QDate> tag;
  if (!w.tag.isNull()) {
    if (w.tag.typeId() != QMetaType::QString)
      return std::nullopt;
    const QString text = w.tag.toString();
    tag = QDate::fromString(text, Qt::ISODate);
    if (!tag->isValid() || tag->toString(Qt::ISODate) != text || tag->year() < 1 || tag->year() > 9999)
      return std::nullopt;
  }
  QString kennung;
  if (!w.kennung.isNull()) {
    if (w.kennung.typeId() != QMetaType::QString || !istKennung(w.kennung.toString()))
      return std::nullopt;
    kennung = w.kennung.toString();
  }
  const auto uebung = w.uebung.isNull() ? std::optional<qint64>(0) : ganzzahl(w.uebung, 0, 1);
  if (!uebung || (*uebung != 0 && !tag && w.nummer.isNull()))
    return std::nullopt;

  Eintrag e;
  e.id = *id;
  e.ende = QDateTime::fromSecsSinceEpoch(*ende);
  e.optionen = Optionen{static_cast<std::int32_t>(*spiele), n, false, *doppelt != 0}.ohneUhr();
  e.ergebnis = ausgang;
  e.sekunden = static_cast<std::uint32_t>(*sekunden);
  e.hilfen = *hilfen != 0;
  e.tipps = static_cast<int>(*tipps);
  e.geheim = *geheim;
  e.zeilen = std::move(*zeilen);
  e.ausDatei = static_cast<int>(*ausDatei);
  e.tag = tag;
  e.uebung = *uebung != 0;
  e.kennung = kennung;
  if (!w.nummer.isNull()) {
    // Kept only for a game started by its number: it must be that game's.
    if (w.nummer.typeId() != QMetaType::QString || w.nummer.toString() != e.spielnummer())
      return std::nullopt;
    e.nachNummer = true;
  }
  return e;
}

QDateTime aufzeichnungszeit(const QDateTime& zeit)
{
  const qint64 sekunden = zeit.isValid() ? zeit.toSecsSinceEpoch() : 0;
  return QDateTime::fromSecsSinceEpoch(std::clamp(sekunden, kFruehesteSekunde, kSpaetesteSekunde));
}

QString neueKennung()
{
  return QUuid::createUuid().toString(QUuid::Id128);
}

bool istKennung(QStringView text)
{
  if (text.size() != 32)
    return false;
  for (const QChar c : text)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
      return false;
  return true;
}

QString ziffernText(const Ziffern& ziffern, int anzahl)
{
  QString text;
  for (int i = 0; i < anzahl && i < kZiffernMax; ++i) {
    const auto d = ziffern[static_cast<std::size_t>(i)];
    text += d < 10 ? QChar(u'0' + static_cast<char16_t>(d)) : QChar(u'?');
  }
  return text;
}

QString zeilenText(const std::vector<Rateversuch>& zeilen, int ziffern)
{
  QString text;
  for (const Rateversuch& z : zeilen) {
    text += ziffernText(z.ziffern, ziffern);
    text += u'-';
    for (const int n : {z.bewertung.richtig, z.bewertung.gut})
      text += n >= 0 && n <= 9 ? QChar(u'0' + static_cast<char16_t>(n)) : QChar(u'?');
    text += u';';
  }
  return text;
}

QString Eintrag::spielnummer() const
{
  const auto nummer = kf::spielnummer(optionen.stellen(), optionen.doppelt, optionen.zeilen(), geheim);
  return nummer ? QString::fromStdString(*nummer) : QString();
}

QString optionenText(const Optionen& optionen)
{
  return QStringLiteral("%1 Ziffern, %2 Zeilen, %3")
      .arg(optionen.stellen())
      .arg(optionen.zeilen())
      .arg(optionen.doppelt ? QStringLiteral("mit Doppelten") : QStringLiteral("ohne Doppelte"));
}

QString ergebnisText(Ergebnis ergebnis)
{
  switch (ergebnis) {
  case Ergebnis::gewonnen:
    return QStringLiteral("gewonnen");
  case Ergebnis::verloren:
    return QStringLiteral("verloren");
  case Ergebnis::aufgegeben:
    break;
  }
  return QStringLiteral("aufgegeben");
}

QString zeitText(std::uint32_t sekunden)
{
  const std::uint32_t h = sekunden / 3600;
  const std::uint32_t m = sekunden / 60 % 60;
  const std::uint32_t s = sekunden % 60;
  // Always with the hours: the windows and the export write a time alike, and a
  // spreadsheet never reads "1:05" as an hour and five minutes.
  return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QChar(u'0')).arg(s, 2, 10, QChar(u'0'));
}

}  // namespace kf::statistik
