// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// speicher.cpp: the real program's memory at the moments a player meets, as the system pays
// it – resident (RSS), proportional (PSS) and unique (USS) memory summed over every process of
// the program – each beside the floor, a bare Qt main window with a menu bar and a status bar
// (knobelfux_boden) measured in the same run. Every moment runs in a process of its own: the
// start with the hints off and on, a whole game played by Tipps in each of the four setups,
// the Statistik open over 100 000 games, and a game after which the Statistik, the Rückblick
// and the help were opened and closed. Fails when a moment's PSS is above 1.30 times the
// floor's (1.60 while the Statistik is open).
//
//   knobelfux_speicher              the table
//   knobelfux_speicher <moment>     one moment; prints "rss pss uss" in KiB
#include "MainQuaz.h"
#include "anwendung.h"
#include "einstellungen.h"
#include "grosse_statistik.h"
#include "module.h"
#include "partie.h"
#include "prozessspeicher.h"
#include "statistik_dlg.h"
#include "tippen.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double kHoechstens = 1.30;
constexpr double kHoechstensMitStatistik = 1.60;

class Spieler : public Fensterrueckfrage {
public:
  bool jaNein(const QString&) override { return true; }
  Antwort jaNeinAbbrechen(const QString&) override { return Antwort::nein; }
  QString oeffnenDatei(const QString&) override { return {}; }
  QString speichernDatei(const QString&) override { return {}; }
  int modal(QDialog& dialog) override
  {
    if (beimDialog)
      QTimer::singleShot(0, &dialog, [this, &dialog] { beimDialog(dialog); });
    return dialog.exec();
  }
  void fehler(const QString& meldung) override { std::fprintf(stderr, "Fehler: %s\n", qUtf8Printable(meldung)); }
  void information(const QString&) override {}
  std::function<void(QDialog&)> beimDialog;
};

void taste(QWidget& fenster, Qt::Key k, Qt::KeyboardModifiers mod = Qt::ControlModifier)
{
  fenster.activateWindow();
  if (!QTest::qWaitForWindowActive(&fenster))
    std::fprintf(stderr, "Das Hauptfenster wird nicht aktiv.\n");
  QTest::keyClick(&fenster, k, mod);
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

// Opens a window by its command and closes it again once it is drawn (the Statistik with
// its figures); `offen` runs while it is open.
void oeffneUndSchliesse(Tfrm_main& fenster, Spieler& spieler, const char* befehl, const std::function<void()>& offen = {})
{
  bool gesehen = false;
  spieler.beimDialog = [&](QDialog& dlg) {
    if (!QTest::qWaitForWindowExposed(&dlg))
      return;
    if (auto* statistik = qobject_cast<Tdlg_statistik*>(&dlg))
      statistik->warteAufWerte();
    QTest::qWait(300);  // drawn
    gesehen = true;
    if (offen)
      offen();
    dlg.reject();
  };
  if (auto* aktion = fenster.findChild<QAction*>(QLatin1String(befehl)))
    aktion->trigger();
  const bool rechtzeitig = QTest::qWaitFor([&] { return gesehen; }, 10000);
  spieler.beimDialog = {};
  if (!rechtzeitig)
    std::fprintf(stderr, "%s hat nichts gezeigt.\n", befehl);
}

void drucke(const Prozessspeicher& s)
{
  std::printf("%ld %ld %ld\n", s.rss, s.pss, s.uss);
  std::fflush(stdout);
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
  modul::setzeOrdner(QStringLiteral(KNOBELFUX_MODULE));  // loaded as the program loads it
  qputenv("KNOBELFUX_HILFE_ORDNER", KNOBELFUX_MODULE);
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
  // The Statistik over 100 000 games: the store made by the table's run, copied in.
  if (const QString gross = qEnvironmentVariable("KNOBELFUX_SPEICHER_STATISTIK"); was == "statistik-offen" && !gross.isEmpty()) {
    const QString ziel = kf::statistik::Speicher::standardDatei();
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile::copy(gross, ziel);
  }

  auto spieler = std::make_unique<Spieler>();
  Spieler& frage = *spieler;
  Tfrm_main fenster(std::move(spieler));
  fenster.setAttribute(Qt::WA_DeleteOnClose, false);
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster))
    return 1;
  if (was.starts_with("spiel-") || was == "nach-allem") {
    if (!spieleMitTipps(fenster)) {
      std::fprintf(stderr, "Das Spiel endete nicht.\n");
      return 1;
    }
  }
  Prozessspeicher gemessen;
  bool gemessenOffen = false;
  if (was == "statistik-offen") {
    oeffneUndSchliesse(fenster, frage, "act_statistik", [&] {
      gemessen = prozessbaumSpeicher();
      gemessenOffen = true;
      if (qEnvironmentVariableIsSet("KNOBELFUX_SPEICHER_KARTE"))
        zeigeKarte();
    });
  }
  if (was == "nach-allem") {
    oeffneUndSchliesse(fenster, frage, "act_statistik");
    oeffneUndSchliesse(fenster, frage, "act_rueckblick");
    if (auto* hilfe = fenster.findChild<QAction*>(QStringLiteral("act_help")))
      hilfe->trigger();
    QTest::qWait(300);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &fenster && w->isVisible() && w->windowTitle() == QLatin1String("Programm Knobelfux"))
        w->close();
  }
  if (!gemessenOffen) {
    QTest::qWait(500);
    if (qEnvironmentVariableIsSet("KNOBELFUX_SPEICHER_KARTE"))
      zeigeKarte();
    gemessen = prozessbaumSpeicher();
  }
  drucke(gemessen);
  // KNOBELFUX_SPEICHER_ABBRUCH set: the process ends here, so that heaptrack lists
  // everything alive at this moment as never freed.
  if (qEnvironmentVariableIsSet("KNOBELFUX_SPEICHER_ABBRUCH"))
    _exit(0);
  return 0;
}

Prozessspeicher miss(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung)
{
  QProcess p;
  p.setProcessEnvironment(umgebung);
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(programm, argumente);
  if (!p.waitForFinished(300000) || p.exitCode() != 0)
    return {};
  const QList<QByteArray> werte = p.readAllStandardOutput().simplified().split(' ');
  return {werte.value(0).toLong(), werte.value(1).toLong(), werte.value(2).toLong()};
}

QString mb(long kib)
{
  return QString::number(static_cast<double>(kib) / 1024.0, 'f', 1);
}

}  // namespace

int main(int argc, char** argv)
{
  // The store of 100 000 games, made by a process of its own: this one maps no library the
  // moments measure, so that it shares none of their pages.
  if (argc > 2 && std::string(argv[1]) == "anlegen") {
    QCoreApplication app(argc, argv);
    grosseStatistik(QString::fromLocal8Bit(argv[2]), 100000);
    return 0;
  }
  if (argc > 1)
    return moment(argv[1], argc, argv);

  QCoreApplication app(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir ordner;
  std::fprintf(stderr, "Eine Statistik mit 100 000 Spielen wird angelegt …\n");
  const QString gross = ordner.filePath(QStringLiteral("gross.sqlite"));
  if (QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("anlegen"), gross}) != 0)
    return 1;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("KNOBELFUX_SPEICHER_STATISTIK"), gross);

  const Prozessspeicher boden = miss(QStringLiteral(KNOBELFUX_BODEN), {}, umgebung);
  if (boden.pss <= 0) {
    std::fprintf(stderr, "Der Boden ließ sich nicht messen.\n");
    return 1;
  }
  std::printf("| Moment | RSS MB | PSS MB | USS MB | PSS : Boden | Ziel |\n|---|---|---|---|---|---|\n");
  std::printf("| Boden: ein leeres Qt-Hauptfenster | %s | %s | %s | 1.00 | |\n", qPrintable(mb(boden.rss)),
              qPrintable(mb(boden.pss)), qPrintable(mb(boden.uss)));
  const std::pair<const char*, const char*> momente[] = {
      {"start-ohne", "Start, Hilfen aus"},
      {"start-mit", "Start, Hilfen an"},
      {"spiel-6-doppelt", "ein ganzes Spiel, 6 Ziffern mit Doppelten, Hilfen an"},
      {"spiel-6-ohne", "ein ganzes Spiel, 6 Ziffern ohne Doppelte, Hilfen an"},
      {"spiel-4-doppelt", "ein ganzes Spiel, 4 Ziffern mit Doppelten, Hilfen an"},
      {"spiel-4-ohne", "ein ganzes Spiel, 4 Ziffern ohne Doppelte, Hilfen an"},
      {"statistik-offen", "die Statistik offen, 100 000 Spiele"},
      {"nach-allem", "ein Spiel, dann Statistik, Rückblick und Hilfe geöffnet und geschlossen"},
  };
  bool gut = true;
  for (const auto& [name, text] : momente) {
    const Prozessspeicher s = miss(QCoreApplication::applicationFilePath(), {QString::fromLatin1(name)}, umgebung);
    const double verhaeltnis = static_cast<double>(s.pss) / static_cast<double>(boden.pss);
    const double ziel = std::string(name) == "statistik-offen" ? kHoechstensMitStatistik : kHoechstens;
    const bool passt = s.pss > 0 && verhaeltnis <= ziel;
    gut = gut && passt;
    std::printf("| %s | %s | %s | %s | %.2f%s | ≤ %.2f |\n", text, qPrintable(mb(s.rss)), qPrintable(mb(s.pss)),
                qPrintable(mb(s.uss)), verhaeltnis, passt ? "" : " – zu viel", ziel);
    std::fflush(stdout);
  }
  return gut ? 0 : 1;
}
