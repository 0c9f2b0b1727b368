// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's policy on its own: no window, no widget, only the seam scripted.
#include "aufzeichnung.h"
#include "gespielt.h"
#include "partie.h"
#include "spieldatei.h"
#include "../gemeinsam/aufstellung.h"
#include "../gemeinsam/skript.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <stdexcept>

// The tests' way into the game's background jobs (Partie's friend).
class Testzugang {
public:
  static bool warteAufAuftraege(Partie& partie, int millisekunden) { return partie.auftraege_.warte(millisekunden); }
};

namespace {

using SkriptRueckfrage = Skript<Rueckfrage>;

class PartieTest : public testing::Test {
protected:
  void SetUp() override
  {
    partie.uebernimmEinstellungen({}, false);
    partie.start();
    aendere([](kf::Spiel& s) {
      s.seed(4711);
      s.gesucht = {1, 2, 3, 4, 5, 6};
    });
  }
  template <class F>
  void aendere(F&& f)
  {
    stelleAuf(partie, std::forward<F>(f));
  }
  QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }

  SkriptRueckfrage frage;
  Partie partie{frage};
  QTemporaryDir ordner;
};

TEST_F(PartieTest, AWinReportsTheRowAndTheEndBeforeTheMessageThenStartsAnew)
{
  QStringList ablauf;
  QObject::connect(&partie, &Partie::zeileGespielt, [&](int zeile, const kf::Rateversuch& v) {
    ablauf << QStringLiteral("zeile %1: %2 richtig").arg(zeile).arg(v.bewertung.richtig);
  });
  QObject::connect(&partie, &Partie::spielBeendet, [&](kf::Ausgang ausgang, int zeilen) {
    ablauf << QStringLiteral("ende %1 nach %2, Meldungen %3")
                  .arg(int(ausgang)).arg(zeilen).arg(frage.informationen.size());
  });
  EXPECT_EQ(partie.rate({0, 0, 0, 0, 0, 0}), kf::Ausgang::weiter);
  EXPECT_EQ(partie.rate({1, 2, 3, 4, 5, 6}), kf::Ausgang::gewonnen);
  EXPECT_EQ(ablauf, (QStringList{"zeile 0: 0 richtig", "zeile 1: 6 richtig", "ende 2 nach 2, Meldungen 0"}));
  EXPECT_EQ(frage.informationen, std::vector<QString>{"Die Ziffern wurden erraten!\nDie Ziffern waren 1 2 3 4 5 6"});
  EXPECT_EQ(partie.spiel().zeile, 0u);
  EXPECT_TRUE(partie.spiel().offen);
}

TEST_F(PartieTest, ALossOnTheLastOfTwelveRows)
{
  aendere([](kf::Spiel& s) { s.spiele = 12; });
  QSignalSpy ende(&partie, &Partie::spielBeendet);
  for (int i = 0; i < 11; ++i)
    partie.rate({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ende.count(), 0);
  EXPECT_EQ(partie.rate({0, 0, 0, 0, 0, 0}), kf::Ausgang::verloren);
  ASSERT_EQ(ende.count(), 1);
  EXPECT_EQ(ende[0][1].toInt(), 12);
}

TEST_F(PartieTest, NewWithYesSavesUnderTheChosenNameThenStartsAnew)
{
  partie.rate({0, 0, 0, 0, 0, 0});
  QSignalSpy datei(&partie, &Partie::dateiGeaendert);
  frage.antworten = {Antwort::ja};
  frage.dateien = {pfad("neu")};
  partie.neu();
  ASSERT_GE(datei.count(), 2);
  EXPECT_EQ(datei[0][0].toString(), pfad("neu.kfd"));
  EXPECT_FALSE(datei[0][1].toBool()) << "saved";
  EXPECT_TRUE(datei.last()[1].toBool()) << "the new game is unsaved";
  EXPECT_EQ(kf::datei::leseSpiel(pfad("neu.kfd"), kf::Spiel()).zeile, 1u);
  EXPECT_EQ(partie.spiel().zeile, 0u);
}

TEST_F(PartieTest, OptionsApplyWithANewGameUnlessCancelled)
{
  partie.rate({0, 0, 0, 0, 0, 0});
  QSignalSpy optionen(&partie, &Partie::optionenGeaendert);
  const kf::Optionen vier{12, 4, true, false};
  frage.antworten = {Antwort::abbrechen};
  partie.wechsleOptionen(vier);
  EXPECT_EQ(optionen.count(), 0);
  EXPECT_EQ(partie.spiel().zeile, 1u);

  frage.antworten = {Antwort::nein};
  partie.wechsleOptionen(vier);
  ASSERT_EQ(optionen.count(), 1);
  EXPECT_EQ(partie.optionen(), vier);
  EXPECT_EQ(partie.spiel().zeile, 0u);
}

TEST_F(PartieTest, OpeningReplacesTheGameOnlyWhenTheFileIsWhole)
{
  kf::Spiel gespeichert;
  gespeichert.setzeOptionen({12, 4, true, true});
  gespeichert.zeile = 1;
  gespeichert.sekunden = 61;
  for (int c = 0; c < kf::kSpalten; ++c)
    gespeichert.zelle(0, c) = "1";
  kf::datei::schreibeSpiel(pfad("gut.kfd"), gespeichert);

  QSignalSpy geaendert(&partie, &Partie::geaendert);
  QSignalSpy optionen(&partie, &Partie::optionenGeaendert);
  EXPECT_FALSE(partie.oeffneDatei(pfad("fehlt.kfd")));
  EXPECT_EQ(geaendert.count(), 0);
  EXPECT_EQ(frage.fehlerMeldungen.size(), 1);

  ASSERT_TRUE(partie.oeffneDatei(pfad("gut.kfd")));
  EXPECT_EQ(optionen.count(), 1);
  EXPECT_EQ(partie.spiel().zeile, 1u);
  EXPECT_FALSE(partie.spiel().offen);
  EXPECT_TRUE(partie.spiel().uhrLaeuft);
  EXPECT_EQ(partie.spiel().uhrAnzeige, "0:1:1");
}

TEST_F(PartieTest, HintsCountTheSecretsAndJudgeAGuess)
{
  partie.rate({0, 1, 2, 3, 4, 5});
  partie.setzeHilfen(true);
  const auto erwartet = kf::moeglicheGeheimzahlen(kf::Vorrat::von({6, true}), kf::gespielteZeilen(partie.spiel()));
  EXPECT_EQ(partie.moeglich(), erwartet.size());
  EXPECT_TRUE(partie.urteil({9, 9, 9, 9, 9, 9}).startsWith("Diese Zahl kann nicht die gesuchte sein"));
  partie.rate({0, 1, 2, 3, 4, 5});
  const auto texte = partie.widersprueche();
  ASSERT_EQ(texte.size(), 2u);
  EXPECT_TRUE(texte[0].isEmpty());
  EXPECT_TRUE(texte[1].contains("„Spiel 0“"));
}

TEST_F(PartieTest, TheDigitOverviewFollowsTheRowsOnlyWhileHintsAreOn)
{
  const auto erwartet = [this] {
    const kf::Vorrat& vorrat = kf::Vorrat::von(partie.optionen().aufbau());
    return kf::ziffernuebersicht(vorrat, kf::moeglicheGeheimzahlen(vorrat, kf::gespielteZeilen(partie.spiel())));
  };
  partie.rate({0, 1, 2, 3, 4, 5});
  EXPECT_FALSE(partie.ziffernuebersicht()) << "nothing while the hints are off";

  QSignalSpy geaendert(&partie, &Partie::geaendert);
  partie.setzeHilfen(true);
  EXPECT_EQ(geaendert.count(), 1);
  ASSERT_TRUE(partie.ziffernuebersicht());
  EXPECT_EQ(*partie.ziffernuebersicht(), erwartet());
  EXPECT_EQ(partie.ziffernuebersicht()->zahlen, partie.moeglich());

  partie.rate({1, 1, 9, 9, 5, 6});
  EXPECT_EQ(*partie.ziffernuebersicht(), erwartet()) << "a new row counts";
  frage.antworten = {Antwort::nein};
  partie.wechsleOptionen({12, 4, true, false});
  ASSERT_TRUE(partie.ziffernuebersicht());
  EXPECT_EQ(partie.ziffernuebersicht()->stellen, 4);
  EXPECT_EQ(partie.ziffernuebersicht()->zahlen, 5040u) << "a new game with the new options";
  partie.setzeHilfen(false);
  EXPECT_FALSE(partie.ziffernuebersicht());
}

TEST_F(PartieTest, TheTippRunsInTheBackgroundAndCanBeCancelled)
{
  aendere([](kf::Spiel& s) { s.setzeOptionen({12, 4, false, true}); });
  partie.rate({0, 1, 2, 3, 0, 0});
  QSignalSpy ende(&partie, &Partie::tippBeendet);
  QSignalSpy gefunden(&partie, &Partie::tippGefunden);
  partie.sucheTipp();
  EXPECT_TRUE(partie.suchtTipp());
  ASSERT_TRUE(ende.wait(30000));
  ASSERT_EQ(gefunden.count(), 1);
  const auto erwartet = kf::schlageVor({4, true}, kf::gespielteZeilen(partie.spiel()));
  EXPECT_EQ(gefunden[0][0].value<kf::Ziffern>(), *erwartet.tipp);
  EXPECT_FALSE(partie.suchtTipp());

  aendere([](kf::Spiel& s) { s.setzeOptionen({15, 6, false, true}); });
  partie.neustart();
  partie.rate({0, 1, 2, 3, 4, 5});
  partie.sucheTipp();
  partie.brichTippAb();
  ASSERT_TRUE(ende.wait(30000));
  EXPECT_EQ(gefunden.count(), 1) << "no suggestion after cancelling";
  EXPECT_TRUE(frage.fehlerMeldungen.empty());
}


TEST_F(PartieTest, AGameIsGivenUpOnlyWhenLeftWithRowsOnIt)
{
  QSignalSpy aufgegeben(&partie, &Partie::spielAufgegeben);
  kf::datei::schreibeSpiel(pfad("datei.kfd"), partie.spiel());
  frage.antworten = {Antwort::nein};
  partie.neu();
  EXPECT_EQ(aufgegeben.count(), 0) << "nothing played yet";

  int erwartet = 0;
  const auto mitZeile = [&](const char* was, auto&& verlassen) {
    partie.rate({0, 0, 0, 0, 0, 0});
    verlassen();
    EXPECT_EQ(aufgegeben.count(), ++erwartet) << was;
  };
  mitZeile("New", [&] { frage.antworten = {Antwort::nein}; partie.neu(); });
  mitZeile("the options", [&] {
    frage.antworten = {Antwort::abbrechen};
    partie.wechsleOptionen({15, 6, false, true});
    EXPECT_EQ(aufgegeben.count(), erwartet) << "cancelled: the game stays";
    frage.antworten = {Antwort::nein};
    partie.wechsleOptionen({15, 6, false, true});
  });
  mitZeile("Open", [&] {
    EXPECT_FALSE(partie.oeffneDatei(pfad("fehlt.kfd")));
    EXPECT_EQ(aufgegeben.count(), erwartet) << "a file that cannot be read leaves the game on the board";
    EXPECT_TRUE(partie.oeffneDatei(pfad("datei.kfd")));
  });
  mitZeile("closing", [&] { frage.antworten = {Antwort::nein}; EXPECT_TRUE(partie.schliessen()); });
}

TEST_F(PartieTest, TheGameKeepsItsHelpTippsAndPlayTime)
{
  aendere([](kf::Spiel& s) { s.setzeOptionen({12, 4, true, false}); });
  partie.neustart();
  EXPECT_FALSE(partie.mitschrift().hilfen);
  partie.setzeHilfen(true);
  partie.setzeHilfen(false);
  EXPECT_TRUE(partie.mitschrift().hilfen) << "on at some time";
  partie.rate({0, 1, 2, 3, 0, 0});
  partie.tick();
  partie.tick();
  EXPECT_EQ(partie.spielzeit(), 2u) << "the clock, as shown";

  QSignalSpy ende(&partie, &Partie::tippBeendet);
  partie.sucheTipp();
  ASSERT_TRUE(ende.wait(30000));
  EXPECT_EQ(partie.mitschrift().tipps, 1);

  partie.neustart();
  EXPECT_FALSE(partie.mitschrift().hilfen);
  EXPECT_EQ(partie.mitschrift().tipps, 0);
  EXPECT_EQ(partie.spielzeit(), 0u);

  // A saved game with the clock hidden brings its seconds along and counts on.
  kf::Spiel gespeichert;
  gespeichert.setzeOptionen({12, 4, false, false});
  gespeichert.gesucht = {1, 2, 3, 4, 0, 0};
  gespeichert.zeile = 2;
  gespeichert.sekunden = 61;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < kf::kSpalten; ++c)
      gespeichert.zelle(r, c) = "0";
  kf::datei::schreibeSpiel(pfad("gespeichert.kfd"), gespeichert);
  ASSERT_TRUE(partie.oeffneDatei(pfad("gespeichert.kfd")));
  EXPECT_EQ(partie.mitschrift().ausDatei, 2);
  EXPECT_GE(partie.spielzeit(), 61u);
}

// A Tipp still being worked out when the game on the board changes belongs to the game
// that is gone: nothing of it may reach the new one.
TEST_F(PartieTest, ATippForAGameThatIsGoneChangesNothing)
{
  const struct {
    const char* was;
    std::function<void()> aendere;
  } faelle[] = {
      {"New", [&] { frage.antworten = {Antwort::nein}; partie.neu(); }},
      {"Open", [&] { frage.antworten = {Antwort::nein}; ASSERT_TRUE(partie.oeffneDatei(pfad("datei.kfd"))); }},
      {"the options", [&] { frage.antworten = {Antwort::nein}; partie.wechsleOptionen({15, 6, false, true}); }},
      {"a played row", [&] { partie.rate({9, 8, 7, 6, 5, 4}); }},
  };
  kf::Spiel datei;
  datei.setzeOptionen({15, 6, false, true});
  datei.gesucht = {1, 2, 3, 4, 5, 6};
  kf::datei::schreibeSpiel(pfad("datei.kfd"), datei);
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    partie.neustart();
    // Far from the book: a search over half a million secrets, long enough to be overtaken.
    partie.rate({0, 0, 0, 0, 0, 0});
    QSignalSpy gefunden(&partie, &Partie::tippGefunden);
    QSignalSpy beendet(&partie, &Partie::tippBeendet);
    partie.sucheTipp();
    ASSERT_TRUE(partie.suchtTipp());
    fall.aendere();
    // Whatever the old search still delivers arrives now: every job has ended and handed
    // over what it had.
    ASSERT_TRUE(Testzugang::warteAufAuftraege(partie, 30000));
    EXPECT_EQ(gefunden.count(), 0) << "no suggestion for the new game";
    EXPECT_EQ(partie.mitschrift().tipps, 0) << "no Tipp counted for it";
    EXPECT_EQ(beendet.count(), 1) << "the window hears that the search is over";
  }
}

// The recorder: what goes into the statistics, on a real database in the test's folder.
class AufzeichnungTest : public PartieTest {
protected:
  std::vector<kf::statistik::Eintrag> alle() { return aufzeichnung->speicher().letzte(100); }
  void gewinne()
  {
    partie.rate({0, 0, 0, 0, 0, 0});
    partie.rate(partie.spiel().gesucht);
  }
  std::unique_ptr<Aufzeichnung> aufzeichnung =
      std::make_unique<Aufzeichnung>(partie, frage, ordner.filePath("daten/statistik.sqlite"));
};

TEST_F(AufzeichnungTest, WinsLossesAndGamesGivenUp)
{
  partie.setzeHilfen(true);
  gewinne();
  partie.setzeHilfen(false);
  frage.antworten = {Antwort::nein};
  partie.neu();  // nothing played: not recorded
  partie.rate({9, 9, 9, 9, 9, 9});
  frage.antworten = {Antwort::nein};
  partie.neu();
  const auto e = alle();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].ergebnis, kf::statistik::Ergebnis::gewonnen);
  EXPECT_EQ(e[1].optionen, (kf::Optionen{15, 6, false, true}));
  EXPECT_EQ(e[1].geheim, (kf::Ziffern{1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(e[1].zeilen.size(), 2u);
  EXPECT_EQ(e[1].zeilen[1].bewertung.richtig, 6);
  EXPECT_TRUE(e[1].hilfen);
  EXPECT_EQ(e[0].ergebnis, kf::statistik::Ergebnis::aufgegeben);
  EXPECT_FALSE(e[0].hilfen);
  EXPECT_EQ(aufzeichnung->letztesBeendetes()->ergebnis, kf::statistik::Ergebnis::gewonnen);
  EXPECT_TRUE(frage.fehlerMeldungen.empty());
}

TEST_F(AufzeichnungTest, ASavedGameCountsOnceWhenItIsFinished)
{
  partie.rate({0, 0, 0, 0, 0, 0});
  frage.dateien = {pfad("halb.kfd")};
  partie.speichernUnter();
  partie.neu();  // saved as it stands: it lives on in its file
  EXPECT_EQ(alle().size(), 0u);

  ASSERT_TRUE(partie.oeffneDatei(pfad("halb.kfd")));
  partie.rate({9, 9, 9, 9, 9, 9});
  frage.antworten = {Antwort::nein};
  partie.neu();  // left unsaved with a row more: given up
  ASSERT_EQ(alle().size(), 1u);
  EXPECT_EQ(alle()[0].ergebnis, kf::statistik::Ergebnis::aufgegeben);

  ASSERT_TRUE(partie.oeffneDatei(pfad("halb.kfd")));
  partie.rate({1, 2, 3, 4, 5, 6});
  ASSERT_EQ(alle().size(), 1u) << "the game given up and its end are one game";
  EXPECT_EQ(alle()[0].ergebnis, kf::statistik::Ergebnis::gewonnen);
  EXPECT_EQ(alle()[0].zeilen.size(), 2u);

  ASSERT_TRUE(partie.oeffneDatei(pfad("halb.kfd")));
  partie.rate({9, 9, 9, 9, 9, 9});
  partie.rate({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(alle().size(), 1u) << "decided already";
}

TEST_F(AufzeichnungTest, AStoreThatFailsIsToldOnceAndTheGamesWait)
{
  aufzeichnung.reset();
  QFile imWeg(pfad("daten"));
  ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
  imWeg.close();
  aufzeichnung = std::make_unique<Aufzeichnung>(partie, frage, ordner.filePath("daten/statistik.sqlite"));
  gewinne();
  ASSERT_EQ(frage.fehlerMeldungen.size(), 1);
  EXPECT_TRUE(frage.fehlerMeldungen[0].contains("Das Spiel geht weiter")) << frage.fehlerMeldungen[0].toStdString();
  EXPECT_EQ(frage.informationen.size(), 1) << "the end message as always";
  EXPECT_EQ(partie.spiel().zeile, 0u) << "a new game";
  gewinne();
  EXPECT_EQ(frage.fehlerMeldungen.size(), 1) << "told once";
  EXPECT_EQ(aufzeichnung->speicher().ausstehend(), 2u);

  ASSERT_TRUE(QFile::remove(pfad("daten")));
  gewinne();
  EXPECT_EQ(alle().size(), 3u) << "nothing lost";
}

TEST_F(AufzeichnungTest, GamesWaitingForALockedStoreSurviveClosingAndAreRecordedAtTheNextStart)
{
  aufzeichnung->speicher().setzeWartezeit(20);
  gewinne();
  ASSERT_EQ(alle().size(), 1u);  // read: the store exists, with the game
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sperre"));
  db.setDatabaseName(ordner.filePath("daten/statistik.sqlite"));
  ASSERT_TRUE(db.open());
  {
    QSqlQuery sperre(db);
    ASSERT_TRUE(sperre.exec("BEGIN EXCLUSIVE"));
    gewinne();
    gewinne();
    EXPECT_TRUE(frage.fehlerMeldungen.empty()) << "playing needs no store";
    EXPECT_EQ(aufzeichnung->ausstehendText(),
              "2 Spiele warten noch darauf, in die Statistik geschrieben zu werden. Sie bleiben aufbewahrt, "
              "bis die Statistik sie aufnehmen kann.");
    aufzeichnung.reset();  // the program closes
    ASSERT_TRUE(sperre.exec("COMMIT"));
  }
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("sperre"));

  aufzeichnung = std::make_unique<Aufzeichnung>(partie, frage, ordner.filePath("daten/statistik.sqlite"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return aufzeichnung->speicher().ausstehend() == 0; }, 30000));  // a sanitizer build on a busy machine takes its time
  EXPECT_EQ(alle().size(), 3u) << "nothing lost";
  EXPECT_EQ(aufzeichnung->ausstehendText(), QString());
}

// The first try of a day is the first game of that day the player began, wherever it went
// on: saved to a file and left, it counts (given up); the day's command then plays practice;
// the saved file finished later is that day's result.
TEST_F(AufzeichnungTest, ADaysGameSavedAndLeftIsTheDaysTryWhereverItGoesOn)
{
  const kf::Datum tag{std::chrono::year(2026), std::chrono::month(12), std::chrono::day(16)};
  ASSERT_TRUE(partie.spielDesTages(tag, false));
  partie.rate({0, 0, 0, 0, 0, 0});
  frage.dateien = {pfad("tag.kfd")};
  partie.speichernUnter();
  partie.neu();  // saved as it stands, no question
  ASSERT_EQ(alle().size(), 1u) << "the day's try, given up for now";
  EXPECT_EQ(alle()[0].tag, QDate(2026, 12, 16));
  EXPECT_EQ(alle()[0].ergebnis, kf::statistik::Ergebnis::aufgegeben);

  ASSERT_TRUE(partie.spielDesTages(tag, false));
  EXPECT_TRUE(partie.herkunft().uebung) << "the day's secret was seen already";
  frage.antworten = {Antwort::nein};
  partie.neu();

  ASSERT_TRUE(partie.oeffneDatei(pfad("tag.kfd")));
  partie.rate(kf::tagesgeheimzahl(tag, 6, true));
  ASSERT_EQ(alle().size(), 1u) << "one try of the day";
  EXPECT_EQ(alle()[0].ergebnis, kf::statistik::Ergebnis::gewonnen);
  EXPECT_EQ(alle()[0].tag, QDate(2026, 12, 16));
  EXPECT_FALSE(alle()[0].uebung);
  EXPECT_EQ(aufzeichnung->speicher().tageswerte({15, 6, false, true}, QDate(2026, 12, 16)).heute,
            kf::statistik::Ergebnis::gewonnen);
}

// Closing says plainly what becomes of games that could not be recorded: kept, or lost for
// want of any place to keep them, with the reason.
TEST_F(AufzeichnungTest, ClosingSaysHowManyGamesCannotBeKeptAndWhy)
{
  aufzeichnung.reset();
  for (const char* name : {"daten", "einstellungen"}) {
    QFile imWeg(pfad(name));
    ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
  }
  aufzeichnung = std::make_unique<Aufzeichnung>(partie, frage, pfad("daten/statistik.sqlite"),
                                                pfad("einstellungen/statistik.warteliste"));
  gewinne();
  gewinne();
  const QString text = aufzeichnung->ausstehendText();
  EXPECT_TRUE(text.startsWith("2 Spiele können nirgends aufbewahrt werden und fehlen deshalb in der Statistik. Grund: "))
      << text.toStdString();
  EXPECT_FALSE(text.contains("bleiben aufbewahrt"));
}

TEST_F(AufzeichnungTest, ANewerProgramsStorePromisesNothing)
{
  gewinne();
  ASSERT_EQ(alle().size(), 1u);
  aufzeichnung.reset();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("neuer"));
    db.setDatabaseName(ordner.filePath("daten/statistik.sqlite"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(kf::statistik::kSchema + 1)));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("neuer"));
  aufzeichnung = std::make_unique<Aufzeichnung>(partie, frage, ordner.filePath("daten/statistik.sqlite"));
  gewinne();
  EXPECT_TRUE(frage.fehlerMeldungen.empty()) << "playing needs no store";
  EXPECT_EQ(alle().size(), 1u) << "read as it is";
  // The program closes: the game stays on the list, and the player hears why.
  EXPECT_TRUE(aufzeichnung->ausstehendText().startsWith("Ein Spiel wartet noch"));
  ASSERT_EQ(frage.fehlerMeldungen.size(), 1);
  EXPECT_EQ(frage.fehlerMeldungen[0], "Die Statistik wurde von einer neueren Version von Knobelfux angelegt; diese Version "
                              "schreibt nichts hinein.");
}

}  // namespace

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
