// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// A program stopped at any moment between a game's end and the going of its recovery copy:
// the next start never offers the game as interrupted and records it exactly once. And the
// question about an interrupted game keeps the copy until the player has decided.
#include "aufzeichnung.h"
#include "partie.h"
#include "sicherung.h"
#include "wiederaufnahme.h"
#include "../gemeinsam/aufstellung.h"
#include "../gemeinsam/skript.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using SkriptRueckfrage = Skript<Rueckfrage>;
using kf::statistik::Ergebnis;

// Copies a folder with everything in it: what a stopped program leaves on the disk. Its
// lock files name a process that is gone then: they are left out, which is the same.
void kopiereOrdner(const QString& von, const QString& nach)
{
  QDir().mkpath(nach);
  QDirIterator it(von, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString datei = it.next();
    if (datei.endsWith(QLatin1String(".lock")))
      continue;
    const QString ziel = nach + datei.mid(von.size());
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile::copy(datei, ziel);
  }
}

// One run of the program on the data folder `ordner`: the game, its recovery copy and its
// statistics, as the main window puts them together.
struct Lauf {
  explicit Lauf(const QString& daten)
      : ordner(daten), sicherung(partie, daten + QStringLiteral("/sicherung")),
        aufzeichnung(partie, frage, daten + QStringLiteral("/statistik.sqlite"))
  {
    aufzeichnung.setzeSicherung(&sicherung);
    partie.uebernimmEinstellungen({}, false);
    partie.start();
  }
  // Stops here as a kill would: what is on the disk now goes to `nach`.
  void halteAn(const QString& nach)
  {
    sicherung.warte(5000);
    kopiereOrdner(ordner, nach);
  }
  QStringList kopien() const
  {
    return QDir(ordner + QStringLiteral("/sicherung")).entryList({QStringLiteral("spiel-*.kfw")}, QDir::Files);
  }
  Wiederaufnahme start() { return bieteWiederAn(partie, sicherung, aufzeichnung, frage, [this] { return endet; }); }
  std::vector<kf::statistik::Eintrag> alle() { return aufzeichnung.speicher().letzte(100); }
  void spieleZweiZeilen()
  {
    stelleAuf(partie, [](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
    partie.rate({0, 0, 0, 0, 0, 0});
    partie.rate({6, 5, 4, 3, 2, 1});
  }

  QString ordner;
  SkriptRueckfrage frage;
  Partie partie{frage};
  Sicherung sicherung;
  Aufzeichnung aufzeichnung;
  bool endet = false;
};

class Wiederaufnahmetest : public testing::Test {
protected:
  QString ordner(const char* name) const { return basis.filePath(QLatin1String(name)); }
  QTemporaryDir basis;
};

// Every moment a game's end passes through on its way from the board into the statistics,
// and the moments of "Nein" to an interrupted game: stopped there, the next start asks
// nothing, records the game once, as it ended, and leaves no copy behind.
TEST_F(Wiederaufnahmetest, AStopAtAnyMomentOfAGamesEndRecordsItOnceAndNeverOffersIt)
{
  const QString danach = ordner("danach");
  struct Haltepunkt {
    const char* was;
    Ergebnis ergebnis;
    std::function<void(Lauf&, const QString& nach)> spiele;
  };
  const auto gewinne = [](Lauf& l) {
    l.spieleZweiZeilen();
    l.partie.rate({1, 2, 3, 4, 5, 6});
  };
  const Haltepunkt punkte[] = {
      {"the winning row played, its end not yet marked or recorded", Ergebnis::gewonnen,
       [&](Lauf& l, const QString& nach) {
         // The row is reported before the game's end.
         QObject::connect(&l.partie, &Partie::zeileGespielt, [&l, nach](int, const kf::Rateversuch& v) {
           if (v.bewertung.richtig == 6)
             l.halteAn(nach);
         });
         gewinne(l);
       }},
      {"the copy marked as won, the game not yet recorded", Ergebnis::gewonnen,
       [&](Lauf& l, const QString& nach) {
         // The board as the winning row leaves it, and the copy marked: what the recorder
         // does first, then the stop.
         l.spieleZweiZeilen();
         stelleAuf(l.partie, [](kf::Spiel& s) {
           for (int c = 0; c < 6; ++c)
             s.zelle(2, c) = std::to_string(c + 1);
           s.zelle(2, kf::kSpalteGut) = "0";
           s.zelle(2, kf::kSpalteRichtig) = "6";
           s.zeile = 3;
         });
         l.sicherung.markiereEnde(kf::sicherung::Schluss::gewonnen);
         l.halteAn(nach);
       }},
      {"recorded, the end message open", Ergebnis::gewonnen,
       [&](Lauf& l, const QString& nach) {
         l.frage.beiInformation = [&l, nach] { l.halteAn(nach); };
         gewinne(l);
       }},
      {"recorded and taken into the store, the end message open", Ergebnis::gewonnen,
       [&](Lauf& l, const QString& nach) {
         l.frage.beiInformation = [&l, nach] {
           l.aufzeichnung.schreibeAusstehende();
           l.halteAn(nach);
         };
         gewinne(l);
       }},
      {"the last row lost, the end message open", Ergebnis::verloren,
       [&](Lauf& l, const QString& nach) {
         stelleAuf(l.partie, [](kf::Spiel& s) { s.gesucht = {1, 2, 3, 4, 5, 6}; });
         l.frage.beiInformation = [&l, nach] { l.halteAn(nach); };
         for (int r = 0; r < 15; ++r)
           l.partie.rate({0, 0, 0, 0, 0, 0});
       }},
      {"New with rows: recorded as given up, the copy not yet gone", Ergebnis::aufgegeben,
       [&](Lauf& l, const QString& nach) {
         l.spieleZweiZeilen();
         QObject::connect(&l.aufzeichnung, &Aufzeichnung::aufgezeichnet, [&l, nach] { l.halteAn(nach); });
         l.frage.antworten = {Antwort::nein};
         l.partie.neu();
       }},
  };
  int n = 0;
  for (const Haltepunkt& p : punkte) {
    SCOPED_TRACE(p.was);
    const QString vorher = ordner("vorher") + QString::number(n);
    const QString nach = danach + QString::number(n++);
    {
      Lauf erster(vorher);
      p.spiele(erster, nach);
      erster.sicherung.behalte();  // a kill takes nothing away
    }
    Lauf zweiter(nach);
    EXPECT_EQ(zweiter.start(), Wiederaufnahme::aufgezeichnet);
    EXPECT_TRUE(zweiter.frage.fehlerMeldungen.empty()) << zweiter.frage.fehlerMeldungen.front().toStdString();
    EXPECT_TRUE(zweiter.frage.fragen.empty()) << "a game that had ended is never offered";
    const auto alle = zweiter.alle();
    ASSERT_EQ(alle.size(), 1u) << "recorded exactly once";
    EXPECT_EQ(alle[0].ergebnis, p.ergebnis);
    EXPECT_TRUE(zweiter.kopien().isEmpty());
    EXPECT_EQ(zweiter.partie.spiel().zeile, 0u);
  }
}

TEST_F(Wiederaufnahmetest, NoToAnInterruptedGameRecordsItOnceWhereverTheProgramStops)
{
  // A game of two rows left by a killed program.
  {
    Lauf erster(ordner("a"));
    erster.spieleZweiZeilen();
    erster.sicherung.warte(5000);
    erster.sicherung.behalte();
  }
  const struct {
    const char* was;
    std::function<void(Lauf&, const QString&)> halte;
  } punkte[] = {
      {"marked as given up, not yet recorded",
       [](Lauf& l, const QString& nach) {
         // What "Nein" does first, then the stop.
         const auto fund = l.sicherung.findeVerwaiste();
         ASSERT_TRUE(fund && fund->stand);
         l.sicherung.markiereVerwaiste(*fund->stand, kf::sicherung::Schluss::aufgegeben);
         l.halteAn(nach);
         l.sicherung.lasseVerwaiste();
       }},
      {"recorded, the copy not yet gone",
       [](Lauf& l, const QString& nach) {
         QObject::connect(&l.aufzeichnung, &Aufzeichnung::aufgezeichnet, [&l, nach] { l.halteAn(nach); });
         l.frage.antworten = {Antwort::nein};
         EXPECT_EQ(l.start(), Wiederaufnahme::aufgezeichnet);
       }},
  };
  int n = 0;
  for (const auto& p : punkte) {
    SCOPED_TRACE(p.was);
    const QString vorher = ordner("b") + QString::number(n);
    const QString nach = ordner("c") + QString::number(n++);
    kopiereOrdner(ordner("a"), vorher);
    {
      Lauf zweiter(vorher);
      p.halte(zweiter, nach);
    }
    Lauf dritter(nach);
    EXPECT_EQ(dritter.start(), Wiederaufnahme::aufgezeichnet);
    EXPECT_TRUE(dritter.frage.fragen.empty());
    const auto alle = dritter.alle();
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].ergebnis, Ergebnis::aufgegeben);
    EXPECT_EQ(alle[0].zeilen.size(), 2u);
    EXPECT_TRUE(dritter.kopien().isEmpty());
  }
}

// The question keeps the copy until the player has decided: Abbrechen (Escape, the close
// button) and the end of the program while it is open leave it for the next start, which
// asks again.
TEST_F(Wiederaufnahmetest, TheCopyStaysUntilThePlayerHasDecided)
{
  {
    Lauf erster(ordner("a"));
    erster.spieleZweiZeilen();
    erster.sicherung.warte(5000);
    erster.sicherung.behalte();
  }
  {
    Lauf zweiter(ordner("a"));
    zweiter.frage.antworten = {Antwort::abbrechen};
    EXPECT_EQ(zweiter.start(), Wiederaufnahme::spaeter);
    ASSERT_EQ(zweiter.frage.fragen.size(), 1u);
    EXPECT_TRUE(zweiter.frage.fragen[0].contains("Nein: Es wird als aufgegeben in die Statistik aufgenommen."));
    EXPECT_TRUE(zweiter.frage.fragen[0].contains("Abbrechen: Es bleibt aufbewahrt"));
    EXPECT_EQ(zweiter.partie.spiel().zeile, 0u) << "a new game meanwhile";
    zweiter.spieleZweiZeilen();  // its own game gets a copy of its own
    zweiter.sicherung.warte(5000);
    EXPECT_EQ(zweiter.kopien().size(), 2);
  }
  {
    // A signal while the question is open: whatever the box returns, nothing is decided.
    Lauf dritter(ordner("a"));
    dritter.frage.antworten = {Antwort::nein};
    dritter.endet = true;
    EXPECT_EQ(dritter.start(), Wiederaufnahme::spaeter);
    dritter.sicherung.behalte();
    EXPECT_EQ(dritter.kopien().size(), 1) << "the first game's copy stays";
    EXPECT_TRUE(dritter.alle().empty()) << "and it is not recorded";
  }
  Lauf vierter(ordner("a"));
  vierter.frage.antworten = {Antwort::ja};
  EXPECT_EQ(vierter.start(), Wiederaufnahme::fortgesetzt);
  EXPECT_EQ(vierter.partie.spiel().zeile, 2u);
  EXPECT_TRUE(vierter.alle().empty());
}

}  // namespace
