// The settings store, closing the window and the options dialog.
#include "einstellungen.h"
#include "fenster.h"
#include "spieldatei.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

namespace e = kf::einstellungen;

class Speicher : public testing::Test {
protected:
  QSettings speicher{QTemporaryDir().path() + QStringLiteral("/k.ini"), QSettings::IniFormat};
  void SetUp() override { speicher.clear(); }
};

TEST_F(Speicher, NoValuesAtAllIsAFirstRunWithDefaults)
{
  const auto g = e::lese(speicher);
  EXPECT_TRUE(g.fehler.isEmpty());
  EXPECT_EQ(g.werte.spiele, 15);
  EXPECT_EQ(g.werte.ziffern, 6);
  EXPECT_FALSE(g.werte.zeit);
  EXPECT_TRUE(g.werte.doppelt);
  EXPECT_FALSE(g.werte.oben);
}

struct Kaputt {
  const char* name;
  std::vector<std::pair<const char*, QVariant>> werte;
  const char* fehler;
  std::int32_t spiele, ziffern;
  bool zeit, doppelt;
};

void PrintTo(const Kaputt& k, std::ostream* os) { *os << k.name; }

class KaputteWerte : public Speicher, public testing::WithParamInterface<Kaputt> {};

TEST_P(KaputteWerte, EachValueOnItsOwnAndTheFirstBadOneNamed)
{
  const auto& k = GetParam();
  for (const auto& [name, wert] : k.werte)
    speicher.setValue(QLatin1String(name), wert);
  const auto g = e::lese(speicher);
  EXPECT_EQ(g.fehler, QString::fromUtf8(k.fehler));
  EXPECT_EQ(g.werte.spiele, k.spiele);
  EXPECT_EQ(g.werte.ziffern, k.ziffern);
  EXPECT_EQ(g.werte.zeit, k.zeit);
  EXPECT_EQ(g.werte.doppelt, k.doppelt);
}

INSTANTIATE_TEST_SUITE_P(Table, KaputteWerte, testing::Values(
    Kaputt{"AllesDa", {{"top", 10}, {"left", 20}, {"width", 500}, {"height", 700}, {"spiele", 12},
                       {"ziffern", 4}, {"zeit", 7}, {"doppelt", 0}}, "", 12, 4, true, false},
    Kaputt{"NurEinige", {{"top", 10}, {"left", 20}, {"ziffern", 4}},
           "Failed to get data for 'width'", 15, 4, false, true},
    Kaputt{"KeineZahl", {{"spiele", "abc"}, {"ziffern", 4}, {"zeit", 1}, {"doppelt", 1},
                         {"top", 1}, {"left", 1}, {"width", 400}, {"height", 400}},
           "Invalid data type for 'spiele'", 15, 4, true, true},
    Kaputt{"UeberZweiunddreissigBit", {{"spiele", "4294967308"}, {"ziffern", 6}, {"zeit", 0},
                                       {"doppelt", 1}, {"top", 1}, {"left", 1}, {"width", 400}, {"height", 400}},
           "Invalid data type for 'spiele'", 15, 6, false, true},
    Kaputt{"AusserhalbDesBereichs", {{"spiele", 13}, {"ziffern", 0}, {"zeit", 1}, {"doppelt", 0},
                                     {"top", 1}, {"left", 1}, {"width", 400}, {"height", 400}},
           "Ungültiger Wert 13 für 'spiele'", 15, 6, true, false}));

TEST_F(Speicher, HintsSwitchIsOptionalButChecked)
{
  const std::pair<const char*, int> alte[] = {{"top", 1}, {"left", 1}, {"width", 400}, {"height", 400},
                                              {"spiele", 15}, {"ziffern", 6}, {"zeit", 0}, {"doppelt", 1}};
  for (const auto& [name, wert] : alte)
    speicher.setValue(QLatin1String(name), wert);
  // A store from before the hints: no error, hints off.
  auto g = e::lese(speicher);
  EXPECT_TRUE(g.fehler.isEmpty());
  EXPECT_FALSE(g.werte.hilfen);
  speicher.setValue("hilfen", 1);
  EXPECT_TRUE(e::lese(speicher).werte.hilfen);
  speicher.setValue("hilfen", "ja");
  g = e::lese(speicher);
  EXPECT_EQ(g.fehler, "Invalid data type for 'hilfen'");
  EXPECT_FALSE(g.werte.hilfen);
}

TEST_F(Speicher, WritesAllNineValuesWithFlagsAsZeroOrOne)
{
  e::Werte w = e::vorgaben();
  w.oben = 5;
  w.links = 6;
  w.breite = 480;
  w.hoehe = 650;
  w.zeit = true;
  w.hilfen = true;
  EXPECT_TRUE(e::schreibe(speicher, w).isEmpty());
  for (const char* name : {"top", "left", "width", "height", "spiele", "ziffern", "zeit", "doppelt", "hilfen"})
    EXPECT_TRUE(speicher.contains(QLatin1String(name))) << name;
  EXPECT_EQ(speicher.value("zeit").toInt(), 1);
  EXPECT_EQ(speicher.value("hilfen").toInt(), 1);
  EXPECT_EQ(speicher.value("left").toInt(), 6);
}

TEST(SpeicherSchreiben, AnUnwritableStoreGivesTheErrorText)
{
  QTemporaryDir ordner;
  QFile blockade(ordner.filePath("datei"));
  ASSERT_TRUE(blockade.open(QIODevice::WriteOnly));
  blockade.close();
  // A folder that cannot be made, because a file stands where it would be.
  QSettings speicher(ordner.filePath("datei/unter/k.ini"), QSettings::IniFormat);
  EXPECT_EQ(e::schreibe(speicher, e::vorgaben()), "Failed to set data for 'left'");
}

class Schliessen : public MitFenster {};

TEST_F(Schliessen, FirstRunStartsWithDefaultsAndClosingStoresAllValues)
{
  EXPECT_EQ(z().spiel().spiele, 15);
  EXPECT_EQ(z().spiel().ziffern, 6);
  EXPECT_FALSE(z().spiel().zeit);
  EXPECT_TRUE(z().spiel().doppelt);
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
  frage->antworten = {false};
  EXPECT_TRUE(fenster->close());
  EXPECT_EQ(frage->fragen, std::vector<QString>{"Soll das angefangene Spiel gespeichert werden?"});
  QSettings speicher;
  for (const char* name : {"top", "left", "width", "height", "spiele", "ziffern", "zeit", "doppelt"})
    EXPECT_TRUE(speicher.contains(QLatin1String(name))) << name;
}

TEST_F(Schliessen, NothingAskedWhenSaved)
{
  z().spiel().offen = false;
  EXPECT_TRUE(fenster->close());
  EXPECT_TRUE(frage->fragen.empty());
}

TEST_F(Schliessen, YesWithoutANameRunsSaveAs)
{
  QTemporaryDir ordner;
  frage->antworten = {true};
  frage->dateien = {ordner.filePath("ende")};
  EXPECT_TRUE(fenster->close());
  EXPECT_TRUE(QFile::exists(ordner.filePath("ende.kfd")));
}

TEST_F(Schliessen, AFailedWriteKeepsTheWindowOpen)
{
  QTemporaryDir ordner;
  z().spiel().dateiname = ordner.filePath("fehlt/spiel.kfd").toStdString();
  frage->antworten = {true};
  EXPECT_FALSE(fenster->close());
  EXPECT_TRUE(fenster->isVisible());
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  EXPECT_TRUE(frage->fehlerMeldungen[0].endsWith(" Spiel kann nicht gespeichert werden."));
}

TEST_F(Schliessen, AnUnwritableStoreIsReportedAndClosingGoesOn)
{
  QTemporaryDir ordner;
  QFile blockade(ordner.filePath("datei"));
  ASSERT_TRUE(blockade.open(QIODevice::WriteOnly));
  blockade.close();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.filePath("datei/unter"));
  frage->antworten = {false};
  const bool geschlossen = fenster->close();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungsOrdner());
  EXPECT_TRUE(geschlossen);
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  EXPECT_EQ(frage->fehlerMeldungen[0],
            "Failed to set data for 'left' in Registry konnte nicht geschrieben werden.");
  EXPECT_EQ(frage->fragen.size(), 1u) << "the save question still comes";
}

class MitGespeichertenWerten : public MitFenster {
protected:
  void vorEinrichten() override
  {
    QSettings s;
    s.setValue("top", 40);
    s.setValue("left", 30);
    s.setValue("width", 100000);  // larger than any screen
    s.setValue("height", 90);
    s.setValue("spiele", 12);
    s.setValue("ziffern", "vier");
    s.setValue("zeit", 7);
    s.setValue("doppelt", 0);
  }
};

TEST_F(MitGespeichertenWerten, BadValuesGetDefaultsTheRestIsReadAndOneErrorIsShown)
{
  ASSERT_EQ(frage->fehlerMeldungen.size(), 1u);
  EXPECT_EQ(frage->fehlerMeldungen[0], "Invalid data type for 'ziffern' Registry konnte nicht gelesen werden.");
  EXPECT_EQ(z().spiel().spiele, 12);
  EXPECT_EQ(z().spiel().ziffern, 6);
  EXPECT_TRUE(z().spiel().zeit);
  EXPECT_FALSE(z().spiel().doppelt);
  EXPECT_FALSE(z().feld(12, 0)->isVisible());
  // A usable size on a visible screen.
  const QRect frei = fenster->screen()->availableGeometry();
  EXPECT_LE(fenster->width(), frei.width());
  EXPECT_GE(fenster->height(), fenster->minimumSizeHint().height());
  EXPECT_TRUE(frei.intersects(fenster->geometry()));

  z().spiel().offen = false;
  fenster->close();
  EXPECT_EQ(QSettings().value("zeit").toInt(), 1);
  EXPECT_EQ(QSettings().value("ziffern").toInt(), 6);
}

class Optionen : public MitFenster {
protected:
  // Opens the options; `spieler` is what the player does with them.
  void optionen(std::function<int(Tdlg_optionen&)> spieler)
  {
    frage->dialoge.push_back([spieler](QDialog& d) { return spieler(static_cast<Tdlg_optionen&>(d)); });
    z().act_optionenExecute();
  }
};

TEST_F(Optionen, DialogShowsTheOptionsByThresholds)
{
  // The same thresholds as the board's: more than 14 rows is the long board, more than 5
  // digits the six-digit game.
  struct Fall { std::int32_t spiele, ziffern; bool zeit, doppelt; int i0, i1, i2, i3; };
  const Fall faelle[] = {{12, 4, true, false, 1, 1, 1, 1}, {15, 6, false, true, 0, 0, 0, 0},
                         {14, 5, false, true, 1, 1, 0, 0}, {0, 0, true, true, 1, 1, 1, 0},
                         {99, 99, false, false, 0, 0, 0, 1}};
  for (const Fall& f : faelle) {
    z().spiel().spiele = f.spiele;
    z().spiel().ziffern = f.ziffern;
    z().spiel().zeit = f.zeit;
    z().spiel().doppelt = f.doppelt;
    optionen([&](Tdlg_optionen& d) {
      EXPECT_EQ(d.rgr_spiele->itemIndex(), f.i0) << f.spiele;
      EXPECT_EQ(d.rgr_zahlen->itemIndex(), f.i1) << f.ziffern;
      EXPECT_EQ(d.rgr_zeit->itemIndex(), f.i2);
      EXPECT_EQ(d.rgr_gleich->itemIndex(), f.i3);
      return int(QDialog::Rejected);
    });
  }
  EXPECT_EQ(MitFenster::optionen->rgr_zahlen->eintrag(1), "4 Ziffern ");
  EXPECT_EQ(MitFenster::optionen->btn_help->text(), "&Hilfe ");
}

TEST_F(Optionen, CancelChangesNothing)
{
  z().spiel().zelle(0, 0) = "3";
  z().spiel().zeile = 1;
  const auto gesucht = z().spiel().gesucht;
  optionen([](Tdlg_optionen& d) {
    d.rgr_spiele->setItemIndex(1);
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(z().spiel().spiele, 15);
  EXPECT_EQ(z().spiel().zeile, 1u);
  EXPECT_EQ(z().spiel().gesucht, gesucht);
  EXPECT_TRUE(frage->fragen.empty());
}

TEST_F(Optionen, OkAsksFirstSavesWithTheOldOptionsThenAppliesAndStartsANewGame)
{
  QTemporaryDir ordner;
  z().spiel().dateiname = ordner.filePath("alt.kfd").toStdString();
  z().spiel().zeile = 1;
  for (int c = 0; c < 8; ++c)
    z().spiel().zelle(0, c) = "1";
  frage->antworten = {true};
  optionen([](Tdlg_optionen& d) {
    d.rgr_spiele->setItemIndex(1);
    d.rgr_zahlen->setItemIndex(1);
    d.rgr_zeit->setItemIndex(1);
    d.rgr_gleich->setItemIndex(1);
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(frage->fragen.size(), 1u);
  const kf::Spiel gespeichert = kf::datei::leseSpiel(ordner.filePath("alt.kfd"), z().spiel());
  EXPECT_EQ(gespeichert.spiele, 15);
  EXPECT_EQ(gespeichert.ziffern, 6);

  EXPECT_EQ(z().spiel().spiele, 12);
  EXPECT_EQ(z().spiel().ziffern, 4);
  EXPECT_TRUE(z().spiel().zeit);
  EXPECT_FALSE(z().spiel().doppelt);
  EXPECT_EQ(z().spiel().zeile, 0u);
  EXPECT_FALSE(z().feld(12, 0)->isVisible());
  EXPECT_FALSE(z().feld(0, 4)->isVisible());

  frage->antworten = {false};
  optionen([](Tdlg_optionen& d) {
    d.rgr_spiele->setItemIndex(0);
    d.rgr_zahlen->setItemIndex(0);
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(z().spiel().spiele, 15);
  EXPECT_TRUE(z().feld(14, 5)->isVisible());
}

}  // namespace
