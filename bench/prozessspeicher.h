// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// prozessspeicher.h: memory as the system pays it, for the measuring runs in bench/ – of this
// process and every process it started (its tree): resident (RSS), proportional (PSS: shared
// pages divided among the processes that map them) and unique (USS: pages of its own), in KiB.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <unistd.h>

struct Prozessspeicher {
  long rss = 0, pss = 0, uss = 0;
};

namespace prozessspeicher_intern {

inline void sammle(qint64 pid, Prozessspeicher& summe)
{
  QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
  if (rollup.open(QIODevice::ReadOnly)) {
    for (const QByteArray& zeile : rollup.readAll().split('\n')) {
      const QList<QByteArray> teile = zeile.simplified().split(' ');
      if (teile.size() < 2)
        continue;
      const long kib = teile[1].toLong();
      if (teile[0] == "Rss:")
        summe.rss += kib;
      else if (teile[0] == "Pss:")
        summe.pss += kib;
      else if (teile[0] == "Private_Clean:" || teile[0] == "Private_Dirty:")
        summe.uss += kib;
    }
  }
  // Its children, of every thread.
  for (const QString& faden : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile kinder(QStringLiteral("/proc/%1/task/%2/children").arg(pid).arg(faden));
    if (kinder.open(QIODevice::ReadOnly))
      for (const QByteArray& kind : kinder.readAll().simplified().split(' '))
        if (!kind.isEmpty())
          sammle(kind.toLongLong(), summe);
  }
}

}  // namespace prozessspeicher_intern

// Where this process's PSS lies, by mapping, largest first (on stderr), to find what to cut:
// with KNOBELFUX_SPEICHER_KARTE set.
inline void zeigeKarte()
{
  if (!qEnvironmentVariableIsSet("KNOBELFUX_SPEICHER_KARTE"))
    return;
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly))
    return;
  std::map<QByteArray, long> kib;
  QByteArray name;
  for (const QByteArray& zeile : smaps.readAll().split('\n')) {
    const QList<QByteArray> teile = zeile.simplified().split(' ');
    if (teile.size() >= 5 && teile[0].contains('-') && !zeile.startsWith("Pss"))
      name = teile.size() >= 6 ? teile[5] : QByteArray("[anonym]");
    else if (zeile.startsWith("Pss:"))
      kib[name] += teile.value(1).toLong();
  }
  std::vector<std::pair<long, QByteArray>> liste;
  for (const auto& [n, k] : kib)
    liste.emplace_back(k, n);
  std::sort(liste.rbegin(), liste.rend());
  for (std::size_t i = 0; i < liste.size() && i < 30; ++i)
    std::fprintf(stderr, "%8ld KiB PSS  %s\n", liste[i].first, liste[i].second.constData());
}

// This process and all its descendants.
inline Prozessspeicher prozessbaumSpeicher()
{
  Prozessspeicher summe;
  prozessspeicher_intern::sammle(::getpid(), summe);
  return summe;
}
