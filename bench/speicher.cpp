// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// speicher.cpp: the real program's resident memory at the moments a player meets, each as a
// ratio to the floor – a bare Qt main window with a menu bar and a status bar
// (knobelfux_boden), measured in the same run. Every moment runs in a process of its own:
// the start with the hints off and on, a whole game played by Tipps in each of the four
// setups with the hints on, and a game after which the Statistik and the Rückblick were
// opened and closed again. Fails when a ratio is above 1.30.
//
//   knobelfux_speicher              the table
//   knobelfux_speicher <moment>     one moment; prints its resident memory in KiB
#include "MainQuaz.h"
#include "anwendung.h"
#include "einstellungen.h"
#include "module.h"
#include "partie.h"
#include "tippen.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double kHoechstens = 1.30;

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

long residentKiB()
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray& zeile : status.readAll().split('\n'))
    if (zeile.startsWith("VmRSS:"))
      return zeile.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

void taste(QWidget& fenster, Qt::Key k, Qt::KeyboardModifiers mod = Qt::ControlModifier)
{
  fenster.activateWindow();
  if (!QTest::qWaitForWindowActive(&fenster))
    std::fprintf(stderr, "Das Hauptfenster wird nicht aktiv.\n");
  QTest::keyClick(&fenster, k, mod);
}

// With KNOBELFUX_SPEICHER_KARTE set: where the resident memory lies, by mapping, largest
// first (on stderr), to find what to cut.
void zeigeKarte()
{
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly))
    return;
  std::map<QByteArray, long> kib;
  QByteArray name;
  for (const QByteArray& zeile : smaps.readAll().split('\n')) {
    const QList<QByteArray> teile = zeile.simplified().split(' ');
    if (teile.size() >= 5 && teile[0].contains('-') && !zeile.startsWith("Rss"))
    {
      name = teile.size() >= 6 ? teile[5] : QByteArray("[anonym]");
      // KNOBELFUX_SPEICHER_KARTE=einzeln: every anonymous mapping apart, by its size.
      if (name == "[anonym]" && qgetenv("KNOBELFUX_SPEICHER_KARTE") == "einzeln") {
        const QList<QByteArray> von = teile[0].split('-');
        name = "[anonym " + QByteArray::number((von.value(1).toULongLong(nullptr, 16) - von.value(0).toULongLong(nullptr, 16)) / 1024)
               + " KiB bei " + von.value(0) + "]";
      }
    }
    else if (zeile.startsWith("Rss:"))
      kib[name] += teile.value(1).toLong();
  }
  std::vector<std::pair<long, QByteArray>> liste;
  for (const auto& [n, k] : kib)
    liste.emplace_back(k, n);
  std::sort(liste.rbegin(), liste.rend());
  for (std::size_t i = 0; i < liste.size() && i < 25; ++i)
    std::fprintf(stderr, "%8ld KiB  %s\n", liste[i].first, liste[i].second.constData());
}

// One game to its end by Tipps: Ctrl+T, and Enter in the guess dialog the Tipp fills.
bool spieleMitTipps(Tfrm_main& fenster)
{
  bool zuEnde = false;
  int zeilen = 0;
  const auto ende = QObject::connect(&fenster.partie(), &Partie::spielBeendet, [&] { zuEnde = true; });
  const auto zeile = QObject::connect(&fenster.partie(), &Partie::zeileGespielt, [&] { ++zeilen; });
  for (int zug = 1; zug <= 15 && !zuEnde; ++zug) {
    QTimer::singleShot(0, [] { tippe({}); });
    taste(fenster, Qt::Key_T);
    if (!QTest::qWaitFor([&] { return zeilen == zug; }, 10000))
      break;
  }
  QObject::disconnect(ende);
  QObject::disconnect(zeile);
  return zuEnde;
}

// Opens a window of the Auswertung group by its command – in the process of its own, as the
// program does – and closes it again once it is drawn (the Statistik's figures too). Says on
// stderr how long it took to appear and what the other process holds meanwhile.
void oeffneUndSchliesse(Tfrm_main& fenster, const char* befehl, const char* warteAuf)
{
  QElapsedTimer uhr;
  bool gesehen = false;
  std::function<void(int)> schliesse = [&](int versuche) {
    auto* prozess = fenster.findChild<QProcess*>(QStringLiteral("auswertung"));
    if (prozess != nullptr && prozess->property(warteAuf).toBool()) {
      gesehen = true;
      const qint64 ms = uhr.elapsed();
      QTest::qWait(300);  // drawn, the chart too
      long dort = 0;
      QFile status(QStringLiteral("/proc/%1/status").arg(prozess->processId()));
      if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& zeile : status.readAll().split('\n'))
          if (zeile.startsWith("VmRSS:"))
            dort = zeile.mid(6).trimmed().split(' ').value(0).toLong();
      std::fprintf(stderr, "%s: nach %lld ms gezeigt, der eigene Prozess hält %.1f MB\n", befehl, ms, static_cast<double>(dort) / 1024.0);
      prozess->terminate();
    } else if (versuche > 0) {
      QTimer::singleShot(5, [&schliesse, versuche] { schliesse(versuche - 1); });
    }
  };
  QTimer::singleShot(0, [&] { schliesse(2000); });
  uhr.start();
  if (auto* aktion = fenster.findChild<QAction*>(QLatin1String(befehl)))
    aktion->trigger();
  QTest::qWait(200);
  if (!gesehen)
    std::fprintf(stderr, "%s hat nichts gezeigt.\n", befehl);
}

// One moment, in this process.
int moment(const std::string& was, int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir ordner;
  qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("daten")).toUtf8());
  KfAnwendung app(argc, argv);
  modul::setzeOrdner(QStringLiteral(KNOBELFUX_MODULE));  // loaded as the program loads them
  QApplication::setApplicationName(QStringLiteral("Knobelfux"));
  QApplication::setOrganizationName(QStringLiteral("Pragwerk"));
  auto werte = kf::einstellungen::vorgaben();
  werte.oben = werte.links = 20;
  werte.breite = Tfrm_main::kBreite;
  werte.hoehe = Tfrm_main::kHoehe;
  werte.hilfen = was != "start-ohne";
  if (was == "spiel-4-ohne")
    werte.optionen = {12, 4, false, false};
  else if (was == "spiel-4-doppelt")
    werte.optionen = {12, 4, false, true};
  else if (was == "spiel-6-ohne")
    werte.optionen = {15, 6, false, false};
  kf::einstellungen::schreibe(werte);

  Tfrm_main fenster(std::make_unique<Spieler>());
  fenster.setAttribute(Qt::WA_DeleteOnClose, false);
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster))
    return 1;
  if (was.starts_with("spiel-") || was == "auswertung") {
    if (!spieleMitTipps(fenster)) {
      std::fprintf(stderr, "Das Spiel endete nicht.\n");
      return 1;
    }
  }
  if (was == "auswertung") {
    fenster.setzeAuswertungsprogramm(QStringLiteral(KNOBELFUX_PROGRAMM));
    oeffneUndSchliesse(fenster, "act_statistik", "werte");
    oeffneUndSchliesse(fenster, "act_rueckblick", "gezeigt");
  }
  QTest::qWait(500);
  if (qEnvironmentVariableIsSet("KNOBELFUX_SPEICHER_KARTE"))
    zeigeKarte();
  std::printf("%ld\n", residentKiB());
  // KNOBELFUX_SPEICHER_ABBRUCH set: the process ends here, so that heaptrack lists
  // everything alive at this moment as never freed.
  if (qEnvironmentVariableIsSet("KNOBELFUX_SPEICHER_ABBRUCH")) {
    std::fflush(stdout);
    _exit(0);
  }
  return 0;
}

long miss(const QString& programm, const QStringList& argumente)
{
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(programm, argumente);
  if (!p.waitForFinished(120000) || p.exitCode() != 0)
    return 0;
  return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLong();
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc > 1)
    return moment(argv[1], argc, argv);

  QCoreApplication app(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const long boden = miss(QStringLiteral(KNOBELFUX_BODEN), {});
  if (boden <= 0) {
    std::fprintf(stderr, "Der Boden ließ sich nicht messen.\n");
    return 1;
  }
  std::printf("| Moment | MB resident | Verhältnis zum Boden (%.1f MB) |\n|---|---|---|\n", static_cast<double>(boden) / 1024.0);
  const std::pair<const char*, const char*> momente[] = {
      {"start-ohne", "Start, Hilfen aus"},
      {"start-mit", "Start, Hilfen an"},
      {"spiel-6-doppelt", "ein ganzes Spiel, 6 Ziffern mit Doppelten, Hilfen an"},
      {"spiel-6-ohne", "ein ganzes Spiel, 6 Ziffern ohne Doppelte, Hilfen an"},
      {"spiel-4-doppelt", "ein ganzes Spiel, 4 Ziffern mit Doppelten, Hilfen an"},
      {"spiel-4-ohne", "ein ganzes Spiel, 4 Ziffern ohne Doppelte, Hilfen an"},
      {"auswertung", "ein Spiel, dann Statistik und Rückblick geöffnet und geschlossen"},
  };
  bool gut = true;
  for (const auto& [name, text] : momente) {
    const long kib = miss(QCoreApplication::applicationFilePath(), {QString::fromLatin1(name)});
    const double verhaeltnis = static_cast<double>(kib) / static_cast<double>(boden);
    const bool passt = kib > 0 && verhaeltnis <= kHoechstens;
    gut = gut && passt;
    std::printf("| %s | %.1f | %.2f%s |\n", text, static_cast<double>(kib) / 1024.0, verhaeltnis, passt ? "" : " – zu viel");
    std::fflush(stdout);
  }
  return gut ? 0 : 1;
}
