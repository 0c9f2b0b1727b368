// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spieldatei.cpp: writing and reading saved games.
#include "spieldatei.h"

#include "dateien.h"
#include "fehler.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <limits>

namespace kf::datei {

namespace {

// Position multipliers of the secret line: the digit d at position p is stored as d * m[p].
constexpr std::array<std::uint32_t, kZiffernMax> kMultiplikator = {97, 389, 53, 211, 13, 149};

// A saved game is a few hundred bytes; nothing past this is ever looked at.
constexpr qint64 kHoechstensBytes = 1 << 20;

constexpr QChar kBlank = QLatin1Char(' ');

QString zuQ(const std::string& text)
{
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string zuStd(const QString& text)
{
  return text.toUtf8().toStdString();
}

[[noreturn]] void unspielbar(const QString& grund)
{
  throw Fehler(zuStd(QStringLiteral("Die Datei enthält kein spielbares Spiel: %1.").arg(grund)));
}

}  // namespace

KeineSpieldatei::KeineSpieldatei()
    : std::runtime_error("Bei der einzulesenden Datei handelt es sich leider um keine Knobelfux Datei. "
                         "Versuchen Sie es mit einer anderen Datei.")
{
}

std::int32_t alsZahl(const QString& text, std::int32_t vorgabe)
{
  qsizetype i = 0;
  while (i < text.size() && text.at(i) == kBlank)
    ++i;
  const qsizetype anfang = i;
  if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
    ++i;
  const qsizetype ziffernAnfang = i;
  while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
    ++i;
  if (i == ziffernAnfang || i != text.size())
    return vorgabe;
  bool zahl = false;
  const qlonglong wert = QStringView(text).mid(anfang).toLongLong(&zahl);
  if (!zahl || wert < std::numeric_limits<std::int32_t>::min()
      || wert > std::numeric_limits<std::int32_t>::max())
    return vorgabe;
  return static_cast<std::int32_t>(wert);
}

std::int32_t StrToIntdef(QString& text, std::int32_t vorgabe)
{
  const qsizetype blank = text.indexOf(kBlank);
  if (blank < 0)
    return vorgabe;  // an empty field; the text stays for the line's last field
  const QString feld = text.left(blank);
  text.remove(0, blank + 1);
  return alsZahl(feld, vorgabe);
}

bool StrToBool(const QString& text)
{
  return text == QLatin1String("1");
}

QString BoolToStr(bool wert)
{
  return wert ? QStringLiteral("1") : QStringLiteral("0");
}

QString pack(std::uint32_t ziffer, int position)
{
  if (position < 0 || position >= kZiffernMax)
    return {};
  return QString::number(ziffer * kMultiplikator[static_cast<std::size_t>(position)]);
}

std::int32_t entpack(std::int32_t wert, int position)
{
  if (position < 0 || position >= kZiffernMax)
    return 0;
  return wert / static_cast<std::int32_t>(kMultiplikator[static_cast<std::size_t>(position)]);
}

QString Sp2Str(const Spiel& spiel, int zeile)
{
  if (zeile < 0 || zeile >= kZeilenMitZeile)
    return {};
  QStringList zellen;
  for (int c = 0; c < kSpalten; ++c)
    zellen << zuQ(spiel.zelle(zeile, c));
  return zellen.join(kBlank);
}

void Str2sp(Spiel& spiel, QString zeile, int index)
{
  switch (index) {
  case 0: {
    spiel.spiele = StrToIntdef(zeile, kStandardSpiele);
    spiel.ziffern = StrToIntdef(zeile, kStandardZiffern);
    const qsizetype blank = zeile.indexOf(kBlank);
    spiel.zeit = StrToBool(blank < 0 ? QString() : zeile.left(blank));
    if (blank >= 0)
      zeile.remove(0, blank + 1);
    spiel.doppelt = StrToBool(zeile);
    return;
  }
  case 1:
    spiel.sekunden = static_cast<std::uint32_t>(StrToIntdef(zeile, 0));
    spiel.zeile = static_cast<std::uint32_t>(alsZahl(zeile, 0));
    return;
  case 2:
    for (int p = 0; p < kZiffernMax; ++p) {
      const std::int32_t wert = p < kZiffernMax - 1 ? StrToIntdef(zeile, 0) : alsZahl(zeile, 0);
      spiel.gesucht[static_cast<std::size_t>(p)] = static_cast<std::uint32_t>(entpack(wert, p));
    }
    return;
  default:
    break;
  }
  const int r = index - 3;
  if (r < 0 || r >= kZeilenMitZeile)
    return;
  for (int c = 0; c < kSpalteRichtig; ++c)
    spiel.zelle(r, c) = std::to_string(StrToIntdef(zeile, -1));
  spiel.zelle(r, kSpalteRichtig) = zuStd(zeile);
}

QStringList SpielToLines(const Spiel& spiel)
{
  QStringList zeilen;
  zeilen << QLatin1String(kMagie);
  zeilen << QStringList{QString::number(spiel.spiele), QString::number(spiel.ziffern),
                        BoolToStr(spiel.zeit), BoolToStr(spiel.doppelt)}
                .join(kBlank);
  zeilen << QString::number(spiel.sekunden) + kBlank + QString::number(spiel.zeile);
  QStringList geheim;
  for (int p = 0; p < kZiffernMax; ++p)
    geheim << pack(spiel.gesucht[static_cast<std::size_t>(p)], p);
  zeilen << geheim.join(kBlank);
  for (std::uint32_t r = 0; r < spiel.zeile && r < kZeilenMitZeile; ++r)
    zeilen << Sp2Str(spiel, static_cast<int>(r));
  return zeilen;
}

Spiel LinesToSpiel(const QStringList& zeilen, const Spiel& basis)
{
  if (zeilen.isEmpty())
    throw Fehler("Die Datei ist leer.");
  if (zeilen.first() != QLatin1String(kMagie))
    throw KeineSpieldatei();

  Spiel neu = basis;
  const auto anzahl = std::min<qsizetype>(zeilen.size(), kHoechstensZeilen);
  for (qsizetype i = 1; i < anzahl; ++i)
    Str2sp(neu, zeilen.at(i), static_cast<int>(i - 1));

  // Only a game that can go on is taken. The reasons name the numbers as the file holds
  // them (a count read as -1 is shown as -1).
  if (const std::string grund = pruefe(neu.optionen()); !grund.empty())
    unspielbar(QString::fromStdString(grund));
  // Without its clock line the file holds no row count: the board's count is not the file's.
  const bool uhrzeile = anzahl > 2;
  const auto zeileInDatei = static_cast<std::int32_t>(neu.zeile);
  const auto sekundenInDatei = static_cast<std::int32_t>(neu.sekunden);
  if (uhrzeile && sekundenInDatei < 0)
    unspielbar(QStringLiteral("eine negative Spielzeit (%1 Sekunden)").arg(sekundenInDatei));
  const auto zeilenDa = static_cast<std::uint32_t>(std::max<qsizetype>(0, anzahl - 4));
  if (neu.zeile >= static_cast<std::uint32_t>(neu.spiele) || zeilenDa < neu.zeile) {
    if (!uhrzeile)
      unspielbar(QStringLiteral("die Zeile mit der Spielzeit und der Zahl der gespielten Zeilen fehlt"));
    if (neu.zeile >= static_cast<std::uint32_t>(neu.spiele))
      unspielbar(QStringLiteral("%1 gespielte Zeilen bei %2 Spielen").arg(zeileInDatei).arg(neu.spiele));
    unspielbar(QStringLiteral("%1 gespielte Zeilen, aber nur %2 davon in der Datei")
                   .arg(zeileInDatei)
                   .arg(zeilenDa));
  }
  for (std::uint32_t ziffer : neu.gesucht)
    if (ziffer > 9)
      unspielbar(QStringLiteral("die gesuchten Ziffern sind beschädigt"));

  // No row of the game that was on the board stays.
  for (int r = static_cast<int>(neu.zeile); r < kZeilen; ++r)
    neu.brett[static_cast<std::size_t>(r)].fill({});
  return neu;
}

QByteArray kodiere(const QStringList& zeilen)
{
  QStringEncoder kodierer(QStringConverter::System);
  QByteArray bytes;
  for (const QString& zeile : zeilen) {
    bytes += kodierer.encode(zeile);
    bytes += "\r\n";
  }
  return bytes;
}

QStringList dekodiere(const QByteArray& bytes)
{
  QString text;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    text = QString::fromUtf8(bytes.mid(3));
  } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    QStringDecoder dekodierer(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                           : QStringConverter::Utf16BE);
    text = dekodierer.decode(bytes.mid(2));
  } else {
    QStringDecoder dekodierer(QStringConverter::System);
    text = dekodierer.decode(bytes);
  }

  QStringList zeilen;
  qsizetype anfang = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
      continue;
    zeilen << text.mid(anfang, i - anfang);
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
      ++i;
    anfang = i + 1;
  }
  if (anfang < text.size())
    zeilen << text.mid(anfang);
  return zeilen;
}

void schreibeSpiel(const QString& dateiname, const Spiel& spiel)
{
  schreibeGanz(dateiname, kodiere(SpielToLines(spiel)));
}

Spiel leseSpiel(const QString& dateiname, const Spiel& basis)
{
  const QByteArray bytes = leseGewoehnlich(dateiname, kHoechstensBytes);
  if (bytes.isEmpty())
    throw Fehler(zuStd(dateiText(dateiname) + QStringLiteral(" ist leer.")));
  return LinesToSpiel(dekodiere(bytes), basis);
}

}  // namespace kf::datei
