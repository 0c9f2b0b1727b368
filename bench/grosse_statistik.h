// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// grosse_statistik.h: a statistics store of many games for the measuring runs in bench/ –
// a game a minute over all eight groups, with and without help, some of them days' games – written by
// another tool's SQL in one transaction, then opened once by the store, which sums it up.
#pragma once

#include "statistik.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <random>
#include <vector>

inline QString grosseStatistik(const QString& datei, int anzahl)
{
  {
    kf::statistik::Speicher speicher(datei);
    speicher.oeffneVorab();  // the layout
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuellen"));
    db.setDatabaseName(datei);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("BEGIN"));
    q.prepare(QStringLiteral("INSERT INTO spiel (ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen,"
                             " tipps, mit_hilfe, geheim, verlauf, tag, uebung) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,0)"));
    std::mt19937 zufall(13);
    const std::vector<kf::Optionen> arten{{15, 6, false, true},  {12, 6, false, true},  {15, 6, false, false},
                                          {12, 6, false, false}, {15, 4, false, true},  {12, 4, false, true},
                                          {15, 4, false, false}, {12, 4, false, false}};
    for (int i = 0; i < anzahl; ++i) {
      const kf::Optionen& art = arten[zufall() % arten.size()];
      const int ergebnis = static_cast<int>(zufall() % 10 < 7 ? 2 : zufall() % 2);
      const int zeilen = ergebnis == 0 ? static_cast<int>(1 + zufall() % 10) : ergebnis == 1 ? art.spiele : static_cast<int>(3 + zufall() % 8);
      const QString geheim = QStringLiteral("123456").left(art.ziffern);
      const QString fehl = QStringLiteral("000000").left(art.ziffern) + QStringLiteral("-00;");
      const QString treffer = geheim + QStringLiteral("-%1").arg(art.ziffern) + QStringLiteral("0;");
      const QString verlauf = fehl.repeated(ergebnis == 2 ? zeilen - 1 : zeilen) + (ergebnis == 2 ? treffer : QString());
      const bool hilfe = zufall() % 4 == 0;
      const qint64 ende = 1600000000LL + i * 60LL;
      // One game in ten a day's game, of the day it was played on.
      const QVariant tag = i % 10 == 0 ? QVariant(QDateTime::fromSecsSinceEpoch(ende).date().toString(Qt::ISODate))
                                       : QVariant(QMetaType(QMetaType::QString));
      for (const QVariant& wert : {QVariant(ende), QVariant(art.ziffern), QVariant(art.spiele), QVariant(int(art.doppelt)),
                                   QVariant(ergebnis), QVariant(zeilen), QVariant(int(30 + zufall() % 900)),
                                   QVariant(int(hilfe)), QVariant(0), QVariant(int(hilfe)), QVariant(geheim),
                                   QVariant(verlauf), tag})
        q.addBindValue(wert);
      q.exec();
    }
    q.exec(QStringLiteral("COMMIT"));
    q.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fuellen"));
  kf::statistik::Speicher(datei).anzahl();  // summed up once, as the first opening after a change does
  return datei;
}
