// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_lesen.cpp: the statistics read back – figures, the last games, the export. Only
// records whose every value can be used take part.
#include "statistik.h"
#include "statistik_intern.h"
#include "statistik_pruefung.h"

#include "dateien.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>

namespace kf::statistik {

namespace intern {

extern const char* const kSpalten;
const char* const kSpalten = "id, ende, ziffern, spiele, doppelt, ergebnis, sekunden, hilfen, tipps, geheim, verlauf, tag, "
                             "nummer, uebung, zeilen, mit_hilfe, kennung";

Rohwerte rohwerte(const QSqlQuery& q)
{
  Rohwerte w;
  w.id = q.value(0);
  w.ende = q.value(1);
  w.ziffern = q.value(2);
  w.spiele = q.value(3);
  w.doppelt = q.value(4);
  w.ergebnis = q.value(5);
  w.sekunden = q.value(6);
  w.hilfen = q.value(7);
  w.tipps = q.value(8);
  w.geheim = q.value(9);
  w.verlauf = q.value(10);
  w.tag = q.value(11);
  w.nummer = q.value(12);
  w.uebung = q.value(13);
  w.zeilen = q.value(14);
  w.mitHilfe = q.value(15);
  w.kennung = q.value(16);
  w.ausDemSpeicher = true;
  return w;
}

}  // namespace intern

namespace {

using intern::kSpalten;

QString csvFeld(QString text)
{
  if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n')) {
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
  }
  return text;
}

QString jaNein(bool wert)
{
  return wert ? QStringLiteral("ja") : QStringLiteral("nein");
}

}  // namespace

QString Speicher::nurBrauchbare()
{
  // Checking every value of every record is a scan of the whole table, which the figures
  // of one window would repeat a dozen times: it is done once, into a table of this
  // connection's own, and again when the file changed – by this program (brauchbarStand_
  // reset) or by another (SQLite's data_version moves). Rows read one by one are checked
  // again as they are read.
  oeffne();
  QSqlQuery q(db());
  if (!q.exec(QStringLiteral("PRAGMA data_version")) || !q.next())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  const qint64 stand = q.value(0).toLongLong();
  if (brauchbarStand_ != stand) {
    brauchbarStand_ = -1;
    // In memory: a missing or full temporary folder is no fault of the statistics.
    if (!q.exec(QStringLiteral("PRAGMA temp_store = MEMORY"))
        || !q.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS brauchbar (id INTEGER PRIMARY KEY)"))
        || !q.exec(QStringLiteral("DELETE FROM temp.brauchbar")))
      wirf(q.lastError(), QStringLiteral("gelesen"));
    if (pruefungInCpp_) {
      if (!q.exec(QStringLiteral("INSERT INTO temp.brauchbar SELECT id FROM main.spiel WHERE %1")
                      .arg(QLatin1String(intern::kBrauchbarAufruf))))
        wirf(q.lastError(), QStringLiteral("gelesen"));
    } else {
      // Without the function the same test runs here, record by record.
      QSqlQuery alle(db());
      alle.setForwardOnly(true);
      if (!alle.exec(QStringLiteral("SELECT %1 FROM main.spiel").arg(QLatin1String(kSpalten)))
          || !q.prepare(QStringLiteral("INSERT INTO temp.brauchbar (id) VALUES (?)")))
        wirf(alle.lastError().isValid() ? alle.lastError() : q.lastError(), QStringLiteral("gelesen"));
      while (alle.next())
        if (const auto e = pruefe(intern::rohwerte(alle))) {
          q.addBindValue(e->id);
          if (!q.exec())
            wirf(q.lastError(), QStringLiteral("gelesen"));
        }
    }
    brauchbarStand_ = stand;
  }
  return QStringLiteral("id IN temp.brauchbar");
}

std::vector<Eintrag> Speicher::eintraege(QSqlQuery& q)
{
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  std::vector<Eintrag> aus;
  while (q.next())
    if (auto e = pruefe(intern::rohwerte(q)))
      aus.push_back(std::move(*e));
  return aus;
}

Uebersicht Speicher::werte(const Optionen& optionen)
{
  oeffneZumLesen();
  const QString brauchbar = nurBrauchbare();
  std::array<Werte, 2> gruppen;  // without help, with help
  const auto gruppe = [&gruppen](bool hilfe) -> Werte& { return gruppen[hilfe ? 1 : 0]; };
  const auto binde = [&optionen](QSqlQuery& q) {
    q.addBindValue(optionen.stellen());
    q.addBindValue(optionen.zeilen());
    q.addBindValue(int(optionen.doppelt));
  };

  // Counts, rows and times in one pass.
  QSqlQuery q(db());
  q.setForwardOnly(true);
  if (!q.prepare(QStringLiteral("SELECT mit_hilfe, ergebnis, zeilen, count(*), sum(sekunden), min(sekunden) "
                                "FROM spiel WHERE ziffern = ? AND spiele = ? AND doppelt = ? AND uebung = 0 AND %1 "
                                "GROUP BY mit_hilfe, ergebnis, zeilen")
                     .arg(brauchbar)))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  binde(q);
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  std::map<bool, std::pair<double, double>> summen;  // rows and seconds of the wins
  while (q.next()) {
    Werte& w = gruppe(q.value(0).toBool());
    const auto ergebnis = static_cast<Ergebnis>(q.value(1).toInt());
    const int zeilen = q.value(2).toInt();
    const int n = q.value(3).toInt();
    w.spiele += n;
    if (ergebnis == Ergebnis::gewonnen) {
      w.gewonnen += n;
      w.verteilung[zeilen] += n;
      auto& [zeilenSumme, zeitSumme] = summen[q.value(0).toBool()];
      zeilenSumme += static_cast<double>(zeilen) * n;
      zeitSumme += q.value(4).toDouble();
      const auto beste = static_cast<std::uint32_t>(q.value(5).toLongLong());
      w.besteZeit = w.besteZeit ? std::min(*w.besteZeit, beste) : beste;
    } else if (ergebnis == Ergebnis::verloren) {
      w.verloren += n;
    } else {
      w.aufgegeben += n;
    }
  }
  for (const bool hilfe : {false, true}) {
    Werte& w = gruppe(hilfe);
    if (w.gewonnen == 0)
      continue;
    w.mittelZeilen = summen[hilfe].first / w.gewonnen;
    w.mittelZeit = summen[hilfe].second / w.gewonnen;
    w.besteZeilen = w.verteilung.begin()->first;
    // The median from the distribution: the middle win, or the mean of the two middle ones.
    const auto nter = [&w](int k) {
      int bisher = 0;
      for (const auto& [zeilen, n] : w.verteilung) {
        bisher += n;
        if (bisher > k)
          return zeilen;
      }
      return w.verteilung.rbegin()->first;
    };
    w.medianZeilen = (nter((w.gewonnen - 1) / 2) + nter(w.gewonnen / 2)) / 2.0;
  }

  // Streaks: the games in order, cut after every game that was not won; a streak is the
  // wins of one piece, the current one those of the last piece.
  q.finish();
  if (!q.prepare(QStringLiteral(
                     "WITH folge AS (SELECT mit_hilfe, ergebnis, sum(ergebnis <> 2) OVER (PARTITION BY mit_hilfe ORDER BY "
                     "ende, id ROWS UNBOUNDED PRECEDING) AS stueck FROM spiel WHERE ziffern = ? AND spiele = ? AND "
                     "doppelt = ? AND uebung = 0 AND %1), "
                     "stuecke AS (SELECT mit_hilfe, stueck, sum(ergebnis = 2) AS siege FROM folge GROUP BY mit_hilfe, stueck) "
                     "SELECT mit_hilfe, max(siege), (SELECT siege FROM stuecke AS s WHERE s.mit_hilfe = t.mit_hilfe "
                     "ORDER BY stueck DESC LIMIT 1) FROM stuecke AS t GROUP BY mit_hilfe")
                     .arg(brauchbar)))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  binde(q);
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  while (q.next()) {
    Werte& w = gruppe(q.value(0).toBool());
    w.laengsteSerie = q.value(1).toInt();
    w.serie = q.value(2).toInt();
  }
  return {gruppen[0], gruppen[1]};
}

Tageswerte Speicher::tageswerte(const Optionen& optionen, const QDate& heute)
{
  oeffneZumLesen();
  Tageswerte w;
  QSqlQuery q(db());
  q.setForwardOnly(true);
  const QString wo = QStringLiteral("ziffern = ? AND doppelt = ? AND tag IS NOT NULL AND %1").arg(nurBrauchbare());
  const auto frage = [&](const QString& sql) {
    if (!q.prepare(sql.arg(wo)))
      wirf(q.lastError(), QStringLiteral("gelesen"));
    q.addBindValue(optionen.stellen());
    q.addBindValue(int(optionen.doppelt));
    if (!q.exec())
      wirf(q.lastError(), QStringLiteral("gelesen"));
  };

  // The days that counted, in order: their number and the runs of days in a row.
  frage(QStringLiteral("SELECT DISTINCT tag FROM spiel WHERE uebung = 0 AND %1 ORDER BY tag"));
  QDate vorher;
  int lauf = 0;
  while (q.next()) {
    const QDate tag = QDate::fromString(q.value(0).toString(), Qt::ISODate);
    ++w.tage;
    lauf = vorher.isValid() && vorher.addDays(1) == tag ? lauf + 1 : 1;
    w.laengsteSerie = std::max(w.laengsteSerie, lauf);
    vorher = tag;
  }
  // The current run goes on while its last day is today or yesterday.
  if (vorher.isValid() && (vorher == heute || vorher == heute.addDays(-1)))
    w.serie = lauf;
  q.finish();

  frage(QStringLiteral("SELECT count(*) FROM spiel WHERE uebung = 1 AND %1"));
  if (q.next())
    w.uebungen = q.value(0).toInt();
  q.finish();

  if (!q.prepare(QStringLiteral("SELECT ergebnis, zeilen FROM spiel WHERE uebung = 0 AND tag = ? AND %1 ORDER BY ende, id LIMIT 1")
                     .arg(wo)))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  q.addBindValue(heute.toString(Qt::ISODate));
  q.addBindValue(optionen.stellen());
  q.addBindValue(int(optionen.doppelt));
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  if (q.next()) {
    w.heute = static_cast<Ergebnis>(q.value(0).toInt());
    w.heuteZeilen = q.value(1).toInt();
  }
  return w;
}

bool Speicher::tagGespielt(const QDate& tag, const Optionen& optionen)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  return tagGespielt(q, tag, optionen);
}

std::vector<Eintrag> Speicher::letzte(int anzahl)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  q.setForwardOnly(true);
  const QString brauchbar = nurBrauchbare();
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE %2 ORDER BY ende DESC, id DESC LIMIT ?")
                     .arg(QLatin1String(kSpalten), brauchbar)))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  q.addBindValue(std::max(0, anzahl));
  return eintraege(q);
}

std::optional<Eintrag> Speicher::spiel(qint64 id)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE id = ?").arg(QLatin1String(kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  q.addBindValue(id);
  auto gefunden = eintraege(q);
  if (gefunden.empty())
    return std::nullopt;
  return std::move(gefunden.front());
}

std::optional<Eintrag> Speicher::letztesBeendetes()
{
  oeffneZumLesen();
  QSqlQuery q(db());
  const QString brauchbar = nurBrauchbare();
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE ergebnis <> 0 AND %2 ORDER BY ende DESC, id DESC LIMIT 1")
                     .arg(QLatin1String(kSpalten), brauchbar)))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  auto gefunden = eintraege(q);
  if (gefunden.empty())
    return std::nullopt;
  return std::move(gefunden.front());
}

std::size_t Speicher::anzahl()
{
  oeffneZumLesen();
  QSqlQuery q(db());
  const QString brauchbar = nurBrauchbare();
  if (!q.exec(QStringLiteral("SELECT count(*) FROM spiel WHERE %1").arg(brauchbar)) || !q.next())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  return static_cast<std::size_t>(q.value(0).toLongLong());
}

std::size_t Speicher::unbrauchbar()
{
  oeffneZumLesen();
  QSqlQuery q(db());
  const QString brauchbar = nurBrauchbare();
  if (!q.exec(QStringLiteral("SELECT count(*) FROM spiel WHERE NOT (%1)").arg(brauchbar)) || !q.next())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  return static_cast<std::size_t>(q.value(0).toLongLong());
}

void Speicher::exportiere(const QString& dateiname)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  q.setForwardOnly(true);
  const QString brauchbar = nurBrauchbare();
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE %2 ORDER BY ende, id").arg(QLatin1String(kSpalten), brauchbar)))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  QString text = QStringLiteral("\uFEFFDatum;Uhrzeit;Ziffern;Zeilen;Doppelte;Ergebnis;Gespielte Zeilen;Spielzeit;"
                                "Hilfen;Tipps;Geheimzahl;Verlauf (Versuch gut/richtig)\r\n");
  for (const Eintrag& e : eintraege(q)) {
    const QDateTime zeit = e.ende.toLocalTime();
    QStringList verlauf;
    for (const Rateversuch& z : e.zeilen)
      // In the board's order, as the header says: gut, then richtig.
      verlauf << QStringLiteral("%1 %2/%3").arg(ziffernText(z.tipp, e.optionen.ziffern)).arg(z.bewertung.gut).arg(z.bewertung.richtig);
    const QStringList felder{zeit.toString(QStringLiteral("dd.MM.yyyy")),
                             zeit.toString(QStringLiteral("HH:mm:ss")),
                             QString::number(e.optionen.ziffern),
                             QString::number(e.optionen.spiele),
                             jaNein(e.optionen.doppelt),
                             ergebnisText(e.ergebnis),
                             QString::number(e.zeilen.size()),
                             QStringLiteral("%1:%2:%3")
                                 .arg(e.sekunden / 3600)
                                 .arg(e.sekunden / 60 % 60, 2, 10, QChar(u'0'))
                                 .arg(e.sekunden % 60, 2, 10, QChar(u'0')),
                             jaNein(e.hilfen),
                             QString::number(e.tipps),
                             ziffernText(e.geheim, e.optionen.ziffern),
                             verlauf.join(QStringLiteral(", "))};
    QStringList zeile;
    for (const QString& f : felder)
      zeile << csvFeld(f);
    text += zeile.join(u';') + QStringLiteral("\r\n");
  }
  // Whole or not at all: a failed write or sync leaves an earlier export as it was.
  datei::schreibeGanz(dateiname, text.toUtf8());
}

void Speicher::setzeZurueck()
{
  oeffneZumLesen();  // the games still waiting were recorded too
  brauchbarStand_ = -1;
  if (nurLesen_)
    throw Stoerung(Stoerung::Grund::neuer,
                   QStringLiteral("Die Statistik wurde von einer neueren Version von Knobelfux angelegt und wird nicht verändert."));
  QSqlQuery q(db());
  if (!q.exec(QStringLiteral("DELETE FROM spiel")))
    wirf(q.lastError(), QStringLiteral("zurückgesetzt"));
  // Games still waiting are part of what is reset.
  for (Warteliste* liste : listen())
    liste->arbeiteAb([](const Eintrag&) { return true; });
  notfall_.clear();
}

}  // namespace kf::statistik
