// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// Quaz.cpp: the entry point of Knobelfux – splash window, main window, dialogs, event loop.
#include "Quaz.h"

#include "MainQuaz.h"
#include "anwendung.h"
#include "fehler.h"
#include "hilfethema.h"
#include "kommandozeile.h"
#include "rueckfrage.h"
#include "signale.h"
#include "weicht.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSplashMindestens = 2000;  // ms

void startFehler(const QString& meldung)
{
  zeigeFehler(nullptr, meldung);
}

// Writes the whole text and brings it out; false when the output did not take it (a full
// device, a closed pipe).
bool schreibeGanz(std::FILE* aus, const QByteArray& text)
{
  return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), aus) == static_cast<std::size_t>(text.size())
         && std::fflush(aus) == 0 && !std::ferror(aus);
}

}  // namespace

Tfrm_splash::Tfrm_splash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
  setObjectName(QStringLiteral("frm_splash"));
  setWindowTitle(QStringLiteral("frm_splash"));
  setzeHilfe(this, Hilfethema::uebersicht);
  setFixedSize(483, 379);

  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);
  // A finished picture (rendered from splash.svg at build time): nothing to work out before
  // it is on the screen.
  auto* Image1 = new QLabel(Panel1);
  Image1->setPixmap(QPixmap(QStringLiteral(":/bilder/splash.png")));
  Image1->setScaledContents(true);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAccessibleName(QStringLiteral("Knobelfux"));
  auto* innen = new QVBoxLayout(Panel1);
  innen->setContentsMargins(2, 2, 2, 2);
  innen->addWidget(Image1);
  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->addWidget(Panel1);

  if (const QScreen* bildschirm = screen())
    move(bildschirm->availableGeometry().center() - rect().center());
}

int main(int argc, char* argv[])
{
  ignoriereSchreibsignale();
  QCoreApplication::setApplicationName(QStringLiteral("Knobelfux"));
  QCoreApplication::setOrganizationName(QStringLiteral("Pragwerk"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KNOBELFUX_VERSION));
  ignoriereRelativeOrdner();

  // Help, the version and a command line that cannot be followed are answered at once,
  // before anything needs a display.
  QStringList argumente;
  for (int i = 0; i < argc; ++i)
    argumente << QString::fromLocal8Bit(argv[i]);
  const Startwunsch wunsch = leseKommandozeile(argumente);
  if (wunsch.ziel != Startwunsch::Ziel::spielen) {
    const bool fehlerhaft = wunsch.ziel == Startwunsch::Ziel::fehler;
    if (!schreibeGanz(fehlerhaft ? stderr : stdout, wunsch.text.toUtf8()))
      return kAusgabeFehlgeschlagen;
    return fehlerhaft ? kFalscherAufruf : 0;
  }

  KfAnwendung app(argc, argv);
  // At once: a request to end that comes during start-up waits for the main window.
  Beendensignale signale;
  QGuiApplication::setDesktopFileName(QStringLiteral("de.pragwerk.Knobelfux"));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  KfAnwendung::ladeQtUebersetzung();

  try {
    auto frm_splash = std::make_unique<Tfrm_splash>();
    frm_splash->show();
    frm_splash->repaint();
    QApplication::processEvents();
    // A measuring aid (knobelfux_start): the moment the splash is on the screen.
    if (qEnvironmentVariableIsSet("KNOBELFUX_STARTMELDUNG"))
      schreibeGanz(stdout, "gezeigt\n");
    // It stays on top: a message at start-up (settings that could not be read) must not
    // open behind it.
    Weicht weicht(frm_splash.get());
    QElapsedTimer splashZeit;
    splashZeit.start();

    auto frm_main = std::make_unique<Tfrm_main>();

    // The system ends the program: the game is kept for the next start, nobody is asked.
    QObject::connect(&signale, &Beendensignale::beenden, frm_main.get(), &Tfrm_main::beendeSofort);
    if (signale.angefordert())  // it came while the window was being made
      QTimer::singleShot(0, frm_main.get(), &Tfrm_main::beendeSofort);

    // The main window appears once the splash has been seen for two seconds; the event
    // loop keeps running meanwhile, so the splash stays painted.
    const auto rest = std::max<qint64>(0, kSplashMindestens - splashZeit.elapsed());
    // A saved game given on the command line (a double-clicked .kfd file) is opened; the
    // game of the day or a numbered game begins.
    QTimer::singleShot(static_cast<int>(rest), frm_main.get(), [&frm_main, &frm_splash, &wunsch] {
      frm_main->show();
      frm_splash.reset();
      frm_main->nachDemStart(wunsch);
    });
    return QApplication::exec();
  } catch (const kf::Fehler& e) {
    startFehler(QString::fromUtf8(e.what()) + QStringLiteral(". Programm kann nicht gestartet werden."));
  } catch (...) {
    startFehler(QStringLiteral("Programm kann nicht gestartet werden")
                + QStringLiteral(". Es ist ein schwerer Ausnahmefehler aufgetreten."));
  }
  return -1;
}
