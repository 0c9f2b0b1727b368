// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// speicherpflege.h: memory given back once a window that needed much of it is closed (the
// Statistik, the Rückblick, the help) or a game has ended – what the heap kept of freed
// blocks, and the pages of the libraries only those windows use (SQLite, Qt Sql, Qt Help),
// which the system reads in again from its cache should a window need them once more.
#pragma once

void gibSpeicherZurueck();
