// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// bench_statistik.cpp: the statistics' speed goals – recording a game (≤ 5 ms), opening the
// Statistik window over 100 000 recorded games (the window's own thread held ≤ 50 ms, the
// figures read on another, ≤ 150 ms the aim), and the review of a 15-row six-digit game
// (≤ 300 ms; the solver's counts come in the background after it).
#include "auswertungsprozess.h"
#include "rueckblick.h"
#include "statistik.h"
#include "statistik_dlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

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
    for (auto& d : z.tipp)
      d = ziffer(zufall);
    kf::test(z.bewertung.gut, z.bewertung.richtig, e.geheim, z.tipp, 6);
    e.zeilen.push_back(z);
  }
  return e;
}

void BM_EinSpielAufzeichnen(benchmark::State& state)
{
  QTemporaryDir ordner;
  Speicher speicher(ordner.filePath("statistik.sqlite"));
  std::mt19937 zufall(7);
  const Eintrag e = fuenfzehnZeilen(zufall);
  speicher.zeichneAuf(e);  // the file and its layout are made once, at the first game
  for (auto _ : state)
    speicher.zeichneAuf(e);
}
BENCHMARK(BM_EinSpielAufzeichnen)->Unit(benchmark::kMillisecond);

// A database of 100 000 games over all eight setups, made once.
const QString& grosseStatistik()
{
  static QTemporaryDir ordner;
  static const QString datei = [] {
    const QString pfad = ordner.filePath("gross.sqlite");
    {
      Speicher speicher(pfad);
      std::mt19937 zufall(11);
      speicher.zeichneAuf(fuenfzehnZeilen(zufall));
    }
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuellen"));
      db.setDatabaseName(pfad);
      db.open();
      QSqlQuery q(db);
      q.exec(QStringLiteral("BEGIN"));
      q.prepare(QStringLiteral("INSERT INTO spiel (ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen,"
                               " tipps, mit_hilfe, geheim, verlauf) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"));
      std::mt19937 zufall(13);
      const auto arten = Tdlg_statistik::vergleichsgruppen();
      const QString verlauf = QStringLiteral("123456-21;").repeated(7);
      for (int i = 0; i < 100000; ++i) {
        const kf::Optionen& art = arten[zufall() % arten.size()];
        const int ergebnis = static_cast<int>(zufall() % 10 < 7 ? 2 : zufall() % 2);
        const bool hilfe = zufall() % 4 == 0;
        for (const QVariant& wert : {QVariant(1700000000 + i * 60), QVariant(art.ziffern), QVariant(art.spiele),
                                     QVariant(int(art.doppelt)), QVariant(ergebnis), QVariant(int(3 + zufall() % 10)),
                                     QVariant(int(30 + zufall() % 900)), QVariant(int(hilfe)), QVariant(0),
                                     QVariant(int(hilfe)), QVariant(QStringLiteral("123456")), QVariant(verlauf)})
          q.addBindValue(wert);
        q.exec();
      }
      q.exec(QStringLiteral("COMMIT"));
      q.finish();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuellen"));
    return pfad;
  }();
  return datei;
}

struct Stumm : Fensterrueckfrage {
  bool jaNein(const QString&) override { return false; }
  Antwort jaNeinAbbrechen(const QString&) override { return Antwort::abbrechen; }
  QString oeffnenDatei(const QString&) override { return {}; }
  QString speichernDatei(const QString&) override { return {}; }
  int modal(QDialog&) override { return 0; }
  void fehler(const QString&) override {}
  void information(const QString&) override {}
};

// The window as the command makes it, until the figures of the setup, its chart and the
// last games are on show.
void BM_StatistikfensterMit100000Spielen(benchmark::State& state)
{
  const QString& datei = grosseStatistik();
  Stumm frage;
  for (auto _ : state) {
    Speicher speicher(datei);  // opened afresh, as the first use in a run would
    Tdlg_statistik dlg(speicher, frage, {15, 6, false, true});
    dlg.warteAufWerte();
    benchmark::DoNotOptimize(dlg.letzte().size());
  }
}
BENCHMARK(BM_StatistikfensterMit100000Spielen)->Unit(benchmark::kMillisecond);

// What of that the window's own thread spends – the time the program does not answer: the
// window built and the reading started.
void BM_StatistikfensterHaeltAuf(benchmark::State& state)
{
  const QString& datei = grosseStatistik();
  Stumm frage;
  Speicher speicher(datei);
  for (auto _ : state) {
    auto dlg = std::make_unique<Tdlg_statistik>(speicher, frage, kf::Optionen{15, 6, false, true});
    state.PauseTiming();
    dlg->warteAufWerte();
    dlg.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StatistikfensterHaeltAuf)->Unit(benchmark::kMillisecond);

// As the program shows it: in a process of its own (the program started again), from the
// start of that process until its window is painted (the time) and until the figures are on
// show there (the counter "werte_ms").
void BM_StatistikImEigenenProzessMit100000Spielen(benchmark::State& state)
{
  Auswertungsauftrag auftrag;
  auftrag.datei = grosseStatistik();
  auftrag.optionen = {15, 6, false, true};
  double werteMs = 0;
  for (auto _ : state) {
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    uhr.start();
    prozess.start(QStringLiteral(KNOBELFUX_PROGRAMM), {QStringLiteral("--auswertung")});
    prozess.write(auftrag.alsText());
    prozess.closeWriteChannel();
    QByteArray gelesen;
    double gezeigt = 0;
    while (!gelesen.contains("werte\n") && prozess.waitForReadyRead(10000)) {
      gelesen += prozess.readAllStandardOutput();
      if (gezeigt == 0 && gelesen.contains("gezeigt\n"))
        gezeigt = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    }
    werteMs += static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    state.SetIterationTime(gezeigt);
    if (!gelesen.contains("werte\n"))
      state.SkipWithError("Die Statistik zeigt keine Werte.");
    prozess.terminate();
    prozess.waitForFinished(5000);
  }
  state.counters["werte_ms"] = benchmark::Counter(werteMs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StatistikImEigenenProzessMit100000Spielen)->UseManualTime()->Unit(benchmark::kMillisecond);

// Only the figures, in SQL.
void BM_WerteEinerSpielartMit100000Spielen(benchmark::State& state)
{
  Speicher speicher(grosseStatistik());
  for (auto _ : state) {
    const Uebersicht u = speicher.werte({15, 6, false, true});
    benchmark::DoNotOptimize(u.ohneHilfe.spiele);
  }
}
BENCHMARK(BM_WerteEinerSpielartMit100000Spielen)->Unit(benchmark::kMillisecond);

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
