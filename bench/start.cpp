// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// start.cpp: the program's start against the floor's – from starting the process until the
// splash is on the screen, beside a bare Qt main window with a menu bar and a status bar
// (knobelfux_boden) until its window is; side by side, in turns, the median of each. Goal:
// the splash no later than the floor's window (1.0×).
//
//   knobelfux_start [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from the start of `programm` until it says "gezeigt"; -1 if it never does.
double bisGezeigt(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung)
{
  QProcess p;
  p.setProcessEnvironment(umgebung);
  QElapsedTimer uhr;
  uhr.start();
  p.start(programm, argumente);
  QByteArray gelesen;
  while (!gelesen.contains("gezeigt") && p.waitForReadyRead(20000))
    gelesen += p.readAllStandardOutput();
  const double ms = gelesen.contains("gezeigt") ? static_cast<double>(uhr.nsecsElapsed()) / 1e6 : -1;
  p.kill();
  p.waitForFinished(5000);
  return ms;
}

double median(std::vector<double> werte)
{
  std::sort(werte.begin(), werte.end());
  return werte.empty() ? 0 : werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  QTemporaryDir ordner;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  if (umgebung.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.filePath(QStringLiteral("config")));
  umgebung.insert(QStringLiteral("XDG_DATA_HOME"), ordner.filePath(QStringLiteral("daten")));
  umgebung.insert(QStringLiteral("KNOBELFUX_STARTMELDUNG"), QStringLiteral("1"));
  std::vector<double> boden, programm;
  // One of each first, unmeasured: the system's caches hold both alike from then on.
  bisGezeigt(QStringLiteral(KNOBELFUX_BODEN), {QStringLiteral("--start")}, umgebung);
  bisGezeigt(QStringLiteral(KNOBELFUX_PROGRAMM), {}, umgebung);
  for (int i = 0; i < laeufe; ++i) {
    boden.push_back(bisGezeigt(QStringLiteral(KNOBELFUX_BODEN), {QStringLiteral("--start")}, umgebung));
    programm.push_back(bisGezeigt(QStringLiteral(KNOBELFUX_PROGRAMM), {}, umgebung));
  }
  const double b = median(boden), p = median(programm);
  std::printf("| Was | Median ms | Verhältnis |\n|---|---|---|\n| Boden: leeres Hauptfenster gezeigt | %.1f | 1.00 |\n"
              "| Knobelfux: Startbild gezeigt | %.1f | %.2f |\n",
              b, p, b > 0 ? p / b : 0);
  return b > 0 && p > 0 && p <= b ? 0 : 1;
}
