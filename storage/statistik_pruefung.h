// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_pruefung.h: the test of a usable record (pruefe, eintrag.h) as a function of
// the connection's own, kf_brauchbar(…), so that a WHERE clause asks exactly what the
// program asks of every record it reads.
#pragma once

class QSqlDatabase;

namespace kf::statistik::intern {

// The call that tests a row of the table spiel, for a WHERE clause.
extern const char* const kBrauchbarAufruf;

// Makes kf_brauchbar known to this open connection. False where that is not possible –
// Qt's SQLite driver without the system's libsqlite3 beside it (a build that bundles its own
// copy), or another version: the store then checks the records in C++ as it reads them.
bool meldeBrauchbarAn(const QSqlDatabase& verbindung);

}  // namespace kf::statistik::intern
