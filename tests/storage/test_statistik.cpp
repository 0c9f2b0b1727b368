// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics store on a real SQLite file in a temporary folder.
#include "dateien.h"
#include "statistik.h"
#include "statistik_intern.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace kf::statistik;

namespace kf::statistik {
// The test's way to the store's own connection (to fill the disk by a page limit) and to
// the words it finds for SQLite's faults.
struct StatistikZugang {
  static QSqlDatabase db(Speicher& s) { return QSqlDatabase::database(s.verbindung_, false); }
  static Stoerung stoerung(Speicher& s, int code)
  {
    try {
      s.wirf(QSqlError(QStringLiteral("driver says"), QStringLiteral("disk I/O error"), QSqlError::StatementError,
                       QString::number(code)),
             QStringLiteral("gelesen"));
    } catch (const Stoerung& st) {
      return st;
    }
    return {};
  }
};
}  // namespace kf::statistik

namespace {

const kf::Optionen kSechs{15, 6, false, true};
const kf::Optionen kVier{12, 4, false, false};

// A game for the store, built by what a test cares about:
//   gewonnen(kSechs, 3).minute(1), verloren(kVier, 12).sekunden(90).tipps(1), …
// It has `zeilen` rows (a win's last row hits the secret 1 2 3 4 5 6), was played in a
// minute without help, and ended at noon of 2026-12-01, or of 2026-12-<tag> for a day's game,
// plus `minute`.
class Gespielt {
public:
  Gespielt(kf::Optionen art, Ergebnis ergebnis, int zeilen) : art_(art), ergebnis_(ergebnis), zeilen_(zeilen) {}
  Gespielt& sekunden(std::uint32_t s) { return sekunden_ = s, *this; }
  Gespielt& mitHilfen(bool ja = true) { return hilfen_ = ja, *this; }
  Gespielt& tipps(int n) { return tipps_ = n, *this; }
  Gespielt& minute(qint64 m) { return minute_ = m, *this; }
  Gespielt& tag(int t) { return tag_ = t, *this; }

  operator Eintrag() const
  {
    Eintrag e;
    e.optionen = art_;
    e.ergebnis = ergebnis_;
    e.sekunden = sekunden_;
    e.hilfen = hilfen_;
    e.tipps = tipps_;
    e.geheim = {1, 2, 3, 4, 5, 6};
    if (tag_ > 0)
      e.tag = QDate(2026, 12, tag_);
    e.ende = QDateTime(QDate(2026, 12, tag_ > 0 ? tag_ : 1), QTime(12, 0)).addSecs(minute_ * 60);
    for (int i = 0; i < zeilen_; ++i) {
      const bool treffer = ergebnis_ == Ergebnis::gewonnen && i + 1 == zeilen_;
      e.zeilen.push_back(treffer ? kf::Rateversuch{e.geheim, {0, art_.ziffern}}
                                 : kf::Rateversuch{{0, 0, 0, std::uint32_t(i % 10), 9, 9}, {0, 0}});
    }
    return e;
  }

private:
  kf::Optionen art_;
  Ergebnis ergebnis_;
  int zeilen_;
  std::uint32_t sekunden_ = 60;
  bool hilfen_ = false;
  int tipps_ = 0;
  qint64 minute_ = 0;
  int tag_ = 0;
};

Gespielt gewonnen(kf::Optionen art, int zeilen) { return {art, Ergebnis::gewonnen, zeilen}; }
Gespielt verloren(kf::Optionen art, int zeilen) { return {art, Ergebnis::verloren, zeilen}; }
Gespielt aufgegeben(kf::Optionen art, int zeilen) { return {art, Ergebnis::aufgegeben, zeilen}; }

// What the store reports of recording a game: the fault that kept it waiting, or what
// happened on the way (a file set aside); nothing when all went well.
Stoerung zeichneAuf(Speicher& s, const Eintrag& e)
{
  try {
    s.zeichneAuf(e);
  } catch (const Stoerung& st) {
    return st;
  }
  return s.nimmHinweis();
}

class StatistikTest : public testing::Test {
protected:
  QString pfad(const char* name = "statistik.sqlite") const { return ordner.filePath(QLatin1String(name)); }
  // Opens a plain connection of the test's own on a file.
  QSqlQuery roh(const QString& datei)
  {
    QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("roh")) ? QSqlDatabase::database(QStringLiteral("roh"))
                                                                     : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("roh"));
    db.setDatabaseName(datei);
    EXPECT_TRUE(db.open());
    return QSqlQuery(db);
  }
  // The store's games table made anew without column types and NOT NULL; a fresh plain
  // connection on it.
  QSqlQuery ohneTypen()
  {
    QSqlQuery q = roh(pfad());
    EXPECT_TRUE(q.exec("PRAGMA writable_schema = ON"));
    EXPECT_TRUE(q.exec("UPDATE sqlite_master SET sql = 'CREATE TABLE spiel (id INTEGER PRIMARY KEY, ende, ziffern,"
                       " spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, tipps, mit_hilfe, geheim, verlauf, tag,"
                       " nummer, uebung DEFAULT 0, kennung)' WHERE name = 'spiel'"));
    EXPECT_TRUE(q.exec("PRAGMA writable_schema = OFF"));
    q = QSqlQuery();
    TearDown();
    return roh(pfad());
  }
  void TearDown() override
  {
    if (QSqlDatabase::contains(QStringLiteral("roh"))) {
      QSqlDatabase::database(QStringLiteral("roh"), false).close();
      QSqlDatabase::removeDatabase(QStringLiteral("roh"));
    }
  }

  QTemporaryDir ordner;
};

TEST_F(StatistikTest, AGameComesBackWithEverythingTheReviewNeeds)
{
  Eintrag e = gewonnen(kVier, 3).sekunden(3725).mitHilfen().tipps(2);
  e.geheim = {0, 7, 3, 1, 0, 0};
  e.zeilen = {{{1, 2, 3, 4}, {1, 1}}, {{0, 7, 1, 3}, {2, 2}}, {{0, 7, 3, 1}, {0, 4}}};
  {
    Speicher s(pfad());
    EXPECT_FALSE(zeichneAuf(s, e));
    EXPECT_EQ(s.ausstehend(), 0u);
  }
  Speicher s(pfad());
  const auto letzte = s.letzte(10);
  ASSERT_EQ(letzte.size(), 1u);
  const Eintrag& g = letzte[0];
  EXPECT_EQ(g.ende, e.ende);
  EXPECT_EQ(g.optionen, kVier);
  EXPECT_EQ(g.ergebnis, Ergebnis::gewonnen);
  EXPECT_EQ(g.sekunden, 3725u);
  EXPECT_TRUE(g.hilfen);
  EXPECT_EQ(g.tipps, 2);
  EXPECT_EQ(g.geheim, e.geheim);
  ASSERT_EQ(g.zeilen.size(), 3u);
  EXPECT_EQ(g.zeilen[1].ziffern, e.zeilen[1].ziffern);
  EXPECT_EQ(g.zeilen[1].bewertung, (kf::Bewertung{2, 2}));
  EXPECT_EQ(s.spiel(g.id)->zeilen.size(), 3u);
  EXPECT_EQ(s.letztesBeendetes()->id, g.id);

  QSqlQuery q = roh(pfad());
  ASSERT_TRUE(q.exec("PRAGMA journal_mode") && q.next());
  EXPECT_EQ(q.value(0).toString(), "wal");
  ASSERT_TRUE(q.exec("PRAGMA user_version") && q.next());
  EXPECT_EQ(q.value(0).toInt(), kSchema);
}

TEST_F(StatistikTest, TheFiguresOfASetupFromATableOfKnownGames)
{
  struct Spiel {
    kf::Optionen art;
    Ergebnis ergebnis;
    int zeilen;
    std::uint32_t sekunden;
    bool hilfen;
    int tipps;
  };
  const Spiel tabelle[] = {
      {kSechs, Ergebnis::gewonnen, 7, 300, false, 0},
      {kSechs, Ergebnis::gewonnen, 5, 200, false, 0},
      {kSechs, Ergebnis::verloren, 15, 900, false, 0},
      {kSechs, Ergebnis::gewonnen, 9, 400, false, 0},
      {kSechs, Ergebnis::gewonnen, 6, 100, false, 0},
      {kSechs, Ergebnis::aufgegeben, 3, 50, false, 0},
      {kSechs, Ergebnis::gewonnen, 8, 600, false, 0},
      {kSechs, Ergebnis::gewonnen, 4, 90, true, 0},   // hints on: counted apart
      {kSechs, Ergebnis::gewonnen, 5, 80, false, 1},  // a Tipp: counted apart
      {kSechs, Ergebnis::verloren, 15, 99, true, 3},
      {kVier, Ergebnis::gewonnen, 1, 1, false, 0},     // another setup
      {{12, 6, false, true}, Ergebnis::gewonnen, 2, 2, false, 0},
  };
  Speicher s(pfad());
  qint64 minute = 0;
  for (const Spiel& t : tabelle)
    ASSERT_FALSE(zeichneAuf(s, Gespielt(t.art, t.ergebnis, t.zeilen).sekunden(t.sekunden).mitHilfen(t.hilfen).tipps(t.tipps).minute(++minute)));

  const Uebersicht u = s.werte(kSechs);
  const Werte& o = u.ohneHilfe;
  EXPECT_EQ(o.spiele, 7);
  EXPECT_EQ(o.gewonnen, 5);
  EXPECT_EQ(o.verloren, 1);
  EXPECT_EQ(o.aufgegeben, 1);
  EXPECT_DOUBLE_EQ(o.quote(), 5.0 / 7);
  EXPECT_DOUBLE_EQ(*o.mittelZeilen, 7.0);       // 7 5 9 6 8
  EXPECT_DOUBLE_EQ(*o.medianZeilen, 7.0);
  EXPECT_EQ(*o.besteZeilen, 5);
  EXPECT_EQ(o.serie, 1);                        // the give-up ended the run of two
  EXPECT_EQ(o.laengsteSerie, 2);
  EXPECT_EQ(*o.besteZeit, 100u);
  EXPECT_DOUBLE_EQ(*o.mittelZeit, 320.0);
  EXPECT_EQ(o.verteilung, (std::map<int, int>{{5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}));

  const Werte& m = u.mitHilfe;
  EXPECT_EQ(m.spiele, 3);
  EXPECT_EQ(m.gewonnen, 2);
  EXPECT_DOUBLE_EQ(*m.medianZeilen, 4.5);
  EXPECT_EQ(m.serie, 0);
  EXPECT_EQ(m.laengsteSerie, 2);
  EXPECT_EQ(*m.besteZeit, 80u);

  const Werte leer = s.werte({15, 4, false, true}).ohneHilfe;
  EXPECT_EQ(leer.spiele, 0);
  EXPECT_FALSE(leer.mittelZeilen.has_value());
  EXPECT_EQ(leer.laengsteSerie, 0);
}

TEST_F(StatistikTest, StreaksCountWinsSinceTheLastGameNotWon)
{
  // G won, V lost, A given up; in the order they were played.
  const struct {
    const char* folge;
    int serie;
    int laengste;
  } faelle[] = {{"", 0, 0}, {"V", 0, 0}, {"GGGG", 4, 4}, {"GGVGGG", 3, 3}, {"GGGAG", 1, 3}, {"GAGGV", 0, 2}};
  for (const auto& fall : faelle) {
    QTemporaryDir eigener;
    Speicher s(eigener.filePath("s.sqlite"));
    // Written last game first: the time of play decides the order, not the order of writing.
    const std::string folge = fall.folge;
    for (std::size_t i = folge.size(); i-- > 0;) {
      const Ergebnis e = folge[i] == 'G' ? Ergebnis::gewonnen : folge[i] == 'V' ? Ergebnis::verloren : Ergebnis::aufgegeben;
      const Stoerung st = zeichneAuf(s, Gespielt(kSechs, e, 5).minute(static_cast<qint64>(i)));
      ASSERT_FALSE(st) << st.text.toStdString() << int(st.grund) << st.what();
    }
    const Werte w = s.werte(kSechs).ohneHilfe;
    EXPECT_EQ(w.serie, fall.serie) << fall.folge;
    EXPECT_EQ(w.laengsteSerie, fall.laengste) << fall.folge;
  }
}

TEST_F(StatistikTest, CsvForAGermanSpreadsheet)
{
  Speicher s(pfad());
  Eintrag e = verloren(kVier, 2).sekunden(3725).tipps(1);
  e.geheim = {0, 1, 2, 3};
  ASSERT_FALSE(zeichneAuf(s, e));
  ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 1).sekunden(5).mitHilfen().tag(2)));
  s.exportiere(pfad("export.csv"));

  QFile datei(pfad("export.csv"));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray bytes = datei.readAll();
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark, so that umlauts show";
  const QStringList zeilen = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
  ASSERT_EQ(zeilen.size(), 4);  // the header, two games, and the empty rest after the last CR LF
  EXPECT_EQ(zeilen[0], "Datum;Uhrzeit;Ziffern;Zeilen;Doppelte;Ergebnis;Gespielte Zeilen;Spielzeit;Hilfen;Tipps;"
                       "Gesuchte Zahl;Verlauf (Versuch gut/richtig);Spiel des Tages;Spielnummer;Nach Nummer;Übung");
  const QDateTime lokal = e.ende.toLocalTime();
  EXPECT_EQ(zeilen[1], lokal.toString("dd.MM.yyyy") + ";" + lokal.toString("HH:mm:ss")
                           + ";4;12;nein;verloren;2;1:02:05;nein;1;0123;0000 0/0, 0001 0/0;;" + e.spielnummer()
                           + ";nein;nein");
  EXPECT_TRUE(zeilen[2].contains(";gewonnen;1;0:00:05;ja;0;123456;123456 0/6;02.12.2026;")) << zeilen[2].toStdString();
  EXPECT_TRUE(zeilen[3].isEmpty());
}

TEST_F(StatistikTest, AnOlderLayoutIsBroughtUpToDate)
{
  {
    // The first layout: no Tipps, help meant the hints, and no version written.
    QSqlQuery q = roh(pfad());
    ASSERT_TRUE(q.exec("CREATE TABLE spiel (id INTEGER PRIMARY KEY, ende INTEGER NOT NULL, ziffern INTEGER NOT NULL,"
                       " spiele INTEGER NOT NULL, doppelt INTEGER NOT NULL, ergebnis INTEGER NOT NULL,"
                       " zeilen INTEGER NOT NULL, sekunden INTEGER NOT NULL, hilfen INTEGER NOT NULL,"
                       " geheim TEXT NOT NULL, verlauf TEXT NOT NULL)"));
    ASSERT_TRUE(q.exec("CREATE INDEX spiel_art ON spiel (ziffern, spiele, doppelt, hilfen, ende)"));
    ASSERT_TRUE(q.exec("INSERT INTO spiel VALUES (1, 1000, 6, 15, 1, 2, 1, 30, 0, '123456', '123456-60;'),"
                       " (2, 2000, 6, 15, 1, 2, 2, 40, 1, '123456', '000000-00;123456-60;')"));
    TearDown();
  }
  Speicher s(pfad());
  const Uebersicht u = s.werte(kSechs);
  EXPECT_EQ(u.ohneHilfe.gewonnen, 1);
  EXPECT_EQ(u.mitHilfe.gewonnen, 1) << "the hints still count as help";
  ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 3).tipps(1)));
  EXPECT_EQ(s.werte(kSechs).mitHilfe.gewonnen, 2) << "a Tipp counts as help too";
  EXPECT_EQ(s.letzte(1)[0].tipps, 1);
  EXPECT_EQ(s.spiel(2)->zeilen.size(), 2u);

  QSqlQuery q = roh(pfad());
  ASSERT_TRUE(q.exec("PRAGMA user_version") && q.next());
  EXPECT_EQ(q.value(0).toInt(), kSchema);
}

TEST_F(StatistikTest, ANewerLayoutIsReadButNeverWritten)
{
  {
    Speicher s(pfad());
    ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 3)));
  }
  roh(pfad()).exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchema + 1));
  TearDown();
  Speicher s(pfad());
  EXPECT_EQ(s.werte(kSechs).ohneHilfe.gewonnen, 1);
  const Stoerung st = zeichneAuf(s, gewonnen(kSechs, 4));
  EXPECT_EQ(st.grund, Stoerung::Grund::neuer);
  EXPECT_EQ(s.ausstehend(), 1u);
  EXPECT_EQ(s.anzahl(), 1u);
}

TEST_F(StatistikTest, ADamagedFileIsSetAsideAndTheGameGoesIntoANewOne)
{
  const QByteArray kaputt(8192, 'x');
  {
    QFile datei(pfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(kaputt);
  }
  Speicher s(pfad());
  const Stoerung st = zeichneAuf(s, gewonnen(kSechs, 4));
  EXPECT_EQ(st.grund, Stoerung::Grund::beschaedigt);
  EXPECT_TRUE(st.text.contains("beschädigt"));
  EXPECT_EQ(s.ausstehend(), 0u);
  EXPECT_EQ(s.anzahl(), 1u);
  ASSERT_FALSE(s.beiseitegelegt().isEmpty());
  QFile alt(s.beiseitegelegt());
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.readAll(), kaputt) << "kept as it was";
  EXPECT_FALSE(zeichneAuf(s, gewonnen(kSechs, 5))) << "told once";
}

// A game for later is on disk beside the store at once – no database is opened for it – and
// the next reading takes it up, in another run of the program too.
TEST_F(StatistikTest, AGameForLaterWaitsOnDiskUntilTheStoreIsRead)
{
  {
    Speicher s(pfad());
    s.merkeVor(gewonnen(kSechs, 3).minute(1));
    s.merkeVor(verloren(kVier, 12).sekunden(90).minute(2));
    EXPECT_EQ(s.ausstehend(), 2u);
    EXPECT_FALSE(QFile::exists(pfad())) << "no database for games alone";
  }
  Speicher t(pfad());
  EXPECT_EQ(t.anzahl(), 2u);
  EXPECT_EQ(t.ausstehend(), 0u);
  EXPECT_EQ(t.werte(kSechs).ohneHilfe.gewonnen, 1);
}

TEST_F(StatistikTest, ALockedOrFullStoreKeepsTheGameUntilItCanBeWritten)
{
  Speicher s(pfad());
  s.setzeWartezeit(50);
  ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 4).minute(1)));

  // Another program holds the database.
  QSqlQuery sperre = roh(pfad());
  ASSERT_TRUE(sperre.exec("BEGIN EXCLUSIVE"));
  ASSERT_TRUE(sperre.exec("INSERT INTO spiel (ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen,"
                          " mit_hilfe, geheim, verlauf) VALUES (0, 4, 12, 0, 1, 12, 0, 0, 0, '1234', '"
                          + QString("5678-00;").repeated(12) + "')"));
  Stoerung st = zeichneAuf(s, verloren(kSechs, 15).minute(2));
  EXPECT_EQ(st.grund, Stoerung::Grund::gesperrt);
  EXPECT_TRUE(st.text.contains("gesperrt"));
  EXPECT_EQ(s.ausstehend(), 1u);
  ASSERT_TRUE(sperre.exec("COMMIT"));

  // The disk is full: no page can be added.
  QSqlQuery q(StatistikZugang::db(s));
  ASSERT_TRUE(q.exec("PRAGMA page_count") && q.next());
  ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt())));
  std::size_t gespielt = 2;
  for (int i = 0; i < 500 && st.grund != Stoerung::Grund::voll; ++i, ++gespielt)
    st = zeichneAuf(s, aufgegeben(kSechs, 15).minute(3 + i));
  EXPECT_EQ(st.grund, Stoerung::Grund::voll);
  EXPECT_TRUE(st.text.contains("kein Platz"));
  EXPECT_GE(s.ausstehend(), 1u);

  ASSERT_TRUE(q.exec("PRAGMA max_page_count = 1000000"));
  EXPECT_FALSE(zeichneAuf(s, gewonnen(kSechs, 2).minute(999)));
  EXPECT_EQ(s.ausstehend(), 0u);
  EXPECT_EQ(s.anzahl(), gespielt + 1 + 1) << "nothing lost: ours and the other program's";
  EXPECT_EQ(s.werte(kVier).ohneHilfe.verloren, 1) << "the other program's game is there too";
}

TEST_F(StatistikTest, AFolderThatCannotBeMadeKeepsTheGameInMemory)
{
  {
    QFile imWeg(pfad("daten"));
    ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
  }
  Speicher s(ordner.filePath("daten/knobelfux/statistik.sqlite"));
  const Stoerung st = zeichneAuf(s, gewonnen(kSechs, 4));
  EXPECT_EQ(st.grund, Stoerung::Grund::ordner);
  EXPECT_EQ(s.ausstehend(), 1u);
  EXPECT_THROW(s.werte(kSechs), std::runtime_error);

  ASSERT_TRUE(QFile::remove(pfad("daten")));
  EXPECT_FALSE(zeichneAuf(s, gewonnen(kSechs, 5)));
  EXPECT_EQ(s.anzahl(), 2u);
}

TEST_F(StatistikTest, ASavedGameFinishedLaterCountsOnce)
{
  Speicher s(pfad());
  // Given up with three rows; the file held the first two.
  ASSERT_FALSE(zeichneAuf(s, aufgegeben(kSechs, 3).sekunden(100).mitHilfen().tipps(1).minute(1)));
  Eintrag weiter = gewonnen(kSechs, 5).sekunden(40).minute(2);
  weiter.ausDatei = 2;
  ASSERT_FALSE(zeichneAuf(s, weiter));
  auto alle = s.letzte(10);
  ASSERT_EQ(alle.size(), 1u);
  EXPECT_EQ(alle[0].ergebnis, Ergebnis::gewonnen);
  EXPECT_TRUE(alle[0].hilfen) << "the help of the first part stays";
  EXPECT_EQ(alle[0].tipps, 1);
  EXPECT_EQ(alle[0].sekunden, 100u);

  // Opened from the same file again: decided already, nothing added.
  weiter.ergebnis = Ergebnis::verloren;
  ASSERT_FALSE(zeichneAuf(s, weiter));
  EXPECT_EQ(s.anzahl(), 1u);

  // Another secret, or other saved rows: another game.
  weiter.geheim = {6, 5, 4, 3, 2, 1};
  ASSERT_FALSE(zeichneAuf(s, weiter));
  EXPECT_EQ(s.anzahl(), 2u);
}

TEST_F(StatistikTest, TwoProgramsWriteTheSameFile)
{
  Speicher a(pfad());
  Speicher b(pfad());
  for (int i = 0; i < 20; ++i) {
    ASSERT_FALSE(zeichneAuf(i % 2 == 0 ? a : b, gewonnen(kSechs, 1 + i % 9).minute(i)));
  }
  EXPECT_EQ(a.anzahl(), 20u);
  EXPECT_EQ(b.werte(kSechs).ohneHilfe.laengsteSerie, 20);
  QSqlQuery q = roh(pfad());
  ASSERT_TRUE(q.exec("PRAGMA integrity_check") && q.next());
  EXPECT_EQ(q.value(0).toString(), "ok");
}

// Games alike in every value but their identity are two games, even when they end in the
// same second; the same game recorded again – from the list, straight into the store, given
// up and then won – is one.
TEST_F(StatistikTest, EveryGameIsRecordedOnceByItsOwnIdentity)
{
  Speicher s(pfad());
  Eintrag a = gewonnen(kSechs, 3);
  Eintrag b = a;
  a.kennung = neueKennung();
  b.kennung = neueKennung();
  s.merkeVor(a);
  s.merkeVor(b);
  EXPECT_EQ(s.ausstehend(), 2u);
  EXPECT_EQ(s.anzahl(), 2u) << "two games that ended alike in the same second";
  // A program stopped between putting a game into the store and taking it off the list.
  Warteliste(pfad() + QStringLiteral(".warteliste")).fuegeHinzu(a);
  s.merkeVor(b);
  EXPECT_FALSE(zeichneAuf(s, a));
  EXPECT_EQ(s.anzahl(), 2u);

  Eintrag erst = aufgegeben(kSechs, 2).sekunden(30);
  erst.kennung = neueKennung();
  Eintrag dann = gewonnen(kSechs, 3).sekunden(50).mitHilfen();
  dann.kennung = erst.kennung;
  s.merkeVor(erst);
  s.merkeVor(dann);  // both on the list: its result takes the place of "given up"
  EXPECT_EQ(s.ausstehend(), 1u);
  EXPECT_EQ(s.anzahl(), 3u);
  s.merkeVor(erst);  // given up once more, after its result: adds nothing
  EXPECT_FALSE(zeichneAuf(s, erst));
  EXPECT_EQ(s.anzahl(), 3u);
  const Eintrag letztes = s.letzte(1)[0];
  EXPECT_EQ(letztes.ergebnis, Ergebnis::gewonnen);
  EXPECT_EQ(letztes.kennung, dann.kennung);
  EXPECT_TRUE(letztes.hilfen);
}

// Whatever stands at the waiting list's place that is not a list of ours – another first
// line, a file that cannot be read, a link, a folder, a pipe – is set aside under a new
// name and reported, never written over; the game goes onto a new list.
TEST_F(StatistikTest, AWaitingListThatIsNotOursIsSetAsideNeverWrittenOver)
{
  const QByteArray gut = Warteliste::alsText({verloren(kVier, 12)});
  const struct {
    const char* was;
    std::function<void(const QString& liste)> lege;
    bool nurOhneRoot = false;
  } faelle[] = {
      {"CR LF line ends", [&](const QString& l) { kf::datei::schreibeGanz(l, QByteArray(gut).replace("\n", "\r\n")); }},
      {"a byte-order mark", [&](const QString& l) { kf::datei::schreibeGanz(l, "\xEF\xBB\xBF" + gut); }},
      {"a later version", [&](const QString& l) { kf::datei::schreibeGanz(l, "Knobelfux-Warteliste 3\nwhatever|it|holds\n"); }},
      {"another program's text", [&](const QString& l) { kf::datei::schreibeGanz(l, "hallo\n"); }},
      {"an empty file", [&](const QString& l) { QFile f(l); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }},
      {"a file nobody may read",
       [&](const QString& l) {
         kf::datei::schreibeGanz(l, gut);
         QFile::setPermissions(l, {});
       },
       true},
      {"a link to another file",
       [&](const QString& l) {
         kf::datei::schreibeGanz(pfad("ziel.txt"), gut);
         ASSERT_TRUE(QFile::link(pfad("ziel.txt"), l));
       }},
      {"a folder", [&](const QString& l) { ASSERT_TRUE(QDir().mkpath(l + QStringLiteral("/drin"))); }},
      {"a pipe", [&](const QString& l) { ASSERT_EQ(::mkfifo(QFile::encodeName(l).constData(), 0600), 0); }},
  };
  int n = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    if (f.nurOhneRoot && ::geteuid() == 0)
      continue;  // root reads it all the same
    const QString datei = pfad("statistik.sqlite").replace(".sqlite", QString::number(n++) + ".sqlite");
    const QString liste = datei + QStringLiteral(".warteliste");
    f.lege(liste);
    const QFileInfo vorher(liste);
    Speicher s(datei);
    s.merkeVor(gewonnen(kSechs, 3));
    const Stoerung hinweis = s.nimmHinweis();
    EXPECT_EQ(hinweis.grund, Stoerung::Grund::warteliste);
    EXPECT_TRUE(hinweis.text.contains("beiseitegelegt")) << hinweis.text.toStdString();
    const QStringList beiseite = QFileInfo(liste).dir().entryList({QFileInfo(liste).fileName() + ".beiseite-*"},
                                                                  QDir::AllEntries | QDir::System | QDir::Hidden);
    ASSERT_EQ(beiseite.size(), 1) << "kept under a new name";
    if (vorher.isSymLink()) {
      QFile ziel(pfad("ziel.txt"));
      ASSERT_TRUE(ziel.open(QIODevice::ReadOnly));
      EXPECT_EQ(ziel.readAll(), gut) << "what the link points to is never written";
      EXPECT_TRUE(QFileInfo(QFileInfo(liste).dir().filePath(beiseite[0])).isSymLink());
    }
    EXPECT_EQ(s.ausstehend(), 1u) << "the new game waits on a new list";
    EXPECT_EQ(s.anzahl(), 1u);
  }
}

// A file that reads like our store but refuses every game – a CHECK of its own, an index
// of our name that is unique, a column that may not be empty – is set aside like a file
// that is not ours, and the game goes into a new one.
TEST_F(StatistikTest, AStoreThatRefusesEveryGameIsSetAside)
{
  const char* const tabelle =
      "CREATE TABLE spiel (id INTEGER PRIMARY KEY, ende INTEGER NOT NULL, ziffern INTEGER NOT NULL, spiele INTEGER NOT NULL,"
      " doppelt INTEGER NOT NULL, ergebnis INTEGER NOT NULL, zeilen INTEGER NOT NULL, sekunden INTEGER NOT NULL,"
      " hilfen INTEGER NOT NULL, tipps INTEGER NOT NULL DEFAULT 0, mit_hilfe INTEGER NOT NULL, geheim TEXT NOT NULL,"
      " verlauf TEXT NOT NULL, tag TEXT%1, nummer TEXT, uebung INTEGER NOT NULL DEFAULT 0, kennung TEXT%2)";
  const struct {
    const char* was;
    QString tabelle;
    const char* index;
  } faelle[] = {
      {"a CHECK of its own", QString::fromLatin1(tabelle).arg("", ", CHECK (ziffern = 5)"), nullptr},
      {"an index of our name that is unique", QString::fromLatin1(tabelle).arg("", ""),
       "CREATE UNIQUE INDEX spiel_ende ON spiel (ende)"},
      {"a day that may not be empty", QString::fromLatin1(tabelle).arg(" NOT NULL", ""), nullptr},
  };
  int n = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    const QString datei = pfad("statistik.sqlite").replace(".sqlite", QString::number(n++) + ".sqlite");
    {
      QSqlQuery q = roh(datei);
      ASSERT_TRUE(q.exec(f.tabelle)) << q.lastError().text().toStdString();
      ASSERT_TRUE(q.exec("CREATE UNIQUE INDEX spiel_kennung ON spiel (kennung) WHERE kennung IS NOT NULL"));
      if (f.index) {
        ASSERT_TRUE(q.exec(QLatin1String(f.index)));
      }
      ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchema)));
      TearDown();
    }
    Speicher s(datei);
    const Stoerung st = zeichneAuf(s, gewonnen(kSechs, 3));
    EXPECT_TRUE(st.grund == Stoerung::Grund::fremd || st.grund == Stoerung::Grund::verweigert) << st.text.toStdString();
    EXPECT_TRUE(st.text.contains("beiseitegelegt")) << st.text.toStdString();
    EXPECT_EQ(s.anzahl(), 1u) << "the game went into a new file";
    EXPECT_EQ(s.ausstehend(), 0u) << "nothing waits for ever";
    EXPECT_EQ(QFileInfo(datei).dir().entryList({QFileInfo(datei).fileName() + ".fremd-*"}, QDir::Files).size(), 1);
  }
}

// Where no list can be written beside the store, the games wait in the second place; where
// nothing can be written at all, the store says how many are only in memory, and why.
TEST_F(StatistikTest, GamesWaitInTheSecondPlaceAndOnlyThenInMemory)
{
  for (const char* name : {"daten", "einstellungen"}) {
    QFile imWeg(pfad(name));
    ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
  }
  Speicher s(ordner.filePath("daten/statistik.sqlite"), pfad("anderswo/statistik.warteliste"));
  s.merkeVor(gewonnen(kSechs, 3));
  EXPECT_EQ(s.ausstehend(), 1u);
  EXPECT_EQ(s.nurImSpeicher(), 0u) << "kept in the second place";
  EXPECT_TRUE(QFile::exists(pfad("anderswo/statistik.warteliste")));

  Speicher t(ordner.filePath("daten/statistik.sqlite"), pfad("einstellungen/statistik.warteliste"));
  EXPECT_THROW(t.merkeVor(gewonnen(kSechs, 3)), Stoerung) << "not even the store can be made";
  EXPECT_EQ(t.nurImSpeicher(), 1u);
  EXPECT_FALSE(t.nurImSpeicherGrund().isEmpty());

  // The folder free again: the games of the second place go in with the others.
  ASSERT_TRUE(QFile::remove(pfad("daten")));
  EXPECT_EQ(s.anzahl(), 1u);
  EXPECT_EQ(s.ausstehend(), 0u);
  EXPECT_FALSE(QFile::exists(pfad("anderswo/statistik.warteliste")));
}

// A clock set before 1970 or far into the future never costs a game: the time is brought
// within the years a record may carry, and a day of 1969 is a day like any other.
TEST_F(StatistikTest, AClockFarWrongNeverDropsAGame)
{
  EXPECT_EQ(aufzeichnungszeit(QDateTime(QDate(30000, 1, 1), QTime(0, 0))).toSecsSinceEpoch(), kSpaetesteSekunde);
  Eintrag frueh = gewonnen(kSechs, 3);
  frueh.ende = QDateTime(QDate(1969, 12, 31), QTime(23, 0), Qt::UTC);
  frueh.tag = QDate(1969, 12, 31);
  Eintrag spaet = verloren(kVier, 12);
  spaet.ende = aufzeichnungszeit(QDateTime(QDate(30000, 1, 1), QTime(0, 0)));
  {
    Speicher s(pfad());
    s.merkeVor(frueh);
    s.merkeVor(spaet);
  }
  Speicher t(pfad());
  EXPECT_EQ(t.anzahl(), 2u);
  EXPECT_EQ(t.unbrauchbar(), 0u);
  const auto alle = t.letzte(2);
  ASSERT_EQ(alle.size(), 2u);
  EXPECT_EQ(alle[1].tag, QDate(1969, 12, 31));
  EXPECT_EQ(t.tageswerte(kSechs, QDate(1970, 1, 1)).tage, 1);
}

// What was checked once is kept for the next figures, until the file changes: a game
// recorded since, by this program or another, and a record doctored since are all seen.
TEST_F(StatistikTest, FiguresFollowEveryChangeAfterTheFirstRead)
{
  Speicher a(pfad());
  Speicher b(pfad());
  ASSERT_FALSE(zeichneAuf(a, gewonnen(kSechs, 3).minute(1)));
  EXPECT_EQ(a.anzahl(), 1u);
  ASSERT_FALSE(zeichneAuf(a, gewonnen(kSechs, 4).minute(2)));
  EXPECT_EQ(a.anzahl(), 2u);
  ASSERT_FALSE(zeichneAuf(b, verloren(kSechs, 15).minute(3)));
  EXPECT_EQ(a.anzahl(), 3u);
  EXPECT_EQ(a.werte(kSechs).ohneHilfe.verloren, 1);
  QSqlQuery q = roh(pfad());
  ASSERT_TRUE(q.exec("UPDATE spiel SET geheim = '12345x' WHERE ergebnis = 1"));
  TearDown();
  EXPECT_EQ(a.anzahl(), 2u);
  EXPECT_EQ(a.unbrauchbar(), 1u);
  EXPECT_EQ(a.werte(kSechs).ohneHilfe.verloren, 0);
  EXPECT_EQ(a.letzte(10).size(), 2u);
}

TEST_F(StatistikTest, ResetDeletesEveryGame)
{
  Speicher s(pfad());
  ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 4)));
  s.setzeZurueck();
  EXPECT_EQ(s.anzahl(), 0u);
  EXPECT_EQ(s.werte(kSechs).ohneHilfe.spiele, 0);
}

TEST_F(StatistikTest, HostileRecordsAreLeftOutOfEverythingAndCounted)
{
  Speicher s(pfad());
  ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 3).minute(1)));
  ASSERT_FALSE(zeichneAuf(s, verloren(kVier, 12).sekunden(90).minute(2)));
  const QString gut6 = QString("000099-00;").repeated(2) + "123456-60;";
  // Each a record some other program or a damaged disk could leave: the good one first.
  struct Zeile {
    const char* was;
    QString werte;  // ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, tipps, mit_hilfe, geheim, verlauf
  };
  const Zeile zeilen[] = {
      {"huge digits", "100, 2147483647, 15, 1, 2, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"a thousand digits", "100, 1000, 15, 1, 2, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"negative digits", "100, -6, 15, 1, 2, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"rows of a board we do not have", "100, 6, 9, 1, 2, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"digits as text", "100, '6', 15, 1, 2, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"digits as a fraction", "100, 6.0, 15, 1, 2, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"digits as a blob", "100, x'06', 15, 1, 2, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"no outcome", "100, 6, 15, 1, 7, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"negative seconds", "100, 6, 15, 1, 2, 3, -60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"seconds beyond 32 bits", "100, 6, 15, 1, 2, 3, 9999999999, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"negative Tipps", "100, 6, 15, 1, 2, 3, 60, 0, -1, 0, '123456', '" + gut6 + "'"},
      {"a time past the year 9999", "999999999999, 6, 15, 1, 2, 3, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"a short secret", "100, 6, 15, 1, 2, 3, 60, 0, 0, 0, '12345', '" + gut6 + "'"},
      {"a secret with a letter", "100, 6, 15, 1, 2, 3, 60, 0, 0, 0, '12345x', '" + gut6 + "'"},
      {"a secret as a number", "100, 6, 15, 1, 2, 3, 60, 0, 0, 0, 123456, '" + gut6 + "'"},
      {"more rows than told", "100, 6, 15, 1, 2, 2, 60, 0, 0, 0, '123456', '" + gut6 + "'"},
      {"a row too short", "100, 6, 15, 1, 2, 1, 60, 0, 0, 0, '123456', '12345-60;;'"},
      {"a row with a letter", "100, 6, 15, 1, 2, 3, 60, 0, 0, 0, '123456', '000x99-00;000099-00;123456-60;'"},
      {"help told wrongly", "100, 6, 15, 1, 2, 3, 60, 0, 0, 1, '123456', '" + gut6 + "'"},
      {"a win without a hit", "100, 6, 15, 1, 2, 3, 60, 0, 0, 0, '123456', '" + QString("000099-00;").repeated(3) + "'"},
      {"more rows than the board", "100, 4, 12, 1, 1, 13, 60, 0, 0, 0, '1234', '" + QString("5678-00;").repeated(13) + "'"},
      {"nothing at all", "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"},
  };
  // The same columns without their types and NOT NULL, as a damaged or doctored file could
  // have them: then SQLite keeps whatever it is given.
  QSqlQuery q = ohneTypen();
  for (const Zeile& z : zeilen)
    ASSERT_TRUE(q.exec("INSERT INTO spiel (ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, tipps,"
                       " mit_hilfe, geheim, verlauf) VALUES (" + z.werte + ")"))
        << z.was << ": " << q.lastError().text().toStdString();
  TearDown();

  Speicher t(pfad());
  EXPECT_EQ(t.anzahl(), 2u);
  EXPECT_EQ(t.unbrauchbar(), std::size(zeilen));
  EXPECT_EQ(t.werte(kSechs).ohneHilfe.spiele, 1);
  EXPECT_EQ(t.werte(kSechs).ohneHilfe.gewonnen, 1);
  EXPECT_EQ(t.werte(kVier).ohneHilfe.verloren, 1);
  const auto letzte = t.letzte(100);
  ASSERT_EQ(letzte.size(), 2u);
  for (const Eintrag& e : letzte) {
    EXPECT_EQ(e.zeilen.size(), e.ergebnis == Ergebnis::gewonnen ? 3u : 12u);
    EXPECT_TRUE(t.spiel(e.id));
  }
  for (qint64 id = 3; id < 3 + std::ssize(zeilen); ++id)
    EXPECT_FALSE(t.spiel(id)) << id;
  EXPECT_EQ(t.letztesBeendetes()->optionen, kVier);
  t.exportiere(pfad("export.csv"));
  QFile csv(pfad("export.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll().count("\r\n"), 3) << "the header and the two good games";
}

TEST_F(StatistikTest, AFileThatIsNotOursIsSetAsideAndANewOneBegun)
{
  const struct {
    const char* was;
    const char* befehle;
  } faelle[] = {
      {"a table spiel of another program", "CREATE TABLE spiel (id INTEGER PRIMARY KEY, name TEXT)"},
      {"a negative version", "PRAGMA user_version = -1"},
      {"another table beside ours", "CREATE TABLE fremd (x); PRAGMA user_version = 2"},
      {"our version number on another layout", "CREATE TABLE spiel (id INTEGER PRIMARY KEY); PRAGMA user_version = 2"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    QDir(ordner.path()).removeRecursively();
    QDir().mkpath(ordner.path());
    {
      QSqlQuery q = roh(pfad());
      for (const QString& befehl : QString::fromUtf8(fall.befehle).split(';'))
        ASSERT_TRUE(q.exec(befehl)) << befehl.toStdString();
    }
    TearDown();
    Speicher s(pfad());
    const Stoerung st = zeichneAuf(s, gewonnen(kSechs, 4));
    EXPECT_EQ(st.grund, Stoerung::Grund::fremd);
    EXPECT_EQ(st.text, "Die Datei „" + QDir::toNativeSeparators(pfad()) + "“ ist keine Statistik von Knobelfux. "
                           "Sie wurde als „" + QDir::toNativeSeparators(s.beiseitegelegt())
                           + "“ beiseitegelegt; die Statistik beginnt neu.");
    EXPECT_TRUE(QFile::exists(s.beiseitegelegt()));
    EXPECT_EQ(s.anzahl(), 1u) << "the game went into a new file";
    EXPECT_EQ(s.ausstehend(), 0u);
  }
}

TEST_F(StatistikTest, FaultsOfTheDatabaseAreToldInGerman)
{
  Speicher s(pfad());
  const struct {
    int code;
    Stoerung::Grund grund;
    const char* text;
  } faelle[] = {
      {5, Stoerung::Grund::gesperrt, "gesperrt"},
      {6, Stoerung::Grund::gesperrt, "gesperrt"},
      {13, Stoerung::Grund::voll, "kein Platz"},
      {11, Stoerung::Grund::beschaedigt, "beschädigt"},
      {26, Stoerung::Grund::beschaedigt, "beschädigt"},
      {8, Stoerung::Grund::schreibgeschuetzt, "schreibgeschützt"},
      {8 | (1 << 8), Stoerung::Grund::schreibgeschuetzt, "schreibgeschützt"},
      {10, Stoerung::Grund::sonstiger, "Datenträger"},
      {10 | (3 << 8), Stoerung::Grund::sonstiger, "Datenträger"},
      {14, Stoerung::Grund::sonstiger, "kann nicht geöffnet werden"},
      {3, Stoerung::Grund::sonstiger, "kann nicht geöffnet werden"},
      {7, Stoerung::Grund::sonstiger, "Arbeitsspeicher"},
      {1, Stoerung::Grund::sonstiger, "Die Statistik kann nicht gelesen werden (Fehler 1 der Datenbank)."},
  };
  for (const auto& f : faelle) {
    const Stoerung st = StatistikZugang::stoerung(s, f.code);
    EXPECT_EQ(st.grund, f.grund) << f.code;
    EXPECT_TRUE(st.text.contains(QString::fromUtf8(f.text))) << f.code << ": " << st.text.toStdString();
    EXPECT_FALSE(st.text.contains("disk") || st.text.contains("driver")) << "never SQLite's English";
  }
}

TEST_F(StatistikTest, GamesWaitingForALockedStoreSurviveTheProgramAndAreRecordedLater)
{
  {
    Speicher s(pfad());
    ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 2).minute(1)));
  }
  QSqlQuery sperre = roh(pfad());
  ASSERT_TRUE(sperre.exec("BEGIN EXCLUSIVE"));
  {
    Speicher s(pfad());
    s.setzeWartezeit(20);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(zeichneAuf(s, gewonnen(kSechs, 3 + i).minute(2 + i)).grund,
                Stoerung::Grund::gesperrt);
    EXPECT_EQ(s.ausstehend(), 3u);
  }  // the program ends
  ASSERT_TRUE(sperre.exec("COMMIT"));
  EXPECT_TRUE(QFile::exists(pfad("statistik.sqlite.warteliste")));

  Speicher s(pfad());  // the next start
  EXPECT_EQ(s.ausstehend(), 3u);
  s.schreibeAusstehende();
  EXPECT_EQ(s.ausstehend(), 0u);
  EXPECT_EQ(s.anzahl(), 4u);
  EXPECT_EQ(s.werte(kSechs).ohneHilfe.verteilung, (std::map<int, int>{{2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  EXPECT_FALSE(QFile::exists(pfad("statistik.sqlite.warteliste")));

  // A program stopped after writing a waiting game but before taking it off the list
  // records it once only.
  Warteliste liste(pfad("statistik.sqlite.warteliste"));
  liste.fuegeHinzu(s.letzte(1).front());
  s.schreibeAusstehende();
  EXPECT_EQ(s.anzahl(), 4u);
  EXPECT_EQ(s.ausstehend(), 0u);
}

TEST_F(StatistikTest, AFailedExportKeepsTheOldFile)
{
  Speicher s(pfad());
  ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 3)));
  s.exportiere(pfad("export.csv"));
  QFile alt(pfad("export.csv"));
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  const QByteArray vorher = alt.readAll();
  ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 4).minute(1)));
  const kf::datei::Plattensync echt = kf::datei::plattensync;
  kf::datei::plattensync = [](int) { return EIO; };
  std::string meldung;
  try {
    s.exportiere(pfad("export.csv"));
  } catch (const kf::Fehler& e) {
    meldung = e.what();
  }
  kf::datei::plattensync = echt;
  EXPECT_EQ(meldung, "Die Datei „export.csv“ kann nicht geschrieben werden (Ein-/Ausgabefehler).");
  alt.seek(0);
  EXPECT_EQ(alt.readAll(), vorher);
}

}  // namespace

TEST_F(StatistikTest, ASecondLayoutIsBroughtUpToDateWithItsGamesKept)
{
  {
    QSqlQuery q = roh(pfad());
    for (const char* befehl :
         {"CREATE TABLE spiel (id INTEGER PRIMARY KEY, ende INTEGER NOT NULL, ziffern INTEGER NOT NULL,"
          " spiele INTEGER NOT NULL, doppelt INTEGER NOT NULL, ergebnis INTEGER NOT NULL, zeilen INTEGER NOT NULL,"
          " sekunden INTEGER NOT NULL, hilfen INTEGER NOT NULL, tipps INTEGER NOT NULL DEFAULT 0,"
          " mit_hilfe INTEGER NOT NULL, geheim TEXT NOT NULL, verlauf TEXT NOT NULL)",
          "CREATE INDEX spiel_werte ON spiel (ziffern, spiele, doppelt, mit_hilfe, ergebnis, zeilen, sekunden)",
          "CREATE INDEX spiel_folge ON spiel (ziffern, spiele, doppelt, mit_hilfe, ende, id, ergebnis)",
          "CREATE INDEX spiel_ende ON spiel (ende, id)",
          "INSERT INTO spiel VALUES (1, 1000, 6, 15, 1, 2, 1, 30, 0, 0, 0, '123456', '123456-60;')",
          "PRAGMA user_version = 2"})
      ASSERT_TRUE(q.exec(QLatin1String(befehl))) << befehl << q.lastError().text().toStdString();
    TearDown();
  }
  Speicher s(pfad());
  ASSERT_EQ(s.werte(kSechs).ohneHilfe.gewonnen, 1);
  const auto alt = s.spiel(1);
  ASSERT_TRUE(alt);
  EXPECT_FALSE(alt->tag);
  EXPECT_FALSE(alt->uebung);
  ASSERT_FALSE(zeichneAuf(s, gewonnen(kSechs, 2).tag(16)));
  EXPECT_EQ(s.letzte(1)[0].tag, QDate(2026, 12, 16));

  QSqlQuery q = roh(pfad());
  ASSERT_TRUE(q.exec("PRAGMA user_version") && q.next());
  EXPECT_EQ(q.value(0).toInt(), kSchema);
  ASSERT_TRUE(q.exec("SELECT count(*) FROM sqlite_master WHERE name IN ('spiel_tag', 'spiel_kennung')") && q.next());
  EXPECT_EQ(q.value(0).toInt(), 2);
}

TEST_F(StatistikTest, TheFirstTryOfADayCountsAndLaterOnesArePractice)
{
  const kf::Optionen sechsZwoelf{12, 6, false, true};
  Speicher s(pfad());
  const struct {
    Eintrag e;
    bool uebung;
  } faelle[] = {
      {gewonnen(kSechs, 4).tag(13), false},
      {verloren(kSechs, 15).tag(14), false},
      {gewonnen(kSechs, 3).tag(14).minute(5), true},    // the same day again
      {gewonnen(sechsZwoelf, 2).tag(14).minute(6), true},  // other rows, same secret
      {gewonnen(kVier, 5).tag(14).minute(7), false},     // another setup, another secret
      {aufgegeben(kSechs, 2).tag(15), false},   // given up: that day's result
      {gewonnen(kSechs, 6).tag(15).minute(1), true},
      {gewonnen(kSechs, 7), false},                // no day: never practice
  };
  for (const auto& f : faelle)
    ASSERT_FALSE(zeichneAuf(s, f.e));
  auto letzte = s.letzte(100);
  ASSERT_EQ(letzte.size(), std::size(faelle));
  std::sort(letzte.begin(), letzte.end(), [](const Eintrag& a, const Eintrag& b) { return a.id < b.id; });
  for (std::size_t i = 0; i < std::size(faelle); ++i)
    EXPECT_EQ(letzte[i].uebung, faelle[i].uebung) << i;

  // Practice is left out of the figures: of 6/15 the wins in 4 and 7 rows, the loss, the
  // game given up.
  const Uebersicht u = s.werte(kSechs);
  EXPECT_EQ(u.ohneHilfe.spiele, 4);
  EXPECT_EQ(u.ohneHilfe.gewonnen, 2);
  EXPECT_EQ(u.ohneHilfe.besteZeilen, 4);

  const Tageswerte heute = s.tageswerte(kSechs, QDate(2026, 12, 15));
  EXPECT_EQ(heute.tage, 3);
  EXPECT_EQ(heute.serie, 3);
  EXPECT_EQ(heute.laengsteSerie, 3);
  EXPECT_EQ(heute.heute, Ergebnis::aufgegeben);
  EXPECT_EQ(heute.uebungen, 3);
  const Tageswerte morgen = s.tageswerte(kSechs, QDate(2026, 12, 16));
  EXPECT_EQ(morgen.serie, 3) << "today still open: the streak runs to yesterday";
  EXPECT_FALSE(morgen.heute);
  EXPECT_EQ(s.tageswerte(kSechs, QDate(2026, 12, 17)).serie, 0) << "a day missed ends it";
  const Tageswerte vier = s.tageswerte(kVier, QDate(2026, 12, 14));
  EXPECT_EQ(vier.tage, 1);
  EXPECT_EQ(vier.heute, Ergebnis::gewonnen);
  EXPECT_EQ(vier.heuteZeilen, 5);
  EXPECT_TRUE(s.tagGespielt(QDate(2026, 12, 14), sechsZwoelf));
  EXPECT_FALSE(s.tagGespielt(QDate(2026, 12, 16), kSechs));
}

TEST_F(StatistikTest, DayNumberAndPracticeAreCheckedLikeEveryValue)
{
  Speicher s(pfad());
  Eintrag nummer = gewonnen(kVier, 3);
  nummer.nachNummer = true;
  ASSERT_FALSE(zeichneAuf(s, nummer));
  ASSERT_TRUE(s.letzte(1)[0].nachNummer);
  const QString gut = s.letzte(1)[0].spielnummer();
  struct Fall {
    const char* was;
    const char* setzen;
    bool sql = true;  // SQL can tell already (otherwise only the check of every record read)
  };
  const Fall faelle[] = {
      {"a day that is none", "tag = '2026-02-30'"},
      {"a day in another form", "tag = '16.12.2026'"},
      {"a day as a blob", "tag = x'3230'"},
      {"practice without a day", "tag = NULL, uebung = 1"},
      {"practice neither 0 nor 1", "tag = '2026-12-16', uebung = 2"},
      {"a number too short", "nummer = '1234567'"},
      {"the number of another game", "nummer = '00000000'", false},
  };
  QSqlQuery q = roh(pfad());
  for (const Fall& f : faelle) {
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE spiel SET tag = NULL, uebung = 0, nummer = '%1'").arg(gut)));
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE spiel SET %1").arg(QLatin1String(f.setzen))))
        << f.was << q.lastError().text().toStdString();
    if (f.sql) {
      EXPECT_EQ(s.anzahl(), 0u) << f.was;
    }
    EXPECT_TRUE(s.letzte(1).empty()) << f.was;
  }
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE spiel SET tag = '2026-12-16', uebung = 1, nummer = '%1'").arg(gut)));
  EXPECT_EQ(s.anzahl(), 1u);
}

TEST_F(StatistikTest, ADaysGameWaitingForTheStoreKeepsItsDay)
{
  Eintrag tag = gewonnen(kSechs, 3).tag(16);
  tag.uebung = true;
  Eintrag nummer = verloren(kVier, 12);
  nummer.nachNummer = true;
  const auto zurueck = Warteliste::ausText(Warteliste::alsText({tag, nummer, gewonnen(kSechs, 2)})).eintraege;
  ASSERT_EQ(zurueck.size(), 3u);
  EXPECT_EQ(zurueck[0].tag, QDate(2026, 12, 16));
  EXPECT_TRUE(zurueck[0].uebung);
  EXPECT_TRUE(zurueck[1].nachNummer);
  EXPECT_FALSE(zurueck[2].tag);
}

// One test of a record (pruefe): the store counts, lists and sums exactly the records the
// program takes when it reads them one by one. Every column of good records of each kind
// replaced by awkward values, one at a time: hostile values, times before 1970 and after
// 9999, days of such years, numbers of other games, identities of every shape – written
// into a store file by another tool, whose figures are then worked out from them.
TEST_F(StatistikTest, TheStoreAndTheProgramJudgeEveryRecordAlike)
{
  {
    Speicher s(pfad());
    s.oeffneVorab();  // the layout, empty
  }
  // The same columns without their types and NOT NULL, as a doctored file could have them:
  // then SQLite keeps whatever it is given.
  QSqlQuery q = ohneTypen();
  // The same awkward identity in many records: one a store of ours would never hold twice.
  ASSERT_TRUE(q.exec("DROP INDEX spiel_kennung"));
  const QString spalten = QStringLiteral("ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, tipps, "
                                         "mit_hilfe, geheim, verlauf, tag, nummer, uebung, kennung");
  // The number of the four-digit game without repeats on 12 rows whose secret is 1234.
  Eintrag nummernspiel;
  nummernspiel.optionen = kf::Optionen{12, 4, false, false};
  nummernspiel.geheim = {1, 2, 3, 4, 0, 0};
  const QString eigene = QLatin1Char('\'') + nummernspiel.spielnummer() + QLatin1Char('\'');
  const QString kennung = QStringLiteral("'0123456789abcdef0123456789abcdef'");
  const QStringList gute[] = {
      {"1700000000", "6", "15", "1", "2", "3", "60", "0", "0", "0", "'123456'",
       "'000099-00;000099-00;123456-60;'", "NULL", "NULL", "0", "NULL"},
      {"0", "4", "12", "0", "1", "12", "4294967295", "1", "3", "1", "'1234'",
       "'" + QStringLiteral("5678-00;").repeated(12) + "'", "NULL", eigene, "0", "NULL"},
      {"253402300799", "4", "12", "1", "0", "0", "0", "0", "1000000", "1", "'0000'", "''", "'2024-02-29'", "NULL", "1", "NULL"},
      {"-3600", "6", "15", "0", "2", "1", "9", "1", "0", "1", "'012345'", "'012345-60;'", "'1969-12-31'", "NULL", "0", "NULL"},
      {"-62135596800", "4", "15", "1", "0", "1", "9", "0", "0", "0", "'1123'", "'1111-11;'", "'0001-01-01'", "NULL", "0", "NULL"},
  };
  const QString seltsame[] = {
      "NULL", "-1", "0", "1", "2", "3", "4", "6", "12", "15", "4294967296", "253402300800", "-62135596801", "1000001",
      "6.0", "'6'", "x'06'", "''", "'1234'", "'123456'", "'12345x'", "'12345678'", eigene, "'1234567'", "'2026-02-29'",
      "'2026-04-31'", "'2026-13-01'", "'0999-12-31'", "'0000-12-31'", "'1969-12-31'", "'9999-12-31'", "'2026-1-01'",
      "'000099-00;000099-00;123456-60;'", "'000099-00;000099-00;123456-06;'", "'000099-00;000099-00;123456-60-'",
      "'000099-00;000099;00;123456-60;'", "'000x99-00;000099-00;123456-60;'", "'5678-00;'", "'012345-60;'",
      "'ä23456'", "'0123456789ABCDEF0123456789ABCDEF'", "'0123456789abcdef0123456789abcde'",
      "'0123456789abcdef0123456789abcdeg'",
  };
  ASSERT_TRUE(q.exec("BEGIN"));
  int n = 0;
  for (const QStringList& gut : gute)
    for (int spalte = 0; spalte < gut.size(); ++spalte)
      for (const QString& wert : seltsame) {
        QStringList werte = gut;
        werte[spalte] = wert;
        // Each its own identity where it has one: a unique identity is the store's rule, not
        // the record's.
        if (werte.last() == "NULL" && spalte != 15)
          werte.last() = QStringLiteral("'%1'").arg(QString::number(++n, 16).rightJustified(32, u'0'));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO spiel (%1) VALUES (%2)").arg(spalten, werte.join(u','))))
            << q.lastError().text().toStdString();
      }
  ASSERT_TRUE(q.exec("COMMIT"));
  // The program's verdict, record by record.
  std::size_t gut = 0, schlecht = 0;
  std::vector<qint64> guteIds;
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM spiel").arg(QLatin1String(intern::kSpalten))));
  while (q.next()) {
    if (const auto e = pruefe(intern::rohwerte(q))) {
      ++gut;
      guteIds.push_back(e->id);
    } else {
      ++schlecht;
    }
  }
  TearDown();
  EXPECT_GT(gut, 150u);
  EXPECT_GT(schlecht, 1500u);

  // The store's: its counts, its lists and its figures take exactly those.
  Speicher s(pfad());
  EXPECT_EQ(s.anzahl(), gut);
  EXPECT_EQ(s.unbrauchbar(), schlecht);
  const auto alle = s.letzte(100000);
  ASSERT_EQ(alle.size(), gut);
  std::vector<qint64> gelistet;
  for (const Eintrag& e : alle)
    gelistet.push_back(e.id);
  std::sort(gelistet.begin(), gelistet.end());
  std::sort(guteIds.begin(), guteIds.end());
  EXPECT_EQ(gelistet, guteIds);
  int summe = 0;
  for (const kf::Optionen& art : {kf::Optionen{15, 6, false, true}, kf::Optionen{12, 4, false, false},
                                  kf::Optionen{12, 4, false, true}, kf::Optionen{15, 6, false, false},
                                  kf::Optionen{15, 4, false, true}, kf::Optionen{12, 6, false, true},
                                  kf::Optionen{15, 4, false, false}, kf::Optionen{12, 6, false, false}}) {
    const Uebersicht u = s.werte(art);
    summe += u.ohneHilfe.spiele + u.mitHilfe.spiele;
    summe += s.tageswerte(art, QDate(2026, 1, 1)).uebungen * (art.zeilen() == 15 ? 1 : 0);
  }
  EXPECT_EQ(static_cast<std::size_t>(summe), gut) << "every usable game in its group once (practice apart)";
}

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
