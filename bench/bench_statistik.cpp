// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// bench_statistik.cpp: the statistics' speed goals – recording a game (≤ 5 ms); the Statistik
// over 1 000 and over 1 000 000 games: its window on the screen (≤ 100 ms after the command),
// its figures on show (≤ 150 ms, the two within 2× of each other) and the longest time the
// window's thread was held meanwhile (≤ 50 ms); the Rückblick's window over 100 000 games
// (≤ 150 ms); waiting games taken in at the start without holding the window; the review
// of a 15-row six-digit game (≤ 300 ms; the solver's counts come in the background after it).
#include "aufzeichnung.h"
#include "dateien.h"
#include "auswertungsbefehle.h"
#include "grosse_statistik.h"
#include "rueckblick.h"
#include "rueckfrage.h"
#include "statistik.h"
#include "statistik_dlg.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

namespace {

using namespace kf::statistik;

// A lost six-digit game of 15 rows, as the recorder hands it over.
Eintrag fuenfzehnZeilen(std::mt19937& zufall)
{
  Eintrag e;
  e.optionen = {15, 6, false, true};
  e.ergebnis = Ergebnis::verloren;
  e.sekunden = 400;
  std::uniform_int_distribution<std::uint32_t> ziffer(0, 9);
  for (auto& d : e.geheim)
    d = ziffer(zufall);
  for (int r = 0; r < 15; ++r) {
    kf::Rateversuch z;
    for (auto& d : z.ziffern)
      d = ziffer(zufall);
    kf::test(z.bewertung.gut, z.bewertung.richtig, e.geheim, z.ziffern, 6);
    e.zeilen.push_back(z);
  }
  return e;
}

void BM_EinSpielAufzeichnen(benchmark::State& state)
{
  QTemporaryDir ordner;
  Speicher speicher(ordner.filePath("statistik.sqlite"));
  std::mt19937 zufall(7);
  Eintrag e = fuenfzehnZeilen(zufall);
  speicher.zeichneAuf(e);  // the file and its layout are made once, at the first game
  for (auto _ : state) {
    e.kennung = neueKennung();
    speicher.zeichneAuf(e);
  }
}
BENCHMARK(BM_EinSpielAufzeichnen)->Unit(benchmark::kMillisecond);

// Stores of 1 000, 100 000 and 1 000 000 games, each made once per run.
const QString& statistikMit(int anzahl)
{
  static QTemporaryDir ordner;
  static std::map<int, QString> dateien;
  auto it = dateien.find(anzahl);
  if (it == dateien.end())
    it = dateien.emplace(anzahl, grosseStatistik(ordner.filePath(QStringLiteral("statistik-%1.sqlite").arg(anzahl)), anzahl))
             .first;
  return it->second;
}

struct Stumm : Fensterrueckfrage {
  bool jaNein(const QString&) override { return false; }
  Antwort jaNeinAbbrechen(const QString&) override { return Antwort::abbrechen; }
  QString oeffnenDatei(const QString&) override { return {}; }
  QString speichernDatei(const QString&) override { return {}; }
  int modal(QDialog& dialog) override
  {
    if (beimDialog)
      QTimer::singleShot(0, &dialog, [this, &dialog] { beimDialog(dialog); });
    return dialog.exec();
  }
  void fehler(const QString&) override {}
  void information(const QString&) override {}
  std::function<void(QDialog&)> beimDialog;
};

// The longest the window's thread was held: a timer that should fire every millisecond,
// and the largest gap between two of its turns.
class Herzschlag : public QObject {
public:
  Herzschlag()
  {
    uhr_.start();
    takt_.setInterval(1);
    QObject::connect(&takt_, &QTimer::timeout, this, [this] {
      const qint64 jetzt = uhr_.nsecsElapsed();
      laengste_ = std::max(laengste_, jetzt - letzter_);
      letzter_ = jetzt;
    });
    takt_.start();
  }
  double laengsteMs()
  {
    const qint64 jetzt = uhr_.nsecsElapsed();
    return static_cast<double>(std::max(laengste_, jetzt - letzter_)) / 1e6;
  }

private:
  QTimer takt_;
  QElapsedTimer uhr_;
  qint64 letzter_ = 0;
  qint64 laengste_ = 0;
};

// Waits as the player does: the window's thread runs its event loop meanwhile (a QTest
// wait would sleep between looks and hold the thread itself).
template <class Bedingung>
bool warteMitSchleife(Bedingung fertig, int millisekunden)
{
  QEventLoop schleife;
  QTimer blick;
  QObject::connect(&blick, &QTimer::timeout, &schleife, [&] {
    if (fertig())
      schleife.quit();
  });
  blick.start(1);
  QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
  if (!fertig())
    schleife.exec();
  return fertig();
}

// The Statistik as the command opens it over a store of state.range(0) games, as the first
// reading of a run does (a store of its own, opened afresh): the time until its figures are
// on show; the counters "fenster_ms" (its window on the screen) and "gehalten_ms" (the
// window's thread held longest, figures included).
void BM_Statistik(benchmark::State& state)
{
  const QString& datei = statistikMit(static_cast<int>(state.range(0)));
  QMainWindow haupt;
  haupt.show();
  if (!QTest::qWaitForWindowExposed(&haupt))
    return state.SkipWithError("Das Hauptfenster erscheint nicht.");
  double fensterMs = 0, gehaltenMs = 0;
  for (auto _ : state) {
    Stumm frage;
    auto* partie = new Partie(frage, &haupt);
    auto* aufzeichnung = new Aufzeichnung(*partie, frage, datei);
    Auswertungsbefehle befehle(*partie, *aufzeichnung, frage, &haupt);
    double gezeigt = 0, werte = 0;
    QElapsedTimer uhr;
    auto herz = std::make_unique<Herzschlag>();
    frage.beimDialog = [&](QDialog& dlg) {
      if (!QTest::qWaitForWindowExposed(&dlg))
        state.SkipWithError("Das Fenster erscheint nicht.");
      gezeigt = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
      warteMitSchleife([&] { return !static_cast<Tdlg_statistik&>(dlg).liest(); }, 60000);
      werte = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
      QTest::qWait(20);  // the figures drawn
      gehaltenMs += herz->laengsteMs();
      dlg.reject();
    };
    uhr.start();
    befehle.act_statistik->trigger();
    fensterMs += gezeigt;
    state.SetIterationTime(werte / 1000.0);
    delete aufzeichnung;
    delete partie;
  }
  state.counters["fenster_ms"] = benchmark::Counter(fensterMs / static_cast<double>(state.iterations()));
  state.counters["gehalten_ms"] = benchmark::Counter(gehaltenMs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Statistik)->Arg(1000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The Rückblick of the newest finished game of an earlier run, from the command to its
// window on the screen, over 100 000 games; "gehalten_ms" as above.
void BM_Rueckblick(benchmark::State& state)
{
  const QString& datei = statistikMit(100000);
  QMainWindow haupt;
  haupt.show();
  if (!QTest::qWaitForWindowExposed(&haupt))
    return state.SkipWithError("Das Hauptfenster erscheint nicht.");
  double gehaltenMs = 0;
  for (auto _ : state) {
    Stumm frage;
    auto* partie = new Partie(frage, &haupt);
    auto* aufzeichnung = new Aufzeichnung(*partie, frage, datei);
    Auswertungsbefehle befehle(*partie, *aufzeichnung, frage, &haupt);
    double gezeigt = 0;
    QElapsedTimer uhr;
    auto herz = std::make_unique<Herzschlag>();
    frage.beimDialog = [&](QDialog& dlg) {
      if (!QTest::qWaitForWindowExposed(&dlg))
        state.SkipWithError("Das Fenster erscheint nicht.");
      gezeigt = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
      gehaltenMs += herz->laengsteMs();
      dlg.reject();
    };
    uhr.start();
    befehle.act_rueckblick->trigger();
    warteMitSchleife([&] { return gezeigt > 0; }, 60000);
    state.SetIterationTime(gezeigt / 1000.0);
    delete aufzeichnung;
    delete partie;
  }
  state.counters["gehalten_ms"] = benchmark::Counter(gehaltenMs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Rueckblick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Games that waited when the last run ended – state.range(0) of them – taken in at the
// start: how long until the store has them all, and "gehalten_ms", the longest the window's
// thread was held meanwhile.
void BM_WartendeSpieleBeimStart(benchmark::State& state)
{
  double gehaltenMs = 0;
  std::mt19937 zufall(19);
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("statistik.sqlite"));
    {
      std::vector<Eintrag> spiele;
      for (int i = 0; i < state.range(0); ++i) {
        Eintrag e = fuenfzehnZeilen(zufall);
        e.ende = QDateTime::currentDateTime().addSecs(i);
        e.kennung = neueKennung();
        spiele.push_back(std::move(e));
      }
      kf::datei::schreibeGanz(datei + QStringLiteral(".warteliste"), Warteliste::alsText(spiele));
    }
    state.ResumeTiming();
    Stumm frage;
    Partie partie(frage);
    auto herz = std::make_unique<Herzschlag>();
    {
      Aufzeichnung aufzeichnung(partie, frage, datei);
      warteMitSchleife([&] { return !QFile::exists(datei + QStringLiteral(".warteliste")); }, 600000);
    }
    gehaltenMs += herz->laengsteMs();
  }
  state.counters["gehalten_ms"] = benchmark::Counter(gehaltenMs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WartendeSpieleBeimStart)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The review of a 15-row six-digit game with repeats: what the window shows at once.
void BM_RueckblickFuenfzehnZeilenSechsZiffern(benchmark::State& state)
{
  std::mt19937 zufall(17);
  const Eintrag e = fuenfzehnZeilen(zufall);
  kf::Vorrat::von({6, true});  // built once per run, while the splash shows
  for (auto _ : state) {
    const kf::Rueckblick r = kf::werteAus({6, true}, e.geheim, e.zeilen);
    benchmark::DoNotOptimize(r.zeilen.back().danach);
  }
}
BENCHMARK(BM_RueckblickFuenfzehnZeilenSechsZiffern)->Unit(benchmark::kMillisecond);

// For comparison, the background part: the solver from the first row of that game on.
void BM_LoeserAbDemStartSechsZiffern(benchmark::State& state)
{
  std::mt19937 zufall(17);
  const Eintrag e = fuenfzehnZeilen(zufall);
  for (auto _ : state)
    benchmark::DoNotOptimize(kf::loeserZuegeAb({6, true}, e.geheim, e.zeilen, 0));
}
BENCHMARK(BM_LoeserAbDemStartSechsZiffern)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
