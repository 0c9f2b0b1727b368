// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of the game on the board: kept after every row, gone after a normal
// end, offered back after a start that follows a kill or a crash.
#include "fenster.h"
#include "gespielt.h"
#include "sicherung_ablage.h"
#include "statistik.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

namespace s = kf::sicherung;

QString kopie(int n = 1)
{
  return QDir(s::standardOrdner()).filePath(QStringLiteral("spiel-%1.kfw").arg(n));
}

class Sicherungsfenster : public MitFenster {
protected:
  void vorEinrichten() override
  {
    QDir(s::standardOrdner()).removeRecursively();
    const QString statistik = kf::statistik::Speicher::standardDatei();
    for (const char* rest : {"", "-wal", "-shm"})
      QFile::remove(statistik + QLatin1String(rest));
  }
};

TEST_F(Sicherungsfenster, EveryRowGoesIntoTheCopyAndANormalEndTakesItAway)
{
  frage->echteDialoge = true;
  for (const char* zug : {"111111", "222222", "333333"})
    rateMitTasten(zug);
  ASSERT_TRUE(z().sicherung().warte(5000));
  const QString datei = z().sicherung().datei();
  ASSERT_FALSE(datei.isEmpty());
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const s::Stand stand = s::ausText(f.readAll());
  EXPECT_EQ(stand.spiel.zeile, 3u);
  EXPECT_EQ(stand.spiel.brett, z().spiel().brett);
  EXPECT_EQ(stand.spiel.gesucht, z().spiel().gesucht);
  EXPECT_TRUE(stand.spiel.offen);
  EXPECT_EQ(QFileInfo(datei).dir().entryList({"spiel-*.kfw.lock"}, QDir::Files | QDir::Hidden).size(), 1)
      << "held by this program";

  fenster.reset();
  EXPECT_FALSE(QFile::exists(datei)) << "a normal end leaves nothing behind";
}

// What a program that was killed after three rows leaves: its copy without a living lock.
class NachEinemAbsturz : public Sicherungsfenster {
protected:
  void vorEinrichten() override
  {
    Sicherungsfenster::vorEinrichten();
    kf::Spiel spiel;
    spiel.setzeOptionen({15, 6, true, true});
    spiel.gesucht = {1, 2, 3, 4, 5, 6};
    const char* reihen[3] = {"111111", "222222", "123456"};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 6; ++c)
        spiel.zelle(r, c) = std::string(1, reihen[r][c]);
      spiel.zelle(r, kf::kSpalteGut) = "0";
      spiel.zelle(r, kf::kSpalteRichtig) = r == 2 ? "6" : "1";
    }
    spiel.zelle(2, kf::kSpalteRichtig) = "1";
    spiel.zelle(2, 5) = "0";
    spiel.zeile = 3;
    spiel.sekunden = 75;
    spiel.dateiname = "/irgendwo/mein Spiel.kfd";
    spiel.offen = true;
    stand.spiel = spiel;
    stand.hilfen = true;
    stand.tipps = 2;
    stand.spielzeit = 75;
    ASSERT_TRUE(QDir().mkpath(s::standardOrdner()));
    QFile f(kopie());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s::alsText(stand));
  }
  s::Stand stand;
};

TEST_F(NachEinemAbsturz, YesPutsTheGameBackExactlyAsItWas)
{
  frage->antworten = {true};
  fenster->nachDemStart({});
  ASSERT_EQ(frage->fragen.size(), 1u);
  EXPECT_EQ(frage->fragen[0], "Knobelfux wurde beim letzten Mal nicht regulär beendet. Soll das unterbrochene Spiel "
                              "fortgesetzt werden?\n\n3 Zeilen gespielt, zu „mein Spiel.kfd“ gehörig, mit Änderungen, "
                              "die nicht gespeichert sind.\n\nJa: Das Spiel geht weiter.\nNein: Es wird als aufgegeben in "
                              "die Statistik aufgenommen.\nAbbrechen: Es bleibt aufbewahrt, und Knobelfux fragt beim "
                              "nächsten Start wieder.");
  const kf::Spiel& jetzt = z().spiel();
  EXPECT_EQ(jetzt.zeile, 3u);
  EXPECT_EQ(jetzt.brett, stand.spiel.brett);
  EXPECT_EQ(jetzt.gesucht, stand.spiel.gesucht);
  EXPECT_EQ(jetzt.dateiname, stand.spiel.dateiname);
  EXPECT_TRUE(jetzt.offen);
  EXPECT_EQ(jetzt.sekunden, 75u);
  EXPECT_TRUE(jetzt.uhrLaeuft) << "the clock goes on";
  EXPECT_EQ(z().statusPanel(1)->text(), "0:1:15");
  EXPECT_EQ(z().feld(1, 0)->text(), "2");
  EXPECT_EQ(z().partie().mitschrift().tipps, 2);
  EXPECT_TRUE(z().partie().mitschrift().hilfen);
  EXPECT_EQ(z().sicherung().datei(), kopie()) << "the copy is this program's now";
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
}

TEST_F(NachEinemAbsturz, NoRecordsTheGameAsGivenUpAndTheCopyGoes)
{
  frage->antworten = {false};
  fenster->nachDemStart({});
  EXPECT_EQ(z().spiel().zeile, 0u);
  ASSERT_TRUE(z().sicherung().warte(5000));
  EXPECT_FALSE(QFile::exists(kopie()));
  const auto letzte = z().aufzeichnung().speicher().letzte(10);
  ASSERT_EQ(letzte.size(), 1u);
  EXPECT_EQ(letzte[0].ergebnis, kf::statistik::Ergebnis::aufgegeben);
  EXPECT_EQ(letzte[0].zeilen.size(), 3u);
  EXPECT_EQ(letzte[0].tipps, 2);
}

TEST_F(NachEinemAbsturz, ACopyHeldByARunningProgramIsNotOffered)
{
  // The copy's lock file, held by this very process: a program that still runs.
  s::Ablage andere(s::standardOrdner());
  QFile::remove(kopie());
  ASSERT_EQ(andere.datei(), kopie());
  QFile f(kopie());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(s::alsText(stand));
  f.close();
  fenster->nachDemStart({});
  EXPECT_TRUE(frage->fragen.empty());
  EXPECT_TRUE(QFile::exists(kopie())) << "another program's copy is left alone";
}

class BeschaedigteSicherung : public Sicherungsfenster {
protected:
  void vorEinrichten() override
  {
    Sicherungsfenster::vorEinrichten();
    ASSERT_TRUE(QDir().mkpath(s::standardOrdner()));
    QFile f(kopie());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Knobelfux-Sicherung 1\ndatei=\noffen=1\n--\nKF1.0\n15 6 0 1\n");
  }
};

TEST_F(BeschaedigteSicherung, IsSetAsideAndTheGameStartsAsUsual)
{
  fenster->nachDemStart({});
  EXPECT_TRUE(frage->fragen.empty());
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  EXPECT_TRUE(frage->fehlerMeldungen[0].startsWith("Die Sicherung ist beschädigt: ")) << frage->fehlerMeldungen[0].toStdString();
  EXPECT_TRUE(frage->fehlerMeldungen[0].contains("beiseitegelegt"));
  EXPECT_FALSE(QFile::exists(kopie()));
  EXPECT_EQ(QDir(s::standardOrdner()).entryList({"spiel-1.kfw.beschaedigt-*"}, QDir::Files).size(), 1);
  EXPECT_EQ(z().spiel().zeile, 0u);
}

}  // namespace
