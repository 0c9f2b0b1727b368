// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// speicherpflege.cpp: memory given back.
#include "speicherpflege.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace {

#if defined(Q_OS_LINUX)
// The libraries that only the statistics' windows and the help load.
bool nurFuerNebenfenster(const QByteArray& pfad)
{
  for (const char* name : {"/libsqlite3.so", "/libqsqlite.so", "/libQt6Sql.so", "/libQt6Help.so", "/libknobelfux-hilfe.so"})
    if (pfad.contains(name))
      return true;
  return false;
}

// Their pages leave this process's memory; what is needed again comes back from the
// system's cache on its own. Unchanged file pages only: nothing is lost.
void lagereBibliothekenAus()
{
#ifndef MADV_PAGEOUT
  constexpr int MADV_PAGEOUT = 21;  // Linux 5.4; an older kernel refuses it, which is harmless
#endif
  QFile karte(QStringLiteral("/proc/self/maps"));
  if (!karte.open(QIODevice::ReadOnly))
    return;
  for (const QByteArray& zeile : karte.readAll().split('\n')) {
    const QList<QByteArray> teile = zeile.simplified().split(' ');
    if (teile.size() < 6 || !nurFuerNebenfenster(teile[5]) || teile[1].contains('w'))
      continue;
    const QList<QByteArray> bereich = teile[0].split('-');
    bool ok1 = false, ok2 = false;
    const quintptr von = bereich.value(0).toULongLong(&ok1, 16);
    const quintptr bis = bereich.value(1).toULongLong(&ok2, 16);
    if (ok1 && ok2 && bis > von)
      ::madvise(reinterpret_cast<void*>(von), bis - von, MADV_PAGEOUT);
  }
}
#endif

}  // namespace

void gibSpeicherZurueck()
{
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
#if defined(Q_OS_LINUX)
  lagereBibliothekenAus();
#endif
}
