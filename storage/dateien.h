// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// dateien.h: files written whole or not at all, and read without ever waiting – for saved
// games, the recovery copy, the games waiting for the statistics, the CSV export and the
// settings.
#pragma once

#include <QByteArray>
#include <QString>

namespace kf::datei {

// Writes `bytes` as the file's new content: into a copy beside it (".name.knobelfux-neu-…",
// elsewhere than on Unix through QSaveFile), every byte checked and brought to the disk,
// then renamed over the file. Otherwise the old file stays as it was and kf::Fehler says
// why: "Die Datei „name“ kann nicht geschrieben werden (Grund)." After a successful write,
// copies that an interrupted write of this same file left behind are removed.
void schreibeGanz(const QString& dateiname, const QByteArray& bytes);

// At most `hoechstens` bytes of a regular file. Anything else (a pipe, a device, a folder)
// is refused before it is read, and nothing here waits for a writer: a pipe put in the
// file's place between the look and the open is opened without blocking and seen at once.
// Throws kf::Fehler with a German reason.
QByteArray leseGewoehnlich(const QString& dateiname, qint64 hoechstens);

// Something other than a regular file stands at the path (links followed): a folder, a
// pipe, a device. False for a regular file, for nothing, and for a path that cannot be
// looked at. Opening a pipe would wait for a writer: look here first.
bool andereDateiart(const QString& pfad);

// "Die Datei „name“", for the messages about a file (its name without the folder).
QString dateiText(const QString& dateiname);

// Brings what was written through a file handle onto the disk (fdatasync on Linux) and
// returns 0 or the system's error number. The writers call it through this pointer so that
// a test can put a failing disk in its place.
using Plattensync = int (*)(int handle);
extern Plattensync plattensync;

}  // namespace kf::datei
