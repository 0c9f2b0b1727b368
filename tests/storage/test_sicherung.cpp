// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy's text and its place on disk.
#include "fehler.h"
#include "sicherung_ablage.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

namespace s = kf::sicherung;

s::Stand dreiZeilen()
{
  kf::Spiel spiel;
  spiel.setzeOptionen({12, 4, false, false});
  spiel.gesucht = {1, 2, 3, 4, 7, 8};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c)
      spiel.zelle(r, c) = std::to_string((r + c) % 10);
    spiel.zelle(r, kf::kSpalteGut) = "1";
    spiel.zelle(r, kf::kSpalteRichtig) = "0";
  }
  spiel.zeile = 3;
  spiel.sekunden = 4000;
  kf::sicherung::Stand stand;
  stand.spiel = spiel;
  stand.hilfen = true;
  stand.tipps = 3;
  stand.ausDatei = 1;
  stand.spielzeit = 4321;
  return stand;
}

TEST(SicherungText, AGameComesBackAsItWasWhateverItsFileIsCalled)
{
  for (const char* name : {"", "/home/ü/spiel.kfd", "/tmp/zwei\nZeilen=1.kfd", "C:\\Spiele\\%41.kfd"}) {
    s::Stand stand = dreiZeilen();
    stand.spiel.dateiname = name;
    stand.spiel.offen = std::string(name).empty();
    const s::Stand zurueck = s::ausText(s::alsText(stand));
    EXPECT_EQ(zurueck.spiel.dateiname, name);
    EXPECT_EQ(zurueck.spiel.offen, stand.spiel.offen);
    for (int r = 0; r < kf::kZeilen; ++r)
      for (int c : {0, 1, 2, 3, kf::kSpalteGut, kf::kSpalteRichtig})
        EXPECT_EQ(zurueck.spiel.zelle(r, c), stand.spiel.zelle(r, c)) << r << "," << c;
    EXPECT_EQ(zurueck.spiel.gesucht, stand.spiel.gesucht) << "all six secret digits, also in a four-digit game";
    EXPECT_EQ(zurueck.spiel.zeile, 3u);
    EXPECT_EQ(zurueck.spiel.sekunden, 4000u);
    EXPECT_EQ(zurueck.spiel.optionen(), stand.spiel.optionen());
    EXPECT_TRUE(zurueck.hilfen);
    EXPECT_EQ(zurueck.tipps, 3);
    EXPECT_EQ(zurueck.ausDatei, 1);
    EXPECT_EQ(zurueck.spielzeit, 4321u);
  }
}

TEST(SicherungText, ADaysOrNumberedGameComesBackAsSuchAndAnOlderCopyAsADrawnOne)
{
  using Woher = kf::Herkunft::Woher;
  const kf::Herkunft arten[] = {
      {},
      {Woher::tag, kf::Datum{std::chrono::year(2026), std::chrono::December, std::chrono::day(16)}, false},
      {Woher::tag, kf::Datum{std::chrono::year(2027), std::chrono::January, std::chrono::day(1)}, true},
      {Woher::nummer, {}, false},
  };
  for (const kf::Herkunft& art : arten) {
    s::Stand stand = dreiZeilen();
    stand.herkunft = art;
    const QByteArray text = s::alsText(stand);
    EXPECT_EQ(s::ausText(text).herkunft, art) << text.toStdString();
    // The saved-game part is the same whatever the kind.
    EXPECT_TRUE(text.endsWith(s::alsText(dreiZeilen()).mid(s::alsText(dreiZeilen()).indexOf("\n--\n"))));
  }
  // A copy of a program before the kinds: a game drawn at random.
  EXPECT_EQ(s::ausText(s::alsText(dreiZeilen())).herkunft, kf::Herkunft{});
  // A day that is none is damage.
  const QByteArray tag = QByteArray(s::alsText(dreiZeilen())).replace("spielzeit=4321\n", "spielzeit=4321\ntag=2026-02-30\n");
  EXPECT_THROW(s::ausText(tag), kf::Fehler);
}

TEST(SicherungText, ADamagedCopyIsRefusedWithAReason)
{
  const QByteArray gut = s::alsText(dreiZeilen());
  const struct {
    const char* was;
    QByteArray text;
  } faelle[] = {
      {"nothing", ""},
      {"another file", "KF1.0\n15 6 0 1\n"},
      {"no game", "Knobelfux-Sicherung 1\ndatei=\noffen=1\nhilfen=0\ntipps=0\nausDatei=0\nspielzeit=0\n"},
      {"a value missing", QByteArray(gut).replace("tipps=3\n", "")},
      {"a value that is no number", QByteArray(gut).replace("spielzeit=4321", "spielzeit=viel")},
      {"a negative value", QByteArray(gut).replace("tipps=3", "tipps=-3")},
      {"an unplayable game", QByteArray(gut).replace("\n12 4 0 0\n", "\n13 4 0 0\n")},
      {"rows missing", gut.left(gut.lastIndexOf("\n", gut.size() - 2) + 1)},
  };
  for (const auto& f : faelle) {
    try {
      s::ausText(f.text);
      ADD_FAILURE() << f.was << " was taken";
    } catch (const kf::Fehler& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("Die Sicherung ist beschädigt: ")) << f.was << ": " << e.what();
    }
  }
}

TEST(SicherungAblage, TwoProgramsNeverShareACopyAndTheNewestLeftOneIsTakenOver)
{
  QTemporaryDir ordner;
  // Each as a running program holds it; reset() is what the program's end (or death) does.
  std::optional<s::Ablage> erste(std::in_place, ordner.path());
  std::optional<s::Ablage> zweite(std::in_place, ordner.path());
  const QString a = erste->datei();
  const QString b = zweite->datei();
  ASSERT_FALSE(a.isEmpty());
  ASSERT_FALSE(b.isEmpty());
  EXPECT_NE(a, b);
  EXPECT_FALSE(s::Ablage(ordner.path()).findeVerwaiste()) << "both are held by running programs";

  // Both programs end without taking their copies away; the newer copy is offered first.
  for (const QString& datei : {a, b}) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    s::Stand stand = dreiZeilen();
    stand.tipps = datei == b ? 9 : 1;
    f.write(s::alsText(stand));
    f.flush();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(datei == b ? 10 : 0), QFileDevice::FileModificationTime));
  }
  erste.reset();
  zweite.reset();
  s::Ablage dritte(ordner.path());
  const auto fund = dritte.findeVerwaiste();
  ASSERT_TRUE(fund && fund->stand);
  EXPECT_EQ(fund->stand->tipps, 9);
  s::Ablage vierte(ordner.path());
  const auto nochEiner = vierte.findeVerwaiste();
  ASSERT_TRUE(nochEiner && nochEiner->stand);
  EXPECT_EQ(nochEiner->stand->tipps, 1) << "the one found first is held until it is decided; the older one is next";
  dritte.uebernimmVerwaiste();
  EXPECT_EQ(dritte.datei(), b) << "taken over, it is this program's copy";
  vierte.lasseVerwaiste();
  EXPECT_TRUE(QFile::exists(a)) << "let go, it waits for the next start";
  dritte.entferne();
  EXPECT_FALSE(QFile::exists(b));
}

}  // namespace

namespace {

// A place for the copy that cannot be had says why, in the system's words: a folder that
// cannot be made is not "no room for it".
TEST(SicherungAblage, NoPlaceForTheCopyNamesTheSystemsReason)
{
  QTemporaryDir ordner;
  QFile imWeg(ordner.filePath("datei"));
  ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
  imWeg.close();
  s::Ablage ablage(ordner.filePath("datei/sicherung"));
  EXPECT_TRUE(ablage.datei().isEmpty());
  EXPECT_TRUE(ablage.grund().contains("kein Verzeichnis")) << ablage.grund().toStdString();
  EXPECT_FALSE(ablage.grund().contains("kein Platz"));
}

}  // namespace
