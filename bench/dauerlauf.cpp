// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// dauerlauf.cpp: a soak run of the real main window, driven by keys as a player would:
// 1000 guesses through the guess dialog with the clock on, a save and an open after every
// tenth. It fails on any error message and when the resident memory after the run is more
// than 5 % above what it was after the first game. Run it under the sanitizer build
// (make soak); it is not part of the tests' time.
#include "MainQuaz.h"
#include "anwendung.h"
#include "einstellungen.h"
#include "tippen.h"

#include <QDialog>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

class Spieler : public Fensterrueckfrage {
public:
  QString datei;
  int fehler_ = 0;
  int enden = 0;

  bool jaNein(const QString&) override { return true; }
  Antwort jaNeinAbbrechen(const QString&) override { return Antwort::nein; }
  QString oeffnenDatei(const QString&) override { return datei; }
  QString speichernDatei(const QString&) override { return datei; }
  int modal(QDialog& dialog) override { return dialog.exec(); }
  void fehler(const QString& meldung) override
  {
    ++fehler_;
    std::fprintf(stderr, "Fehler: %s\n", qUtf8Printable(meldung));
  }
  void information(const QString&) override { ++enden; }
};

long residentKiB()
{
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> teile = statm.readAll().split(' ');
  return teile.size() > 1 ? teile[1].toLong() * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

void taste(QWidget& fenster, Qt::Key k, Qt::KeyboardModifiers mod = Qt::ControlModifier)
{
  fenster.activateWindow();
  if (!QTest::qWaitForWindowActive(&fenster))
    std::fprintf(stderr, "Das Hauptfenster wird nicht aktiv.\n");
  QTest::keyClick(&fenster, k, mod);
}

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir ordner;
  qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
  KfAnwendung app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Knobelfux"));
  QApplication::setOrganizationName(QStringLiteral("Pragwerk"));
  {
    auto werte = kf::einstellungen::vorgaben();
    werte.oben = werte.links = 20;
    werte.breite = Tfrm_main::kBreite;
    werte.hoehe = Tfrm_main::kHoehe;
    werte.optionen.zeit = true;  // the clock runs all the time
    kf::einstellungen::schreibe(*kf::einstellungen::oeffne(), werte);
  }

  auto spieler = std::make_unique<Spieler>();
  Spieler& s = *spieler;
  s.datei = ordner.filePath(QStringLiteral("dauerlauf.kfd"));
  Tfrm_main fenster(std::move(spieler));
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster))
    return 1;

  constexpr int kZuege = 1000;
  long nachErstemSpiel = 0;
  auto* zufall = QRandomGenerator::global();
  for (int zug = 1; zug <= kZuege; ++zug) {
    QByteArray ziffern;
    for (int i = 0; i < 6; ++i)
      ziffern += static_cast<char>('0' + zufall->bounded(10));
    QTimer::singleShot(0, [ziffern] { tippe(ziffern); });
    taste(fenster, Qt::Key_A);
    if (zug % 10 == 0) {
      taste(fenster, Qt::Key_S);  // the save rule: Save as the first time, then the file
      taste(fenster, Qt::Key_O);  // and open it again
    }
    if (nachErstemSpiel == 0 && s.enden > 0)
      nachErstemSpiel = residentKiB();
  }
  QTest::qWait(1100);  // one more tick of the clock
  const long danach = residentKiB();
  std::printf("%d Züge, %d Spiele zu Ende, %d Fehler; Speicher nach dem ersten Spiel %ld KiB, danach %ld KiB (%+.1f %%)\n",
              kZuege, s.enden, s.fehler_, nachErstemSpiel, danach,
              nachErstemSpiel > 0 ? 100.0 * static_cast<double>(danach - nachErstemSpiel) / static_cast<double>(nachErstemSpiel) : 0.0);
  const bool gut = s.fehler_ == 0 && s.enden > 0 && nachErstemSpiel > 0
                   && static_cast<double>(danach) <= 1.05 * static_cast<double>(nachErstemSpiel);
  fenster.setAttribute(Qt::WA_DeleteOnClose, false);
  return gut ? 0 : 1;
}
