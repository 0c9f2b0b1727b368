// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// boden.cpp: the floor the program's memory and start are measured against – a bare Qt main
// window with a menu bar and a status bar, shown. Prints "rss pss uss" in KiB of its process
// (knobelfux_speicher starts it); with --start it says "gezeigt" the moment its window is on
// the screen, and ends (knobelfux_start).
#include "prozessspeicher.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QMainWindow fenster;
  fenster.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
  fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
  fenster.resize(473, 648);
  fenster.show();
  if (argc > 1 && std::strcmp(argv[1], "--start") == 0) {
    fenster.repaint();
    QApplication::processEvents();
    std::printf("gezeigt\n");
    std::fflush(stdout);
    return 0;
  }
  if (!QTest::qWaitForWindowExposed(&fenster))
    return 1;
  QTest::qWait(500);
  zeigeKarte();
  const Prozessspeicher s = prozessbaumSpeicher();
  std::printf("%ld %ld %ld\n", s.rss, s.pss, s.uss);
  return 0;
}
