// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// boden.cpp: the floor the program's memory and start are measured against – a bare Qt main
// window with a menu bar and a status bar, shown. Prints "rss pss uss" in KiB of its process
// (knobelfux_speicher starts it); with --start only the time from its start to its window
// being on the screen, in milliseconds (knobelfux_start).
#include "prozessspeicher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
  QElapsedTimer uhr;
  uhr.start();
  QApplication app(argc, argv);
  QMainWindow fenster;
  fenster.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
  fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
  fenster.resize(473, 648);
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster))
    return 1;
  if (argc > 1 && std::strcmp(argv[1], "--start") == 0) {
    std::printf("%lld\n", static_cast<long long>(uhr.elapsed()));
    return 0;
  }
  QTest::qWait(500);
  zeigeKarte();
  const Prozessspeicher s = prozessbaumSpeicher();
  std::printf("%ld %ld %ld\n", s.rss, s.pss, s.uss);
  return 0;
}
