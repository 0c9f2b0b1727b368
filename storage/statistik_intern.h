// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_intern.h: what the store's writing and reading halves share – the columns of a
// game as the test of a usable record reads them.
#pragma once

#include "eintrag.h"

class QSqlQuery;

namespace kf::statistik::intern {

// The columns of a game, in the order rohwerte() takes them.
extern const char* const kSpalten;

// The columns of kSpalten from the query's current row, for pruefe(): nothing that does
// not pass it is counted, listed or exported.
Rohwerte rohwerte(const QSqlQuery& q);

}  // namespace kf::statistik::intern
