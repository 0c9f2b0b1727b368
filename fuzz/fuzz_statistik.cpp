// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz_statistik.cpp: any bytes as the records of a statistics file – integers, texts,
// fractions, blobs and nothing in any column – and the waiting list's text. The figures of
// every setup, the last games, each game by its id and the review of each game never crash,
// hang or leak, and whatever comes back has values a game of ours can have.
#include "rueckblick.h"
#include "statistik.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace kf::statistik;

const char* const kSpalten[] = {"ende", "ziffern", "spiele", "doppelt", "ergebnis", "zeilen",
                                "sekunden", "hilfen", "tipps", "mit_hilfe", "geheim", "verlauf"};

// Takes values off the front of the input.
class Leser {
public:
  Leser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), rest_(groesse) {}
  bool leer() const { return rest_ == 0; }
  std::uint8_t byte()
  {
    if (rest_ == 0)
      return 0;
    --rest_;
    return *daten_++;
  }
  QByteArray bytes(std::size_t n)
  {
    n = std::min(n, rest_);
    QByteArray aus(reinterpret_cast<const char*>(daten_), static_cast<qsizetype>(n));
    daten_ += n;
    rest_ -= n;
    return aus;
  }
  // One value of any of SQLite's kinds; small integers near the ones a game uses are likely.
  QVariant wert()
  {
    switch (byte() % 6) {
    case 0:
      return {};
    case 1: {
      qint64 z = 0;
      const QByteArray b = bytes(8);
      std::memcpy(&z, b.constData(), static_cast<std::size_t>(b.size()));
      return QVariant(qlonglong(z));
    }
    case 2:
      return QVariant(qlonglong(static_cast<std::int8_t>(byte())));
    case 3:
      return QVariant(QString::fromUtf8(bytes(byte() % 64)));
    case 4: {
      double d = 0;
      const QByteArray b = bytes(8);
      std::memcpy(&d, b.constData(), static_cast<std::size_t>(b.size()));
      return QVariant(d);
    }
    default:
      return QVariant(bytes(byte() % 16));
    }
  }

private:
  const std::uint8_t* daten_;
  std::size_t rest_;
};

struct Umgebung {
  Umgebung()
  {
    static int argc = 1;
    static char name[] = "fuzz_statistik";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
    datei = ordner.filePath(QStringLiteral("statistik.sqlite"));
    {
      // Our layout, made by the store itself; then the columns lose their types, as a
      // doctored file's could, so that SQLite keeps whatever it is given.
      Speicher neu(datei);
      neu.anzahl();
    }
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
    db.setDatabaseName(datei);
    if (!db.open())
      std::abort();
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA writable_schema = ON"));
    q.exec(QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE TABLE spiel (id INTEGER PRIMARY KEY, ende, ziffern, "
                          "spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, tipps, mit_hilfe, geheim, verlauf)' "
                          "WHERE name = 'spiel'"));
    q.exec(QStringLiteral("PRAGMA writable_schema = OFF"));
    db.close();
    if (!db.open())
      std::abort();
    // Each input is a few hundred writes: not one of them needs to reach a disk.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    speicher = std::make_unique<Speicher>(datei);
  }
  std::unique_ptr<QCoreApplication> app;
  QTemporaryDir ordner;
  QString datei;
  QSqlDatabase db;
  std::unique_ptr<Speicher> speicher;
};

void pruefeEintrag(const Eintrag& e, bool rueckblick = true)
{
  if ((e.optionen.ziffern != 4 && e.optionen.ziffern != 6) || (e.optionen.spiele != 12 && e.optionen.spiele != 15)
      || std::ssize(e.zeilen) > e.optionen.spiele || e.tipps < 0 || e.ausDatei < 0)
    std::abort();
  for (int i = 0; i < e.optionen.ziffern; ++i)
    if (e.geheim[static_cast<std::size_t>(i)] > 9)
      std::abort();
  for (const kf::Rateversuch& z : e.zeilen)
    for (int i = 0; i < e.optionen.ziffern; ++i)
      if (z.ziffern[static_cast<std::size_t>(i)] > 9)
        std::abort();
  if (!rueckblick)
    return;
  // The review's own part, as its window works it out.
  const kf::Rueckblick r = kf::werteAus(e.optionen.aufbau(), e.geheim, e.zeilen);
  (void)kf::urteil(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
  static Umgebung u;
  // The same bytes as a waiting list: only whole, usable games come out of it.
  for (const Eintrag& e : Warteliste::ausText(QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse))).eintraege)
    pruefeEintrag(e, false);

  QSqlQuery q(u.db);
  q.exec(QStringLiteral("BEGIN"));
  q.exec(QStringLiteral("DELETE FROM spiel"));
  Leser leser(daten, groesse);
  for (int zeile = 0; zeile < 32 && !leser.leer(); ++zeile) {
    q.prepare(QStringLiteral("INSERT INTO spiel (ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, "
                             "tipps, mit_hilfe, geheim, verlauf) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (std::size_t i = 0; i < std::size(kSpalten); ++i)
      q.addBindValue(leser.wert());
    q.exec();
  }
  q.finish();
  q.exec(QStringLiteral("COMMIT"));

  Speicher& s = *u.speicher;
  std::size_t gezaehlt = 0;
  for (const int ziffern : {4, 6})
    for (const int spiele : {12, 15})
      for (const bool doppelt : {false, true}) {
        const Uebersicht w = s.werte({spiele, ziffern, false, doppelt});
        for (const Werte* g : {&w.ohneHilfe, &w.mitHilfe}) {
          if (g->spiele < 0 || g->gewonnen + g->verloren + g->aufgegeben != g->spiele || g->serie > g->laengsteSerie)
            std::abort();
          gezaehlt += static_cast<std::size_t>(g->spiele);
        }
      }
  if (gezaehlt != s.anzahl())
    std::abort();
  const auto letzte = s.letzte(100);
  for (std::size_t i = 0; i < letzte.size(); ++i) {
    const Eintrag& e = letzte[i];
    pruefeEintrag(e, i < 3);  // the review filters every secret: a few per input are enough
    if (!s.spiel(e.id))
      std::abort();
  }
  if (const auto e = s.letztesBeendetes())
    pruefeEintrag(*e);
  (void)s.unbrauchbar();
  return 0;
}
