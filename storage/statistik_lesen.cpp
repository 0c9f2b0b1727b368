// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_lesen.cpp: the statistics read back – figures from the summary kept beside the
// games, the last games, the export. Only records that pass pruefe() take part.
#include "statistik.h"
#include "statistik_intern.h"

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

// A const at namespace scope has internal linkage unless a declaration says extern, and the
// summary's half uses the same list as intern::kSpalten.
extern const char* const kSpalten;
// The position counts here, not the name: rohwerte() reads these 17 columns by index, 0 (id) to 16
// (kennung). Whoever adds, drops or moves a column changes both together. The argument list of
// kf_brauchbar has an order of its own.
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
  // Also set where kf_brauchbar fills its Rohwerte, so that pruefe() judges a row alike on both
  // ways.
  w.ausDemSpeicher = true;
  return w;
}

}  // namespace intern

namespace {

using intern::kSpalten;

// Quotes a field only where it holds the separator, a quote or a line break, and doubles the
// quotes inside: a;"b" becomes "a;""b""". Commas need nothing, as the fields are separated by
// semicolons.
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

// Called at the end of werte() and tageswerte(). The figures are already in hand by then, so a
// failure to store them does not fail the reading.
void Speicher::schreibeNachgerechnetes(Zusammenfassung& z)
{
  // What a reading worked out anew goes back where the store takes it; where it does not
  // (a newer program's, a lock), it is worked out again next time.
  if (nurLesen_ || (z.geaenderteGruppen.empty() && z.geaenderteTage.empty()))
    return;
  try {
    QSqlQuery q(db());
    intern::Transaktion t(db());
    if (!t.begonnen())
      return;
    // Zero, because no row of spiel changes here: the triggers count nothing, and gezaehlt has to
    // stay equal to gesehen.
    schreibeSummen(q, z, 0);
    // Ends the last statement before COMMIT, so that nothing of this query is still pending.
    q.finish();
    t.schliesseAb();
  } catch (const Stoerung&) {
    // read all the same
  }
}

// Runs a query the caller has prepared with the columns of kSpalten and keeps the order of its
// rows. Rows that fail pruefe() are dropped silently; a failing query leaves through wirf().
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

// Takes the counts straight from the summary and derives the means and the median from them, once
// for the games without help and once for those with it. The games themselves are read only for a
// group whose streaks are open.
Uebersicht Speicher::werte(const Optionen& optionen)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  q.setForwardOnly(true);
  Zusammenfassung z = leseSummen(q, std::nullopt);
  std::array<Werte, 2> gruppen;  // without help, with help
  for (const bool hilfe : {false, true}) {
    const Gruppe g{optionen.stellen(), optionen.zeilen(), optionen.doppelt, hilfe};
    // While serieOffen is set, the streaks may be out of date and the best time may be missing,
    // since gib() clears it. This has to come before the values are copied below. A group without
    // games is created with zeros here, but as it is not marked as changed it is not written.
    if (z.gruppen[g].serieOffen)
      rechneGruppeNach(q, z, g);
    const Gruppensumme& s = z.gruppen[g];
    Werte& w = gruppen[hilfe ? 1 : 0];
    w.spiele = s.anzahl;
    w.gewonnen = s.gewonnen;
    w.verloren = s.verloren;
    w.aufgegeben = s.aufgegeben;
    w.serie = s.serie;
    w.laengsteSerie = s.laengsteSerie;
    w.besteZeit = s.besteZeit;
    w.verteilung = s.verteilung;
    // Without a win the means would divide by zero and the distribution would have no first entry;
    // those fields keep their defaults.
    if (w.gewonnen == 0)
      continue;
    w.mittelZeilen = static_cast<double>(s.zeilenSumme) / w.gewonnen;
    w.mittelZeit = static_cast<double>(s.zeitSumme) / w.gewonnen;
    // The map is sorted by rows, so its first key is the win with the fewest.
    w.besteZeilen = w.verteilung.begin()->first;
    // The median from the distribution: the middle win, or the mean of the two middle ones.
    const auto nter = [&w](int k) {
      // k counts from 0 through the wins sorted by rows; the answer is the first number of rows at
      // which the running count exceeds k.
      int bisher = 0;
      for (const auto& [zeilen, n] : w.verteilung) {
        bisher += n;
        if (bisher > k)
          return zeilen;
      }
      // Reached only if the distribution holds fewer wins than gewonnen says; then the largest
      // number of rows stands in.
      return w.verteilung.rbegin()->first;
    };
    // With the distribution 4:2,5:1,7:1 there are four wins: nter(1) is 4, nter(2) is 5, and the
    // median 4.5. With an odd number both calls ask for the same win.
    w.medianZeilen = (nter((w.gewonnen - 1) / 2) + nter(w.gewonnen / 2)) / 2.0;
  }
  schreibeNachgerechnetes(z);
  return {gruppen[0], gruppen[1]};
}

// Counts the days from their first tries, whatever the result: a lost day carries a run on just as
// a won one does.
Tageswerte Speicher::tageswerte(const Optionen& optionen, const QDate& heute)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  Zusammenfassung z = leseSummen(q, std::nullopt);
  leseTage(q, z, optionen.stellen(), optionen.doppelt, std::nullopt);
  // Goes over a copy, because rechneTagNach() may erase the day from z.tage, which would
  // invalidate the loop's iterator and the key it is handed.
  for (const auto& [schluessel, versuch] : std::map(z.tage))
    if (!versuch)
      rechneTagNach(q, z, schluessel);
  Tageswerte w;
  // The days that counted, in order: their number and the runs of days in a row.
  QDate vorher;
  int lauf = 0;
  for (const auto& [schluessel, versuch] : z.tage) {
    const QDate& tag = std::get<2>(schluessel);
    ++w.tage;
    // For the 1st, 2nd, 3rd and 5th of a month lauf goes 1, 2, 3, 1, and the longest run is 3. The
    // first day has no valid vorher and starts at 1.
    lauf = vorher.isValid() && vorher.addDays(1) == tag ? lauf + 1 : 1;
    w.laengsteSerie = std::max(w.laengsteSerie, lauf);
    vorher = tag;
    if (tag == heute && versuch) {
      w.heute = versuch->ergebnis;
      w.heuteZeilen = versuch->zeilen;
    }
  }
  // The current run goes on while its last day is today or yesterday.
  if (vorher.isValid() && (vorher == heute || vorher == heute.addDays(-1)))
    w.serie = lauf;
  // A setup without practice tries has no entry yet and gets 0 from the map.
  w.uebungen = z.uebungen[{optionen.stellen(), optionen.doppelt}];
  schreibeNachgerechnetes(z);
  return w;
}

// The number of rows is not compared: a day's game is told apart by digits and repeats only, like
// the keys of summe_tag. A match in a waiting list answers before oeffne() is called.
bool Speicher::tagGespielt(const QDate& tag, const Optionen& optionen)
{
  // The games still waiting count too; they are not taken in for this.
  for (Warteliste* liste : listen())
    for (const Eintrag& e : liste->lies())
      if (e.tag == tag && e.optionen.stellen() == optionen.stellen() && e.optionen.doppelt == optionen.doppelt)
        return true;
  oeffne();
  QSqlQuery q(db());
  return tagGespielt(q, tag, optionen);
}

bool Speicher::geheimGesehen(const Optionen& optionen, const Ziffern& geheim)
{
  const Optionen art = optionen.ohneUhr();
  // Compares the secrets as text, made with the same number of digits, just as the query below
  // compares them with the column geheim.
  const auto gleich = [&](const Eintrag& e) {
    return e.optionen.stellen() == art.stellen() && e.optionen.spiele == art.spiele && e.optionen.doppelt == art.doppelt
           && ziffernText(e.geheim, art.ziffern) == ziffernText(geheim, art.ziffern);
  };
  for (Warteliste* liste : listen())
    for (const Eintrag& e : liste->lies())
      if (gleich(e))
        return true;
  oeffne();
  QSqlQuery q(db());
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE ziffern = ? AND spiele = ? AND doppelt = ? AND geheim = ?")
                     .arg(QLatin1String(kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  q.addBindValue(art.stellen());
  q.addBindValue(art.spiele);
  q.addBindValue(int(art.doppelt));
  q.addBindValue(ziffernText(geheim, art.ziffern));
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  // A matching row that fails pruefe() does not count as seen; the search goes on to the next.
  while (q.next())
    if (pruefe(intern::rohwerte(q)))
      return true;
  return false;
}

std::vector<Eintrag> Speicher::letzte(int anzahl)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  q.setForwardOnly(true);
  // Newest first, as many usable ones as asked for: records that do not pass are passed over.
  if (!q.exec(QStringLiteral("SELECT %1 FROM spiel ORDER BY ende DESC, id DESC").arg(QLatin1String(kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  std::vector<Eintrag> aus;
  // The size is tested first, so no row is fetched beyond the last one needed, and an anzahl of
  // zero or less gives an empty list. A LIMIT in the query would count the unusable rows too.
  while (static_cast<int>(aus.size()) < anzahl && q.next())
    if (auto e = pruefe(intern::rohwerte(q)))
      aus.push_back(std::move(*e));
  return aus;
}

std::optional<Eintrag> Speicher::spiel(qint64 id)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE id = ?").arg(QLatin1String(kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  q.addBindValue(id);
  return erstesBrauchbares(q);
}

std::optional<Eintrag> Speicher::letztesBeendetes()
{
  oeffneZumLesen();
  QSqlQuery q(db());
  q.setForwardOnly(true);
  // Games with the same ende are ordered by id, the higher one first, so the answer is the same at
  // every call.
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE ergebnis <> 0 ORDER BY ende DESC, id DESC").arg(QLatin1String(kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  return erstesBrauchbares(q);
}

std::size_t Speicher::anzahl()
{
  oeffneZumLesen();
  QSqlQuery q(db());
  // A negative number would turn into a huge one when cast to the unsigned type.
  return static_cast<std::size_t>(std::max<qint64>(0, leseSummen(q, std::nullopt).brauchbar));
}

// leseSummen() does not fetch this count from the tables, so it is asked for directly; in a store
// that is only read it comes from the figures in memory.
std::size_t Speicher::unbrauchbar()
{
  oeffneZumLesen();
  if (nurLesen_)
    return static_cast<std::size_t>(summe_.unbrauchbar);
  QSqlQuery q(db());
  if (!q.exec(QStringLiteral("SELECT wert FROM summe_stand WHERE schluessel = 'unbrauchbar'")) || !q.next())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  return static_cast<std::size_t>(std::max<qint64>(0, q.value(0).toLongLong()));
}

void Speicher::exportiere(const QString& dateiname)
{
  oeffneZumLesen();
  QSqlQuery q(db());
  q.setForwardOnly(true);
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel ORDER BY ende, id").arg(QLatin1String(kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  // The byte order mark lets spreadsheet programs recognise UTF-8. These 16 headings and the list
  // felder below have to keep the same order and number.
  QString text = QStringLiteral("\uFEFFDatum;Uhrzeit;Ziffern;Zeilen;Doppelte;Ergebnis;Gespielte Zeilen;Spielzeit;"
                                "Hilfen;Tipps;Gesuchte Zahl;Verlauf (Versuch gut/richtig);Spiel des Tages;"
                                "Spielnummer;Nach Nummer;Übung\r\n");
  for (const Eintrag& e : eintraege(q)) {
    // Date and time of the end are shown in local time; the day of a day's game is a date of its
    // own and is not converted.
    const QDateTime zeit = e.ende.toLocalTime();
    QStringList verlauf;
    for (const Rateversuch& z : e.zeilen)
      // In the board's order, as the header says: gut, then richtig.
      verlauf << QStringLiteral("%1 %2/%3").arg(ziffernText(z.ziffern, e.optionen.ziffern)).arg(z.bewertung.gut).arg(z.bewertung.richtig);
    const QStringList felder{zeit.toString(QStringLiteral("dd.MM.yyyy")),
                             zeit.toString(QStringLiteral("HH:mm:ss")),
                             QString::number(e.optionen.ziffern),
                             QString::number(e.optionen.spiele),
                             jaNein(e.optionen.doppelt),
                             ergebnisText(e.ergebnis),
                             QString::number(e.zeilen.size()),
                             zeitText(e.sekunden),
                             jaNein(e.hilfen),
                             QString::number(e.tipps),
                             ziffernText(e.geheim, e.optionen.ziffern),
                             verlauf.join(QStringLiteral(", ")),
                             e.tag ? e.tag->toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                             e.spielnummer(),
                             jaNein(e.nachNummer),
                             jaNein(e.uebung)};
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
  if (nurLesen_)
    throw Stoerung(Stoerung::Grund::neuer,
                   QStringLiteral("Die Statistik wurde von einer neueren Version von Knobelfux angelegt und wird nicht verändert."));
  {
    QSqlQuery q(db());
    intern::Transaktion t(db());
    if (!t.begonnen())
      wirf(t.fehler(), QStringLiteral("zurückgesetzt"));
    if (!q.exec(QStringLiteral("DELETE FROM spiel")))
      wirf(q.lastError(), QStringLiteral("zurückgesetzt"));
    // Has to be read before q runs its next statement. Each deleted row also fired the trigger
    // summe_weg: with 12 games gone, gesehen has risen by 12, and schreibeSummen() adds the same
    // 12 to gezaehlt. Otherwise the next check would sum everything anew.
    const qint64 geloescht = q.numRowsAffected();
    for (const char* tabelle : {"summe_gruppe", "summe_tag", "summe_uebung"})
      if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle))))
        wirf(q.lastError(), QStringLiteral("zurückgesetzt"));
    // Nothing is marked as changed in it, so schreibeSummen() writes no group or day and only sets
    // brauchbar to 0 and moves gezaehlt on.
    Zusammenfassung leer;
    schreibeSummen(q, leer, geloescht);
    // schreibeSummen() leaves this count alone, so it is cleared separately.
    if (!q.exec(QStringLiteral("UPDATE summe_stand SET wert = 0 WHERE schluessel = 'unbrauchbar'")))
      wirf(q.lastError(), QStringLiteral("zurückgesetzt"));
    q.finish();
    if (!t.schliesseAb())
      wirf(t.fehler(), QStringLiteral("zurückgesetzt"));
  }
  // Games still waiting are part of what is reset.
  for (Warteliste* liste : listen())
    liste->arbeiteAb([](const std::vector<Eintrag>& spiele, std::size_t& genommen) { genommen = spiele.size(); });
  // Only reached once the deletion is committed: an error before that throws and leaves the
  // waiting lists and notfall_ as they were.
  notfall_.clear();
}

}  // namespace kf::statistik
