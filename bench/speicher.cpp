// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// speicher.cpp: the memory of the real program in its heaviest setup – six digits with
// repeats (a million secrets) – with the hints on or off: three guesses typed into the
// guess dialog, then a Tipp. Prints the resident memory and its peak; with the hints on it
// fails above 60 MB.
//
//   knobelfux_speicher hilfen | ohne
#include "MainQuaz.h"
#include "anwendung.h"
#include "einstellungen.h"
#include "partie.h"
#include "tippen.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

class Spieler : public Fensterrueckfrage {
public:
  bool jaNein(const QString&) override { return true; }
  Antwort jaNeinAbbrechen(const QString&) override { return Antwort::nein; }
  QString oeffnenDatei(const QString&) override { return {}; }
  QString speichernDatei(const QString&) override { return {}; }
  int modal(QDialog& dialog) override { return dialog.exec(); }
  void fehler(const QString& meldung) override { std::fprintf(stderr, "Fehler: %s\n", qUtf8Printable(meldung)); }
  void information(const QString&) override {}
};

// VmRSS and VmHWM from /proc/self/status, in KiB.
std::pair<long, long> speicherKiB()
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return {0, 0};
  long jetzt = 0, hoechstens = 0;
  for (const QByteArray& zeile : status.readAll().split('\n')) {
    const auto wert = [&] { return zeile.mid(6).trimmed().split(' ').value(0).toLong(); };
    if (zeile.startsWith("VmRSS:"))
      jetzt = wert();
    else if (zeile.startsWith("VmHWM:"))
      hoechstens = wert();
  }
  return {jetzt, hoechstens};
}

}  // namespace

int main(int argc, char** argv)
{
  const bool hilfen = argc > 1 && std::strcmp(argv[1], "hilfen") == 0;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir ordner;
  qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("daten")).toUtf8());
  KfAnwendung app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Knobelfux"));
  QApplication::setOrganizationName(QStringLiteral("Pragwerk"));
  {
    auto werte = kf::einstellungen::vorgaben();
    werte.oben = werte.links = 20;
    werte.breite = Tfrm_main::kBreite;
    werte.hoehe = Tfrm_main::kHoehe;
    werte.optionen = {15, 6, false, true};
    werte.hilfen = hilfen;
    kf::einstellungen::schreibe(*kf::einstellungen::oeffne(), werte);
  }
  Tfrm_main fenster(std::make_unique<Spieler>());
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster))
    return 1;
  for (const char* ziffern : {"001123", "456789", "914520"}) {
    QTimer::singleShot(0, [z = QByteArray(ziffern)] { tippe(z); });
    fenster.activateWindow();
    QTest::keyClick(&fenster, Qt::Key_A, Qt::ControlModifier);
  }
  // A Tipp, with the guess dialog that receives it closed again at once.
  QTimer::singleShot(0, [] { tippe({}); });
  fenster.activateWindow();
  QTest::keyClick(&fenster, Qt::Key_T, Qt::ControlModifier);
  QTest::qWait(2000);
  const auto [jetzt, hoechstens] = speicherKiB();
  std::printf("Sechs Ziffern mit doppelten, Hilfen %s: %.1f MB resident, höchstens %.1f MB\n", hilfen ? "an" : "aus",
              static_cast<double>(jetzt) / 1024.0, static_cast<double>(hoechstens) / 1024.0);
  fenster.setAttribute(Qt::WA_DeleteOnClose, false);
  return hilfen && hoechstens > 60 * 1024 ? 1 : 0;
}
