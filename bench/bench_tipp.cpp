// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// bench_tipp.cpp: the Tipp as the player meets it in the real window – from Ctrl+T to the
// guess dialog holding the suggestion – in a fresh window after a first guess of the
// player's own, six digits with repeats. The secret is chosen (a game by its number) so that
// the first two land on the positions of knobelfux_bench's search alone: 000000 with nothing
// right (BM_SuggestAfterAPoorFirstGuess) and the search's own first guess with the score
// that leaves the most secrets (BM_SuggestHardest). The goals: 1.5 times that, and 250 ms at
// most everywhere.
#include "MainQuaz.h"
#include "anwendung.h"
#include "einstellungen.h"
#include "loeser.h"
#include "spielnummer.h"
#include "stellungen.h"
#include "tippen.h"

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class Spieler : public Fensterrueckfrage {
public:
  bool jaNein(const QString&) override { return true; }
  Antwort jaNeinAbbrechen(const QString&) override { return Antwort::nein; }
  QString oeffnenDatei(const QString&) override { return {}; }
  QString speichernDatei(const QString&) override { return {}; }
  int modal(QDialog& dialog) override
  {
    if (beimZeigen)
      QTimer::singleShot(0, beimZeigen);
    return dialog.exec();
  }
  void fehler(const QString&) override {}
  void information(const QString&) override {}
  std::function<void()> beimZeigen;
};

void taste(QWidget& fenster, Qt::Key k)
{
  fenster.activateWindow();
  (void)QTest::qWaitForWindowActive(&fenster);
  QTest::keyClick(&fenster, k, Qt::ControlModifier);
}

// A secret that the search's own first guess scores as the largest part of the secrets.
kf::Ziffern imGroesstenTeil()
{
  const kf::Vorrat& vorrat = kf::Vorrat::von({6, true});
  const kf::Rateversuch stand = schwersterStand().front();
  const kf::Packcode erster = kf::packe(stand.ziffern, 6);
  for (std::size_t i = 0;; ++i)
    if (kf::bewerte(erster, vorrat.code(i)) == stand.bewertung)
      return vorrat.ziffern(i);
}

// A fresh window playing the game of this secret, the player's own first guess typed in,
// then Ctrl+T timed until the guess dialog shows the suggestion.
void tippNach(benchmark::State& state, const char* ersterZug, const kf::Ziffern& geheim)
{
  const auto nummer = kf::liesSpielnummer(kf::spielnummer(6, true, 15, geheim).value_or(std::string())).spiel;
  for (auto _ : state) {
    auto* spieler = new Spieler;
    auto fenster = std::make_unique<Tfrm_main>(std::unique_ptr<Fensterrueckfrage>(spieler));
    fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    fenster->show();
    (void)QTest::qWaitForWindowExposed(fenster.get());
    if (!nummer || !fenster->partie().spielNachNummer(*nummer, false)) {
      state.SkipWithError("Das Spiel dieser Geheimzahl lässt sich nicht aufstellen.");
      return;
    }
    QTimer::singleShot(0, [z = QByteArray(ersterZug)] { tippe(z); });
    taste(*fenster, Qt::Key_A);
    QElapsedTimer uhr;
    double sekunden = 0;
    spieler->beimZeigen = [&] {
      sekunden = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
      QApplication::activeModalWidget()->close();
    };
    // The window has the keyboard before the clock starts: waiting for the window system
    // is not the Tipp's time.
    fenster->activateWindow();
    (void)QTest::qWaitForWindowActive(fenster.get());
    uhr.start();
    QTest::keyClick(fenster.get(), Qt::Key_T, Qt::ControlModifier);
    (void)QTest::qWaitFor([&] { return sekunden > 0; }, 10000);
    state.SetIterationTime(sekunden);
  }
}

void BM_TippNach000000(benchmark::State& state) { tippNach(state, "000000", {1, 2, 3, 4, 5, 6}); }
BENCHMARK(BM_TippNach000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TippNach001234(benchmark::State& state)
{
  static const kf::Ziffern geheim = imGroesstenTeil();
  const kf::Ziffern erster = kf::Vorrat::von({6, true}).ersterTipp();
  std::string zug;
  for (int i = 0; i < 6; ++i)
    zug += static_cast<char>('0' + erster[static_cast<std::size_t>(i)]);
  tippNach(state, zug.c_str(), geheim);
}
BENCHMARK(BM_TippNach001234)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TippNach123456(benchmark::State& state) { tippNach(state, "123456", {0, 0, 7, 8, 9, 1}); }
BENCHMARK(BM_TippNach123456)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir ordner;
  qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("daten")).toUtf8());
  KfAnwendung app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Knobelfux"));
  QApplication::setOrganizationName(QStringLiteral("Pragwerk"));
  auto werte = kf::einstellungen::vorgaben();
  werte.optionen = {15, 6, false, true};
  kf::einstellungen::schreibe(werte);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
