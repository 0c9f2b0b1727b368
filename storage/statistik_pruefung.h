// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_pruefung.h: the test of a usable record as a function of the connection's own,
// kf_brauchbar(…), written in C++. The SQL test (intern::kBrauchbar) reads every value
// through a dozen SQL functions and takes 3–4 µs a record; the function takes a fraction of
// that, which is what the Statistik waits for over 100 000 games. Both accept exactly the
// same records.
#pragma once

class QSqlDatabase;

namespace kf::statistik::intern {

// The call that tests a row of the table spiel, for a WHERE clause.
extern const char* const kBrauchbarAufruf;

// Makes kf_brauchbar known to this open connection. False where that is not possible –
// Qt's SQLite driver without the system's libsqlite3 beside it (a build that bundles its own
// copy), or another version – and the SQL test is then used instead.
bool meldeBrauchbarAn(const QSqlDatabase& verbindung);

}  // namespace kf::statistik::intern
