// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// module.h: a window that brings a large library along – the help (Qt Help with Qt Sql) – is a
// shared library of its own, loaded the first time a player opens it: a game that never
// opens it never maps it. It has one door, a C function by name.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

#define KNOBELFUX_MODUL_EXPORT Q_DECL_EXPORT

namespace modul {

// libknobelfux-hilfe: the help window at the topic of a request, owned by `besitzer`; the
// collection stays open with `programm`. Nothing when the collection is missing or damaged.
inline constexpr char kHilfe[] = "knobelfux-hilfe";
using Hilfefenster = QWidget* (*)(QWidget* programm, QWidget* besitzer, qint64 anfrage);

// The door `name` of a module, or nullptr with the German reason in `grund`. Looked for
// beside the program (the build tree), in the installed folder, and among the libraries the
// process holds already (the tests link the modules); one built for another version of the
// program is refused. A module once loaded stays. (Linux for now: the file is lib<name>.so.)
QFunctionPointer tuer(const char* modul, const char* name, QString& grund);

template <class Tuer>
Tuer lade(const char* modul, const char* name, QString& grund)
{
  return reinterpret_cast<Tuer>(tuer(modul, name, grund));
}

// Another folder to look in first (the benchmarks, which run from their own folder).
void setzeOrdner(const QString& ordner);

}  // namespace modul
