// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_intern.h: what the store's writing and reading halves share – the columns of a
// game as the test of a usable record reads them.
#pragma once

#include "eintrag.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace kf::statistik::intern {

// The columns of a game, in the order rohwerte() takes them.
extern const char* const kSpalten;

// The columns of kSpalten from the query's current row, for pruefe(): nothing that does
// not pass it is counted, listed or exported.
Rohwerte rohwerte(const QSqlQuery& q);

// The summary's tables and triggers, as we make them (the list ends with nullptr).
extern const char* const kSummenTabellen[];

// A transaction as a value: begun when made, rolled back when it goes unless committed.
class Transaktion {
public:
  explicit Transaktion(const QSqlDatabase& db) : db_(db)
  {
    QSqlQuery q(db_);
    begonnen_ = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begonnen_)
      fehler_ = q.lastError();
  }
  ~Transaktion()
  {
    if (begonnen_ && !abgeschlossen_)
      QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
  }
  Transaktion(const Transaktion&) = delete;
  Transaktion& operator=(const Transaktion&) = delete;

  bool begonnen() const { return begonnen_; }
  bool schliesseAb()
  {
    QSqlQuery q(db_);
    abgeschlossen_ = q.exec(QStringLiteral("COMMIT"));
    if (!abgeschlossen_)
      fehler_ = q.lastError();
    return abgeschlossen_;
  }
  const QSqlError& fehler() const { return fehler_; }

private:
  QSqlDatabase db_;
  bool begonnen_ = false;
  bool abgeschlossen_ = false;
  QSqlError fehler_;
};



}  // namespace kf::statistik::intern
