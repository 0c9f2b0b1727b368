// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_tabellen.cpp: the figures kept beside the games (statistik_summe.h) – their
// tables, reading and writing them, and working them out anew from the games.
#include "statistik.h"
#include "statistik_intern.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace kf::statistik {

namespace intern {

// The summary's tables and the triggers that count every change of the games: made by us,
// compared with these texts, and made anew (and filled from the games) when one differs.
extern const char* const kSummenTabellen[];
// pruefeSummen() compares these texts character by character with what SQLite keeps in
// sqlite_master, so even a changed space makes every existing store build its summary anew. The
// third word has to be the name, and it has to begin with summe_, or the check does not find it.
// The three triggers raise gesehen by one for each row of spiel inserted, deleted or updated,
// whichever program does it.
const char* const kSummenTabellen[] = {
    "CREATE TABLE summe_stand (schluessel TEXT PRIMARY KEY, wert INTEGER NOT NULL)",
    "CREATE TABLE summe_gruppe (ziffern INTEGER NOT NULL, spiele INTEGER NOT NULL, doppelt INTEGER NOT NULL,"
    " mit_hilfe INTEGER NOT NULL, anzahl INTEGER NOT NULL, gewonnen INTEGER NOT NULL, verloren INTEGER NOT NULL,"
    " aufgegeben INTEGER NOT NULL, zeilen_summe INTEGER NOT NULL, zeit_summe INTEGER NOT NULL, beste_zeit INTEGER,"
    " serie INTEGER NOT NULL, laengste_serie INTEGER NOT NULL, letztes_ende INTEGER NOT NULL,"
    " letzte_id INTEGER NOT NULL, serie_offen INTEGER NOT NULL, verteilung TEXT NOT NULL,"
    " PRIMARY KEY (ziffern, spiele, doppelt, mit_hilfe))",
    "CREATE TABLE summe_tag (ziffern INTEGER NOT NULL, doppelt INTEGER NOT NULL, tag TEXT NOT NULL, ergebnis INTEGER,"
    " zeilen INTEGER, ende INTEGER, id INTEGER, PRIMARY KEY (ziffern, doppelt, tag))",
    "CREATE TABLE summe_uebung (ziffern INTEGER NOT NULL, doppelt INTEGER NOT NULL, anzahl INTEGER NOT NULL,"
    " PRIMARY KEY (ziffern, doppelt))",
    "CREATE TRIGGER summe_neu AFTER INSERT ON spiel BEGIN"
    " UPDATE summe_stand SET wert = wert + 1 WHERE schluessel = 'gesehen'; END",
    "CREATE TRIGGER summe_weg AFTER DELETE ON spiel BEGIN"
    " UPDATE summe_stand SET wert = wert + 1 WHERE schluessel = 'gesehen'; END",
    "CREATE TRIGGER summe_anders AFTER UPDATE ON spiel BEGIN"
    " UPDATE summe_stand SET wert = wert + 1 WHERE schluessel = 'gesehen'; END",
    nullptr,
};

}  // namespace intern

namespace {

// The inverse of verteilungAus(); the pairs come out sorted by rows, as the map keeps them.
QString verteilungText(const std::map<int, int>& verteilung)
{
  // "4:2,5:7"; a dash for none (an empty text would be stored as null).
  QStringList teile;
  for (const auto& [zeilen, n] : verteilung)
    teile << QStringLiteral("%1:%2").arg(zeilen).arg(n);
  return teile.isEmpty() ? QStringLiteral("-") : teile.join(u',');
}

// "4:2,5:7" gives 2 wins in 4 rows and 7 in 5. The dash for an empty distribution has no colon, so
// it splits into one part and is passed over, which leaves the map empty.
std::map<int, int> verteilungAus(const QString& text)
{
  std::map<int, int> verteilung;
  for (const QString& teil : text.split(u',', Qt::SkipEmptyParts)) {
    const auto paar = teil.split(u':');
    if (paar.size() == 2)
      verteilung[paar[0].toInt()] = paar[1].toInt();
  }
  return verteilung;
}

}  // namespace

// Decides whether the stored figures can be used as they are. They can if the tables and triggers
// match our texts, gesehen equals gezaehlt and the version is ours; if not, they are rebuilt from
// the games. leseSummen() and schreibeSummen() rely on what this leaves behind: all tables present
// and the rows of summe_stand filled in.
void Speicher::pruefeSummen()
{
  if (nurLesen_) {
    // A newer program's store is never written: its figures are worked out in memory.
    summe_ = rechneSummen();
    return;
  }
  QSqlQuery q(db());
  // Our tables as we made them, or they are made anew.
  std::map<QString, QString> da;
  // An underscore stands for any character in LIKE, hence the escape. The indexes SQLite makes for
  // the primary keys have names starting with sqlite_ and so do not disturb the count below.
  if (!q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name LIKE 'summe\\_%' ESCAPE '\\'")))
    wirf(q.lastError(), QStringLiteral("geöffnet"));
  while (q.next())
    da[q.value(0).toString()] = q.value(1).toString();
  bool ganz = true;
  std::size_t anzahl = 0;
  for (const char* const* befehl = intern::kSummenTabellen; *befehl != nullptr; ++befehl, ++anzahl) {
    const QString text = QLatin1String(*befehl);
    // The third word of the statement: "CREATE TABLE summe_stand (..." gives summe_stand.
    const QString name = text.section(u' ', 2, 2);
    ganz = ganz && da.count(name) && da[name] == text;
  }
  // Also catches something extra whose name begins with summe_: the loop above only finds what is
  // missing or different.
  ganz = ganz && da.size() == anzahl;
  // The starting values differ from each other and version 0 is not ours, so a missing row in
  // summe_stand leads to a rebuild and never passes for a match.
  qint64 gesehen = -1, gezaehlt = -2, version = 0;
  if (ganz) {
    if (!q.exec(QStringLiteral("SELECT schluessel, wert FROM summe_stand")))
      wirf(q.lastError(), QStringLiteral("gelesen"));
    while (q.next()) {
      const QString schluessel = q.value(0).toString();
      if (schluessel == QLatin1String("gesehen"))
        gesehen = q.value(1).toLongLong();
      else if (schluessel == QLatin1String("gezaehlt"))
        gezaehlt = q.value(1).toLongLong();
      else if (schluessel == QLatin1String("version"))
        version = q.value(1).toLongLong();
    }
  }
  // SQLite refuses to drop a table while a statement is still reading, so the query is ended
  // before the transaction starts.
  q.finish();
  // Every change of the games counted by the triggers was summed by us: the figures stand.
  if (ganz && gesehen == gezaehlt && version == Zusammenfassung::kVersion)
    return;

  // Otherwise (a new or older layout, a change by another tool, another way of summing)
  // worked out anew from every game, in one transaction; the tables themselves made anew
  // only where they are not as we make them.
  intern::Transaktion t(db());
  if (!t.begonnen())
    wirf(t.fehler(), QStringLiteral("geöffnet"));
  // With the layout intact, emptying the tables is enough; the triggers stay. The row gesehen goes
  // too and is put back below.
  if (ganz) {
    for (const char* tabelle : {"summe_stand", "summe_gruppe", "summe_tag", "summe_uebung"})
      if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle))))
        wirf(q.lastError(), QStringLiteral("angelegt"));
  } else {
    // Drops whatever was found under our prefix, by the kind its own text names. IF EXISTS matters
    // because dropping a table takes the triggers on it along, and such a trigger may come later
    // in this list.
    for (const auto& [name, sql] : da)
      if (!q.exec(QStringLiteral("DROP %1 IF EXISTS %2")
                      .arg(sql.startsWith(QLatin1String("CREATE TRIGGER")) ? QStringLiteral("TRIGGER") : QStringLiteral("TABLE"),
                           name)))
        wirf(q.lastError(), QStringLiteral("angelegt"));
    for (const char* const* befehl = intern::kSummenTabellen; *befehl != nullptr; ++befehl)
      if (!q.exec(QLatin1String(*befehl)))
        wirf(q.lastError(), QStringLiteral("angelegt"));
  }
  // BEGIN IMMEDIATE already holds the write lock, so no other connection can change a game between
  // this reading and the commit.
  const Zusammenfassung neu = rechneSummen();
  // Both counters may start at 0 again, as only their being equal matters. The rows have to be
  // there before schreibeSummen() runs, because it changes them with an UPDATE, which would do
  // nothing to missing ones.
  if (!q.exec(QStringLiteral("INSERT INTO summe_stand VALUES ('gesehen', 0), ('gezaehlt', 0), ('version', %1),"
                             " ('brauchbar', %2), ('unbrauchbar', %3)")
                  .arg(Zusammenfassung::kVersion)
                  .arg(neu.brauchbar)
                  .arg(neu.unbrauchbar)))
    wirf(q.lastError(), QStringLiteral("angelegt"));
  // schreibeSummen() writes only what is marked as changed. The tables are empty here, so every
  // group, every day and the practice tries are marked.
  Zusammenfassung alles = neu;
  for (const auto& [gruppe, summe] : alles.gruppen)
    alles.geaenderteGruppen.insert(gruppe);
  for (const auto& [tag, versuch] : alles.tage)
    alles.geaenderteTage.insert(tag);
  alles.uebungenGeaendert = true;
  // Zero again: the games were only read, and gesehen was just set to 0 as well.
  schreibeSummen(q, alles, 0);
  q.finish();
  if (!t.schliesseAb())
    wirf(t.fehler(), QStringLiteral("angelegt"));
}

// Passes every usable game through nimm(), the same way a single new game is counted, so a full
// rebuild and the step-by-step upkeep follow one set of rules. Ordered by end and id, the games
// let nimm() carry the streaks forward.
Zusammenfassung Speicher::rechneSummen()
{
  // Every game in the order the games ended; what does not pass the test is counted apart.
  Zusammenfassung z;
  QSqlQuery q(db());
  // Keeps Qt from caching rows already passed, which would add up when every game is read.
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT %1 FROM spiel ORDER BY ende, id").arg(QLatin1String(intern::kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  while (q.next()) {
    if (const auto e = pruefe(intern::rohwerte(q)))
      z.nimm(*e);
    else
      ++z.unbrauchbar;
  }
  return z;
}

// In a store that is only read this is a copy of the figures in memory, days included. Otherwise
// groups, practice tries and the number of usable games come from the tables; unbrauchbar stays 0,
// and days are loaded only for the game in fuer. The marks of change start empty, so writing the
// result back at once would touch no group or day.
Zusammenfassung Speicher::leseSummen(QSqlQuery& q, const std::optional<Eintrag>& fuer)
{
  if (nurLesen_)
    return summe_;
  Zusammenfassung z;
  if (!q.exec(QStringLiteral("SELECT ziffern, spiele, doppelt, mit_hilfe, anzahl, gewonnen, verloren, aufgegeben,"
                             " zeilen_summe, zeit_summe, beste_zeit, serie, laengste_serie, letztes_ende, letzte_id,"
                             " serie_offen, verteilung FROM summe_gruppe")))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  while (q.next()) {
    const Gruppe g{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toBool(), q.value(3).toBool()};
    Gruppensumme& s = z.gruppen[g];
    s.anzahl = q.value(4).toInt();
    s.gewonnen = q.value(5).toInt();
    s.verloren = q.value(6).toInt();
    s.aufgegeben = q.value(7).toInt();
    s.zeilenSumme = q.value(8).toLongLong();
    s.zeitSumme = q.value(9).toLongLong();
    // Null means no best time: there is no win, or gib() cleared it and rechneGruppeNach() has yet
    // to find it again. The detour through a 64-bit number keeps the whole range of the unsigned
    // type.
    if (!q.value(10).isNull())
      s.besteZeit = static_cast<std::uint32_t>(q.value(10).toLongLong());
    s.serie = q.value(11).toInt();
    s.laengsteSerie = q.value(12).toInt();
    s.letztesEnde = q.value(13).toLongLong();
    s.letzteId = q.value(14).toLongLong();
    s.serieOffen = q.value(15).toBool();
    s.verteilung = verteilungAus(q.value(16).toString());
  }
  if (!q.exec(QStringLiteral("SELECT ziffern, doppelt, anzahl FROM summe_uebung")))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  while (q.next())
    z.uebungen[{q.value(0).toInt(), q.value(1).toBool()}] = q.value(2).toInt();
  if (!q.exec(QStringLiteral("SELECT wert FROM summe_stand WHERE schluessel = 'brauchbar'")) || !q.next())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  z.brauchbar = q.value(0).toLongLong();
  // Of the days, the one a game about to be written needs.
  if (fuer && fuer->tag)
    leseTage(q, z, fuer->optionen.ziffern, fuer->optionen.doppelt, *fuer->tag);
  // The query belongs to the caller, who goes on using it; no read is left open in it.
  q.finish();
  return z;
}

// Adds the days of one setup to z, all of them or only the day nur. Days already in z under other
// keys stay.
void Speicher::leseTage(QSqlQuery& q, Zusammenfassung& z, int ziffern, bool doppelt, const std::optional<QDate>& nur)
{
  if (nurLesen_) {
    for (const auto& [schluessel, versuch] : summe_.tage)
      if (std::get<0>(schluessel) == ziffern && std::get<1>(schluessel) == doppelt)
        z.tage[schluessel] = versuch;
    return;
  }
  if (!q.prepare(QStringLiteral("SELECT tag, ergebnis, zeilen, ende, id FROM summe_tag WHERE ziffern = ? AND doppelt = ?%1")
                     .arg(nur ? QStringLiteral(" AND tag = ?") : QString())))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  q.addBindValue(ziffern);
  q.addBindValue(int(doppelt));
  if (nur)
    q.addBindValue(nur->toString(Qt::ISODate));
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  while (q.next()) {
    const auto schluessel = std::make_tuple(ziffern, doppelt, QDate::fromString(q.value(0).toString(), Qt::ISODate));
    // A row with null in ergebnis is not the same as no row: the day was played, but its first try
    // was taken away and has to be looked up again by rechneTagNach().
    if (q.value(1).isNull())
      z.tage[schluessel] = std::nullopt;
    else
      z.tage[schluessel] = Tagesversuch{static_cast<Ergebnis>(q.value(1).toInt()), q.value(2).toInt(),
                                        q.value(3).toLongLong(), q.value(4).toLongLong()};
  }
}

// Writes the marked parts of z and has to run inside the caller's transaction, together with the
// changes to the games, so that figures and games are stored together or not at all. aenderungen
// is the number of rows of spiel changed in that transaction, as the triggers count them.
void Speicher::schreibeSummen(QSqlQuery& q, Zusammenfassung& z, qint64 aenderungen)
{
  for (const Gruppe& g : z.geaenderteGruppen) {
    const Gruppensumme& s = z.gruppen[g];
    // No columns are named, so the 17 values below have to follow the order in CREATE TABLE
    // summe_gruppe. OR REPLACE overwrites the row with the same four key columns.
    if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO summe_gruppe VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")))
      wirf(q.lastError(), QStringLiteral("geschrieben"));
    for (const QVariant& wert :
         {QVariant(g.ziffern), QVariant(g.spiele), QVariant(int(g.doppelt)), QVariant(int(g.mitHilfe)), QVariant(s.anzahl),
          QVariant(s.gewonnen), QVariant(s.verloren), QVariant(s.aufgegeben), QVariant(s.zeilenSumme), QVariant(s.zeitSumme),
          s.besteZeit ? QVariant(qlonglong(*s.besteZeit)) : QVariant(QMetaType(QMetaType::LongLong)), QVariant(s.serie),
          QVariant(s.laengsteSerie), QVariant(s.letztesEnde), QVariant(s.letzteId), QVariant(int(s.serieOffen)),
          QVariant(verteilungText(s.verteilung))})
      q.addBindValue(wert);
    if (!q.exec())
      wirf(q.lastError(), QStringLiteral("geschrieben"));
  }
  for (const auto& schluessel : z.geaenderteTage) {
    // A marked day can be in three states: gone from the map, so its row is deleted; present
    // without a try, so the row is kept with nulls; or present with a try, which is written out.
    const auto it = z.tage.find(schluessel);
    if (it == z.tage.end()) {
      // No try of that day is left.
      if (!q.prepare(QStringLiteral("DELETE FROM summe_tag WHERE ziffern = ? AND doppelt = ? AND tag = ?")))
        wirf(q.lastError(), QStringLiteral("geschrieben"));
      q.addBindValue(std::get<0>(schluessel));
      q.addBindValue(int(std::get<1>(schluessel)));
      q.addBindValue(std::get<2>(schluessel).toString(Qt::ISODate));
      if (!q.exec())
        wirf(q.lastError(), QStringLiteral("geschrieben"));
      continue;
    }
    const auto& versuch = it->second;
    if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO summe_tag VALUES (?,?,?,?,?,?,?)")))
      wirf(q.lastError(), QStringLiteral("geschrieben"));
    const QVariant nichts{QMetaType(QMetaType::LongLong)};
    for (const QVariant& wert :
         {QVariant(std::get<0>(schluessel)), QVariant(int(std::get<1>(schluessel))),
          QVariant(std::get<2>(schluessel).toString(Qt::ISODate)), versuch ? QVariant(int(versuch->ergebnis)) : nichts,
          versuch ? QVariant(versuch->zeilen) : nichts, versuch ? QVariant(versuch->ende) : nichts,
          versuch ? QVariant(versuch->id) : nichts})
      q.addBindValue(wert);
    if (!q.exec())
      wirf(q.lastError(), QStringLiteral("geschrieben"));
  }
  // There is only one mark for all setups, so every practice count is written again, changed or
  // not.
  if (z.uebungenGeaendert)
    for (const auto& [aufbau, n] : z.uebungen) {
      if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO summe_uebung VALUES (?,?,?)")))
        wirf(q.lastError(), QStringLiteral("geschrieben"));
      q.addBindValue(aufbau.first);
      q.addBindValue(int(aufbau.second));
      q.addBindValue(n);
      if (!q.exec())
        wirf(q.lastError(), QStringLiteral("geschrieben"));
    }
  // The changes of the games made here are counted as summed: the triggers count them too.
  if (!q.prepare(QStringLiteral("UPDATE summe_stand SET wert = CASE schluessel WHEN 'gezaehlt' THEN wert + ?"
                                " ELSE ? END WHERE schluessel IN ('gezaehlt', 'brauchbar')")))
    wirf(q.lastError(), QStringLiteral("geschrieben"));
  // The placeholders are filled by position: the first is added to gezaehlt, the second replaces
  // brauchbar. For one new game the trigger takes gesehen from 7 to 8, and an aenderungen of 1
  // takes gezaehlt from 7 to 8 too.
  q.addBindValue(aenderungen);
  q.addBindValue(z.brauchbar);
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("geschrieben"));
  // The marks go before the caller commits. If the transaction is rolled back, this z no longer
  // knows what is still unwritten and has to be read afresh.
  z.vergiss();
}

void Speicher::rechneGruppeNach(QSqlQuery& q, Zusammenfassung& z, const Gruppe& g)
{
  // The streaks, the newest game and the best time, from the group's games in order.
  Gruppensumme& s = z.gruppen[g];
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE ziffern = ? AND spiele = ? AND doppelt = ? AND mit_hilfe = ?"
                                " AND uebung = 0 ORDER BY ende, id")
                     .arg(QLatin1String(intern::kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  for (const QVariant& wert : {QVariant(g.ziffern), QVariant(g.spiele), QVariant(int(g.doppelt)), QVariant(int(g.mitHilfe))})
    q.addBindValue(wert);
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  // A separate summary replays the group's games through nimm(). Won, won, lost, won gives a
  // current streak of 1 and a longest of 2.
  Zusammenfassung neu;
  while (q.next())
    if (const auto e = pruefe(intern::rohwerte(q)); e && !(e->tag && e->uebung))
      neu.nimm(*e);
  q.finish();
  // If no game of the group is left, this creates an empty sum, and the streaks, newest game and
  // best time go back to their starting values.
  const Gruppensumme& n = neu.gruppen[g];
  // Only these figures are taken over. The counts, the sums and the distribution in s are kept
  // exact by nimm() and gib() and need no replay.
  s.serie = n.serie;
  s.laengsteSerie = n.laengsteSerie;
  s.letztesEnde = n.letztesEnde;
  s.letzteId = n.letzteId;
  s.besteZeit = n.besteZeit;
  s.serieOffen = false;
  // Marks the group so that the next schreibeSummen() stores the result and the replay is not
  // needed again.
  z.geaenderteGruppen.insert(g);
}

// Finds the first try by the same rule as nimm(): earliest end, then lowest id, practice left out.
// The key must not be a reference into z.tage itself, because it is still used after the entry may
// have been erased.
void Speicher::rechneTagNach(QSqlQuery& q, Zusammenfassung& z, const std::tuple<int, bool, QDate>& schluessel)
{
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE ziffern = ? AND doppelt = ? AND tag = ? AND uebung = 0"
                                " ORDER BY ende, id")
                     .arg(QLatin1String(intern::kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  q.addBindValue(std::get<0>(schluessel));
  q.addBindValue(int(std::get<1>(schluessel)));
  q.addBindValue(std::get<2>(schluessel).toString(Qt::ISODate));
  const auto erster = erstesBrauchbares(q);
  if (erster)
    z.tage[schluessel] = Tagesversuch{erster->ergebnis, static_cast<int>(erster->zeilen.size()),
                                      erster->ende.toSecsSinceEpoch(), erster->id};
  else
    z.tage.erase(schluessel);
  // Marked in both cases: a try found replaces the row, and an erased day has its row deleted by
  // schreibeSummen().
  z.geaenderteTage.insert(schluessel);
}

}  // namespace kf::statistik
