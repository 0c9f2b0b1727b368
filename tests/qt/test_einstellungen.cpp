// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store, closing the window and the options dialog.
#include "einstellungen.h"
#include "fenster.h"
#include "spieldatei.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace e = kf::einstellungen;

// Opened without Text mode, so the bytes land exactly as given, "\r\n" and byte order mark
// included, and an existing file is cut to nothing first. The file closes when f goes out of
// scope, so a store opened afterwards finds the whole text. A failed ASSERT leaves only this
// helper; the calling test is marked failed but runs on.
void schreibeText(const QString& datei, const QByteArray& text)
{
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

// A file that cannot be opened gives the same empty array as an empty file. Callers compare with
// real content, so both cases fail their check.
QByteArray leseText(const QString& datei)
{
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The expected message is spelled out here, not taken from the program, so a change of its wording
// shows up as a failure. Both places are filled by one arg() call, so a "%1" within the path would
// not be replaced in turn.
QString ungueltig(const char* schluessel, const QString& datei)
{
  return QStringLiteral("Die Einstellung „%1“ fehlt oder ist ungültig. Knobelfux verwendet dafür den Standardwert.\nDatei: %2")
      .arg(QLatin1String(schluessel), datei);
}

QString nichtGelesen(const QString& datei, const QString& grund)
{
  return "Die Einstellungen konnten nicht gelesen werden (" + grund
         + "). Knobelfux verwendet die Standardeinstellungen und lässt die Datei, wie sie ist.\nDatei: " + datei;
}

// The same text is expected from e::schreibe() and, when the window closes, among the messages
// shown to the player.
QString nichtGespeichert(const QString& datei)
{
  return "Die Einstellungen konnten nicht gespeichert werden. Knobelfux spielt weiter; die Optionen gelten bis "
         "zum Beenden.\nDatei: " + datei;
}

// The user's configuration folder moved elsewhere for the life of the object.
class Konfigurationsordner {
public:
  // The old value is taken in the initialiser, before the body overwrites the variable.
  explicit Konfigurationsordner(const QString& pfad) : alt_(qgetenv("XDG_CONFIG_HOME"))
  {
    qputenv("XDG_CONFIG_HOME", pfad.toUtf8());
  }
  // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
  ~Konfigurationsordner() { qputenv("XDG_CONFIG_HOME", alt_); }

private:
  QByteArray alt_;
};

// The order of the members matters: the path needs the folder and the store needs the path. They
// are destroyed in reverse, so the store writes out pending values while its folder still exists.
// GoogleTest builds a new fixture for each test, so no values carry over.
class Speicher : public testing::Test {
protected:
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("k.conf"));
  QSettings speicher{datei, e::format()};
};

// A store without a single key gives no message, while one that holds only some of its keys does;
// see the row "NurEinige" below.
TEST_F(Speicher, NoValuesAtAllIsAFirstRunWithDefaults)
{
  const auto g = e::lese(speicher);
  EXPECT_TRUE(g.fehler.isEmpty());
  EXPECT_EQ(g.werte.optionen.spiele, 15);
  EXPECT_EQ(g.werte.optionen.ziffern, 6);
  EXPECT_FALSE(g.werte.optionen.zeit);
  EXPECT_TRUE(g.werte.optionen.doppelt);
  EXPECT_FALSE(g.werte.oben);
}

// One row of the table: what is put into the store, which key the message must name, and the four
// options that must come out.
struct Kaputt {
  const char* name;
  std::vector<std::pair<const char*, QVariant>> werte;
  const char* fehler;  // the key the message names, or ""
  std::int32_t spiele, ziffern;
  bool zeit, doppelt;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Kaputt& k, std::ostream* os) { *os << k.name; }

// WithParamInterface instead of TestWithParam, because Speicher already derives from testing::Test
// and a second Test base would be ambiguous.
class KaputteWerte : public Speicher, public testing::WithParamInterface<Kaputt> {};

TEST_P(KaputteWerte, EachValueOnItsOwnAndTheFirstBadOneNamed)
{
  const auto& k = GetParam();
  for (const auto& [name, wert] : k.werte)
    speicher.setValue(QLatin1String(name), wert);
  const auto g = e::lese(speicher);
  // The first character decides: an empty key means that no message may come at all.
  EXPECT_EQ(g.fehler, *k.fehler ? ungueltig(k.fehler, datei) : QString());
  EXPECT_EQ(g.werte.optionen.spiele, k.spiele);
  EXPECT_EQ(g.werte.optionen.ziffern, k.ziffern);
  EXPECT_EQ(g.werte.optionen.zeit, k.zeit);
  EXPECT_EQ(g.werte.optionen.doppelt, k.doppelt);
}

// In "NurEinige" width, height and three options are missing; only width is named, and ziffern
// keeps its 4. The number 4294967308 is 2^32 + 12: cut to 32 bits it would pass as a valid 12, so
// the expected 15 proves the range is checked first. In the last row both spiele 13 and ziffern 0
// are refused, yet only spiele is named, while zeit and doppelt are still taken. A zeit of 7
// counts as on.
INSTANTIATE_TEST_SUITE_P(Table, KaputteWerte, testing::Values(
    Kaputt{"AllesDa", {{"top", 10}, {"left", 20}, {"width", 500}, {"height", 700}, {"spiele", 12},
                       {"ziffern", 4}, {"zeit", 7}, {"doppelt", 0}}, "", 12, 4, true, false},
    Kaputt{"NurEinige", {{"top", 10}, {"left", 20}, {"ziffern", 4}}, "width", 15, 4, false, true},
    Kaputt{"KeineZahl", {{"spiele", "abc"}, {"ziffern", 4}, {"zeit", 1}, {"doppelt", 1},
                         {"top", 1}, {"left", 1}, {"width", 400}, {"height", 400}},
           "spiele", 15, 4, true, true},
    Kaputt{"UeberZweiunddreissigBit", {{"spiele", "4294967308"}, {"ziffern", 6}, {"zeit", 0},
                                       {"doppelt", 1}, {"top", 1}, {"left", 1}, {"width", 400}, {"height", 400}},
           "spiele", 15, 6, false, true},
    Kaputt{"AusserhalbDesBereichs", {{"spiele", 13}, {"ziffern", 0}, {"zeit", 1}, {"doppelt", 0},
                                     {"top", 1}, {"left", 1}, {"width", 400}, {"height", 400}},
           "spiele", 15, 6, true, false}));

TEST_F(Speicher, HintsSwitchIsOptionalButChecked)
{
  // The eight older keys, all valid, so that a message further down can only come from hilfen.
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
  // The store held a valid 1 just before. A bad value falls back to the default, off, and not to
  // the last good value.
  speicher.setValue("hilfen", "ja");
  g = e::lese(speicher);
  EXPECT_EQ(g.fehler, ungueltig("hilfen", datei));
  EXPECT_FALSE(g.werte.hilfen);
}

TEST_F(Speicher, WritesAllNineValuesAsPlainIntegerLines)
{
  e::Werte w = e::vorgaben();
  w.oben = 5;
  w.links = 6;
  w.breite = 480;
  w.hoehe = 650;
  w.optionen.zeit = true;
  w.hilfen = true;
  EXPECT_TRUE(e::schreibe(speicher, w).isEmpty());
  // The file is read directly from disk, so e::schreibe() must have flushed the store before it
  // returned. Keys come out sorted, switches as 0 or 1. The lines for spiele, ziffern and doppelt
  // show the defaults, which the test left alone.
  EXPECT_EQ(leseText(datei), "[General]\ndoppelt=1\nheight=650\nhilfen=1\nleft=6\nspiele=15\n"
                             "top=5\nwidth=480\nzeit=1\nziffern=6\n");
  // Qt's own format reads the file as well, as an earlier version of the program does.
  QSettings alt(datei, QSettings::IniFormat);
  EXPECT_EQ(alt.value("left").toInt(), 6);
  EXPECT_EQ(alt.value("hilfen").toInt(), 1);
}

TEST_F(Speicher, AValueIsNeverTakenApartAsAQtVariant)
{
  // As Qt writes a 32-bit integer that claims 26.8 GB of data: never read as a variant.
  schreibeText(datei, "\xEF\xBB\xBFtop=10\n; von Hand\n[General]\r\nleft = 20\nwidth=500\nheight=700\n"
                      "spiele=@Variant(\\0\\0\\0\\t2\\0\\0\\0\\f)\nziffern=4\n# Ende\nzeit=1\ndoppelt=0\n"
                      "kaputt\n[Fenster]\nbreite=3\n");
  // The text also holds what a hand-edited file may contain: a byte order mark, a key before the
  // first section, comments with ; and #, a "\r\n" line end, blanks around "=" and a line without
  // "=". None of these may disturb the values around them, and a key in another section is reached
  // as "Fenster/breite".
  QSettings gelesen(datei, e::format());
  EXPECT_EQ(gelesen.status(), QSettings::NoError);
  // The type is checked as well as the text: a decoded variant would have another type, even if it
  // could be turned into a string.
  EXPECT_EQ(gelesen.value("spiele").typeId(), QMetaType::QString);
  EXPECT_EQ(gelesen.value("spiele").toString(), "@Variant(\\0\\0\\0\\t2\\0\\0\\0\\f)");
  EXPECT_EQ(gelesen.value("Fenster/breite").toString(), "3");
  const auto g = e::lese(gelesen);
  // The untouched text is no number, so spiele alone falls back to 15; ziffern, zeit and doppelt,
  // which stand after it in the file, are still read.
  EXPECT_EQ(g.fehler, ungueltig("spiele", datei));
  EXPECT_EQ(g.werte.optionen.spiele, 15);
  EXPECT_EQ(g.werte.optionen.ziffern, 4);
  EXPECT_EQ(g.werte.oben, 10);
  EXPECT_EQ(g.werte.links, 20);
  EXPECT_TRUE(g.werte.optionen.zeit);
  EXPECT_FALSE(g.werte.optionen.doppelt);
}

TEST_F(Speicher, ASyntaxErrorInTheOldFileIsNoWriteError)
{
  // The section header lacks its closing bracket, and the nine lines are otherwise in order.
  const QByteArray alt = "[General\ntop=1\nleft=1\nwidth=400\nheight=400\nspiele=12\nziffern=4\nzeit=0\ndoppelt=1\n";
  // Qt's own format marks such a file with a FormatError that stays with the store.
  const QString ini = ordner.filePath(QStringLiteral("k.ini"));
  schreibeText(ini, alt);
  QSettings qtFormat(ini, QSettings::IniFormat);
  // A precondition: without this error already in the store, the write below would prove nothing.
  ASSERT_EQ(qtFormat.status(), QSettings::FormatError);
  // The status was an error before the write began, so e::schreibe() cannot simply report any
  // status other than NoError as a failed write.
  EXPECT_EQ(e::schreibe(qtFormat, e::vorgaben()), QString());
  EXPECT_TRUE(leseText(ini).contains("ziffern=6"));

  schreibeText(datei, alt);
  QSettings eigenes(datei, e::format());
  // The same bytes in the program's own format: the broken header costs no values, and the 12
  // below it is read.
  EXPECT_EQ(e::lese(eigenes).werte.optionen.spiele, 12);
  EXPECT_EQ(e::schreibe(eigenes, e::vorgaben()), QString());
  EXPECT_TRUE(leseText(datei).contains("ziffern=6"));
}

TEST_F(Speicher, AFileThatCannotBeReadGivesDefaultsAndSaysSoOnce)
{
  // Root reads any file, so a folder stands in the file's place.
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("k.conf")));
  QSettings ordnerStattDatei(datei, e::format());
  auto g = e::lese(ordnerStattDatei);
  EXPECT_EQ(g.fehler, nichtGelesen(datei, "ist ein Verzeichnis"));
  EXPECT_EQ(g.werte.optionen.spiele, 15);
  EXPECT_EQ(e::schreibe(ordnerStattDatei, e::vorgaben()),
            nichtGespeichert(datei));

  if (geteuid() == 0)
    return;
  const QString gesperrt = ordner.filePath(QStringLiteral("gesperrt.conf"));
  schreibeText(gesperrt, "[General]\nspiele=12\n");
  // An empty set takes away every permission bit. The temporary folder can still be cleared, since
  // deleting a file depends on the rights of its folder.
  ASSERT_TRUE(QFile::setPermissions(gesperrt, {}));
  QSettings unlesbar(gesperrt, e::format());
  g = e::lese(unlesbar);
  EXPECT_EQ(g.fehler, nichtGelesen(gesperrt, "Zugriff verweigert"));
  EXPECT_EQ(g.werte.optionen.spiele, 15);
}

TEST(SpeicherSystemweit, AnUnreadableSystemFileSpoilsNeitherReadingNorWriting)
{
  QTemporaryDir ordner;
  // The path of the settings file relative to a configuration folder, so the same name can be laid
  // out under both the system's and the user's folder.
  const QString name = QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() + ".conf";
  const QByteArray alteSystemordner = qgetenv("XDG_CONFIG_DIRS");
  qputenv("XDG_CONFIG_DIRS", ordner.filePath("system").toUtf8());
  std::optional<Konfigurationsordner> benutzer(std::in_place, ordner.filePath("benutzer"));
  // A system-wide file of the same name cannot be read; the user's can. Only the user's
  // file is ever looked at.
  ASSERT_TRUE(QDir().mkpath(ordner.filePath("system/" + name)));
  ASSERT_TRUE(QDir().mkpath(ordner.filePath("benutzer/") + QCoreApplication::organizationName()));
  schreibeText(ordner.filePath("benutzer/" + name), "[General]\ntop=1\nleft=1\nwidth=400\nheight=400\n"
                                                    "spiele=12\nziffern=6\nzeit=0\ndoppelt=1\n");
  // The results are only collected here and checked once the environment is restored. Reading has
  // to come before writing: e::schreibe() replaces the 12 in the file with the default 15.
  const auto status = e::oeffne()->status();
  const auto g = e::lese();
  const QString fehler = e::schreibe(e::vorgaben());
  const QByteArray geschrieben = leseText(ordner.filePath("benutzer/" + name));
  benutzer.reset();
  qputenv("XDG_CONFIG_DIRS", alteSystemordner);
  EXPECT_EQ(status, QSettings::NoError) << "the system-wide file is not read";
  EXPECT_EQ(g.fehler, QString());
  EXPECT_EQ(g.werte.optionen.spiele, 12);
  EXPECT_EQ(fehler, QString());
  EXPECT_TRUE(geschrieben.contains("spiele=15"));
}

TEST(SpeicherPfad, AFolderOrAPipeInPlaceOfTheFileIsNeverOpened)
{
  QTemporaryDir ordner;
  const Konfigurationsordner benutzer(ordner.path());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(e::datei()).absolutePath()));
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipe" : "folder");
    // The folder from the first pass is still there in the second. QFile::remove() does not delete
    // a folder and rmdir() no file, so both are called; in the first pass neither finds anything,
    // and their results are ignored.
    QFile::remove(e::datei());
    QDir().rmdir(e::datei());
    if (pipe)
      ASSERT_EQ(::mkfifo(QFile::encodeName(e::datei()).constData(), 0600), 0);
    else
      ASSERT_TRUE(QDir().mkpath(e::datei()));
    const QString grund = pipe ? QStringLiteral("keine gewöhnliche Datei") : QStringLiteral("ist ein Verzeichnis");
    const auto g = e::lese();  // would wait for a writer if the pipe were opened
    EXPECT_EQ(g.fehler, nichtGelesen(e::datei(), grund));
    EXPECT_EQ(g.werte.optionen, kf::Optionen{});
    // Writing must be refused too, with the text for a failed save, and must not put a regular
    // file in the place of what stands there.
    EXPECT_EQ(e::schreibe(e::vorgaben()),
              nichtGespeichert(e::datei()));
    EXPECT_EQ(QFileInfo(e::datei()).isDir(), !pipe) << "left as it was";
  }
}

TEST(SpeicherSchreiben, AnUnwritableStoreGivesTheErrorText)
{
  QTemporaryDir ordner;
  // A plain file as part of the path blocks the store for root as well, which taking away
  // permissions would not.
  QFile blockade(ordner.filePath("datei"));
  ASSERT_TRUE(blockade.open(QIODevice::WriteOnly));
  blockade.close();
  // A folder that cannot be made, because a file stands where it would be.
  QSettings speicher(ordner.filePath("datei/unter/k.conf"), e::format());
  EXPECT_EQ(e::schreibe(speicher, e::vorgaben()),
            nichtGespeichert(ordner.filePath("datei/unter/k.conf")));
}

class Schliessen : public MitFenster {};

// Refusing to save the game must not keep the settings from being stored: the answer is no, and
// all eight keys are still in the store afterwards.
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
  const auto speicher = e::oeffne();
  for (const char* name : {"top", "left", "width", "height", "spiele", "ziffern", "zeit", "doppelt"})
    EXPECT_TRUE(speicher->contains(QLatin1String(name))) << name;
}

TEST_F(Schliessen, NothingAskedWhenSaved)
{
  z().stelleAuf([&](kf::Spiel& s) { s.offen = false; });
  EXPECT_TRUE(fenster->close());
  EXPECT_TRUE(frage->fragen.empty());
}

TEST_F(Schliessen, YesWithoutANameRunsSaveAs)
{
  QTemporaryDir ordner;
  frage->antworten = {true};
  // The name is chosen without an extension; the check below expects ".kfd" to have been added.
  frage->dateien = {ordner.filePath("ende")};
  EXPECT_TRUE(fenster->close());
  EXPECT_TRUE(QFile::exists(ordner.filePath("ende.kfd")));
}

TEST_F(Schliessen, AFailedWriteKeepsTheWindowOpen)
{
  QTemporaryDir ordner;
  // The game already has a name, so yes leads straight to writing, and that fails because the
  // folder "fehlt" does not exist.
  z().stelleAuf([&](kf::Spiel& s) { s.dateiname = ordner.filePath("fehlt/spiel.kfd").toStdString(); });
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
  // Moved only now, with the window already up, so that just the storing at closing meets the
  // blocked folder.
  std::optional<Konfigurationsordner> anderswo(std::in_place, ordner.filePath("datei/unter"));
  // Asked for while the folder is moved; after the reset the store would name the usual path
  // again.
  const QString datei = e::oeffne()->fileName();
  frage->antworten = {false};
  const bool geschlossen = fenster->close();
  anderswo.reset();
  EXPECT_TRUE(geschlossen);
  EXPECT_EQ(frage->fehlerMeldungen,
            std::vector<QString>{nichtGespeichert(datei)});
  EXPECT_EQ(frage->fragen.size(), 1u) << "the save question still comes";
}

class MitGespeichertenWerten : public MitFenster {
protected:
  void vorEinrichten() override
  {
    // Written in Qt's own format, as earlier versions of the program did.
    QSettings s;
    // These values reach the file at the latest when s is destroyed at the end of this function,
    // in time for the window that is made afterwards.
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
  EXPECT_TRUE(frage->fehlerMeldungen.empty()) << "told once the window is up, not while it is made";
  fenster->nachDemStart({});
  // Exactly one message, for "vier". The width of 100000 and the height of 90 are not reported but
  // fitted to the screen, as the checks below show.
  EXPECT_EQ(frage->fehlerMeldungen, std::vector<QString>{ungueltig("ziffern", e::oeffne()->fileName())});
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

  z().stelleAuf([&](kf::Spiel& s) { s.offen = false; });
  fenster->close();
  // Closing writes the cleaned values back: the 7 has become 1, and "vier" the default 6.
  EXPECT_EQ(e::oeffne()->value("zeit").toInt(), 1);
  EXPECT_EQ(e::oeffne()->value("ziffern").toInt(), 6);
}

class MitKaputterEinstellungsdatei : public MitFenster {
protected:
  void vorEinrichten() override
  {
    const QString datei = e::oeffne()->fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(datei).path()));
    // A line Qt's own format takes for a syntax error.
    schreibeText(datei, "[General\ntop=40\nleft=30\nwidth=480\nheight=640\n"
                        "spiele=12\nziffern=4\nzeit=1\ndoppelt=0\n");
  }
};

TEST_F(MitKaputterEinstellungsdatei, IsReadAndWrittenWithoutAComplaint)
{
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
  EXPECT_EQ(z().spiel().ziffern, 4);
  // The digits are changed from the file's 4 to 6, so the last check can tell that the damaged
  // file was really rewritten.
  z().stelleAuf([&](kf::Spiel& s) {
    s.offen = false;
    s.ziffern = 6;
  });
  EXPECT_TRUE(fenster->close());
  EXPECT_TRUE(frage->fehlerMeldungen.empty());
  EXPECT_EQ(e::oeffne()->value("ziffern").toInt(), 6);
}

class MitOrdnerStattEinstellungsdatei : public MitFenster {
protected:
  void vorEinrichten() override
  {
    datei = e::oeffne()->fileName();
    // A settings file left in this place would make mkpath() fail.
    QFile::remove(datei);
    ASSERT_TRUE(QDir().mkpath(datei));
  }
  void TearDown() override
  {
    // The window is taken down first, then the folder goes, so that it does not block the settings
    // of the tests that follow.
    MitFenster::TearDown();
    QDir(datei).removeRecursively();
  }
  QString datei;
};

TEST_F(MitOrdnerStattEinstellungsdatei, StartsWithDefaultsAndSaysSoAtStartAndAtClosing)
{
  fenster->nachDemStart({});
  EXPECT_EQ(frage->fehlerMeldungen,
            std::vector<QString>{nichtGelesen(datei, "ist ein Verzeichnis")});
  EXPECT_EQ(z().spiel().spiele, 15);
  z().stelleAuf([&](kf::Spiel& s) { s.offen = false; });
  EXPECT_TRUE(fenster->close());
  ASSERT_EQ(frage->fehlerMeldungen.size(), 2u);
  EXPECT_EQ(frage->fehlerMeldungen[1], nichtGespeichert(datei));
}

class Optionen : public MitFenster {
protected:
  // Opens the options; `spieler` is what the player does with them.
  void optionen(std::function<int(Tdlg_optionen&)> spieler)
  {
    // The player's part is queued before the dialog is asked for, and copied, because it outlives
    // this statement. The cast is unchecked: the next dialog to come must be the options dialog.
    frage->dialoge.push_back([spieler](QDialog& d) { return spieler(static_cast<Tdlg_optionen&>(d)); });
    z().act_optionenExecute();
  }
};

// Options and the hints are written when they change, not only at closing: a program
// that is killed later keeps them.
TEST_F(Optionen, AreWrittenWhenTheyChange)
{
  frage->antworten.push_back(false);  // the game on the board is not saved
  optionen([](Tdlg_optionen& d) {
    d.rgr_spiele->setItemIndex(1);
    d.rgr_zahlen->setItemIndex(1);
    return int(QDialog::Accepted);
  });
  const auto gelesen = e::lese();
  EXPECT_EQ(gelesen.werte.optionen.spiele, 12);
  EXPECT_EQ(gelesen.werte.optionen.ziffern, 4);
  z().act_hilfen()->trigger();
  EXPECT_TRUE(e::lese().werte.hilfen);
  EXPECT_TRUE(fenster->isVisible()) << "all while the window is open";
}

TEST_F(Optionen, DialogShowsTheOptionsByThresholds)
{
  // The same thresholds as the board's: more than 14 rows is the long board, more than 5
  // digits the six-digit game.
  struct Fall { std::int32_t spiele, ziffern; bool zeit, doppelt; int i0, i1, i2, i3; };
  // The last four numbers are the expected items. For doppelt the order is reversed: allowed is
  // item 0, forbidden item 1. So {14, 5, false, true} gives 1, 1, 0, 0. Values the dialog does not
  // offer, such as 0 or 99, still select an item.
  const Fall faelle[] = {{12, 4, true, false, 1, 1, 1, 1}, {15, 6, false, true, 0, 0, 0, 0},
                         {14, 5, false, true, 1, 1, 0, 0}, {0, 0, true, true, 1, 1, 1, 0},
                         {99, 99, false, false, 0, 0, 0, 1}};
  for (const Fall& f : faelle) {
    z().stelleAuf([&](kf::Spiel& s) {
      s.spiele = f.spiele;
      s.ziffern = f.ziffern;
      s.zeit = f.zeit;
      s.doppelt = f.doppelt;
    });
    optionen([&](Tdlg_optionen& d) {
      EXPECT_EQ(d.rgr_spiele->itemIndex(), f.i0) << f.spiele;
      EXPECT_EQ(d.rgr_zahlen->itemIndex(), f.i1) << f.ziffern;
      EXPECT_EQ(d.rgr_zeit->itemIndex(), f.i2);
      EXPECT_EQ(d.rgr_gleich->itemIndex(), f.i3);
      return int(QDialog::Rejected);
    });
  }
  // The qualifier is needed because this fixture's own method optionen() hides the inherited
  // member of that name.
  EXPECT_EQ(MitFenster::optionen->rgr_zahlen->eintrag(1), "4 Ziffern ");
  EXPECT_EQ(MitFenster::optionen->btn_help->text(), "&Hilfe ");
}

TEST_F(Optionen, EveryShowingStartsAtTheFirstGroup)
{
  // The player tabs on to the clock's group and cancels; the next showing starts over.
  frage->echteDialoge = true;
  Tdlg_optionen* dlg = z().optionen();
  QWidget* ersterFokus = nullptr;
  QWidget* zweiterFokus = nullptr;
  amDialog("dlg_optionen", [&](QDialog&) {
    ersterFokus = QApplication::focusWidget();
    // At most 8 tabs, so the test ends even if the focus never reaches the clock's group; the
    // check after the loop then reports it.
    for (int i = 0; i < 8 && !dlg->rgr_zeit->isAncestorOf(QApplication::focusWidget()); ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(dlg->rgr_zeit->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  z().act_options()->trigger();
  amDialog("dlg_optionen", [&](QDialog&) {
    zweiterFokus = QApplication::focusWidget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  z().act_options()->trigger();
  EXPECT_EQ(ersterFokus, dlg->rgr_spiele->knopf(0));
  EXPECT_EQ(zweiterFokus, dlg->rgr_spiele->knopf(0));
}

TEST_F(Optionen, TabAndBacktabStopOnEachGroupsChosenItem)
{
  // Qt keeps a radio group's tab stop on the button that last had the focus (at first on
  // every button). Tabbing back into a group the player never visited, or into one whose
  // choice changed since, must still land on the chosen item, where Space and the arrow
  // keys do what they show.
  frage->echteDialoge = true;
  std::vector<QString> fehlgriffe;
  const auto pruefe = [&](Qt::Key taste) {
    amDialog("dlg_optionen", [&](QDialog&) {
      for (int i = 0; i < 24; ++i) {
        QTest::keyClick(QApplication::focusWidget(), taste);
        auto* knopf = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        // Ordinary push buttons are not checkable and are passed over. Only a stop on an item that
        // is not the chosen one counts as a miss.
        if (knopf && knopf->isCheckable() && !knopf->isChecked())
          fehlgriffe.push_back(knopf->text());
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    z().act_options()->trigger();
  };
  // the second item of every group chosen, then the first again: the tab stops of the
  // first showing must follow
  for (const bool zweite : {true, false}) {
    z().stelleAuf([&](kf::Spiel& s) {
      s.spiele = zweite ? 12 : 15;
      s.ziffern = zweite ? 4 : 6;
      s.zeit = zweite;
      // Negated because doubled digits are allowed in the first item, so zweite selects item 1 in
      // all four groups.
      s.doppelt = !zweite;
    });
    // Backwards comes first, so in the first showing the groups are entered from behind, before
    // the focus has been in them.
    pruefe(Qt::Key_Backtab);
    pruefe(Qt::Key_Tab);
  }
  // The part after << runs only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(fehlgriffe.empty()) << fehlgriffe.front().toStdString();

  // The groups come in the order they stand, then the buttons; the arrow keys still choose
  // within a group, and the stop moves with them.
  Tdlg_optionen* dlg = z().optionen();
  amDialog("dlg_optionen", [&](QDialog&) {
    // The focus starts in the first group, and three tabs lead over the second and third into the
    // fourth.
    for (const Qt::Key taste : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab})
      QTest::keyClick(QApplication::focusWidget(), taste);
    EXPECT_EQ(QApplication::focusWidget()->parentWidget(), dlg->rgr_gleich) << "Doppelte Ziffern before the buttons";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->btn_ok);
    // From OK, Backtab returns to item 0, which the last pass above left chosen. Down moves the
    // choice to item 1, Tab goes on to OK, and the last Backtab must land on item 1, not on the
    // item where the group was first entered.
    for (const Qt::Key taste : {Qt::Key_Backtab, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab})
      QTest::keyClick(QApplication::focusWidget(), taste);
    EXPECT_EQ(QApplication::focusWidget(), dlg->rgr_gleich->knopf(1));
    EXPECT_EQ(dlg->rgr_gleich->itemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  z().act_options()->trigger();
}

TEST_F(Optionen, CancelChangesNothing)
{
  // A digit on the board and row 1 make a restart visible: a new game would put the row back to 0.
  z().stelleAuf([&](kf::Spiel& s) {
    s.zelle(0, 0) = "3";
    s.zeile = 1;
  });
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
  // With a file name set, answering yes saves straight to that file without asking for a name.
  z().stelleAuf([&](kf::Spiel& s) {
    s.dateiname = ordner.filePath("alt.kfd").toStdString();
    s.zeile = 1;
  });
  for (int c = 0; c < 8; ++c)
    z().stelleAuf([&](kf::Spiel& s) { s.zelle(0, c) = "1"; });
  frage->antworten = {true};
  optionen([](Tdlg_optionen& d) {
    d.rgr_spiele->setItemIndex(1);
    d.rgr_zahlen->setItemIndex(1);
    d.rgr_zeit->setItemIndex(1);
    d.rgr_gleich->setItemIndex(1);
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(frage->fragen.size(), 1u);
  // The game on the board already has 12 rows and 4 digits by now, so the 15 and 6 can only come
  // from the file. That proves the save took place before the new options were applied.
  const kf::Spiel gespeichert = kf::datei::leseSpiel(ordner.filePath("alt.kfd"), z().spiel());
  EXPECT_EQ(gespeichert.spiele, 15);
  EXPECT_EQ(gespeichert.ziffern, 6);

  EXPECT_EQ(z().spiel().spiele, 12);
  EXPECT_EQ(z().spiel().ziffern, 4);
  EXPECT_TRUE(z().spiel().zeit);
  EXPECT_FALSE(z().spiel().doppelt);
  EXPECT_EQ(z().spiel().zeile, 0u);
  // Rows and columns count from 0: row 12 is the thirteenth and column 4 the fifth, the first ones
  // beyond a board of 12 by 4.
  EXPECT_FALSE(z().feld(12, 0)->isVisible());
  EXPECT_FALSE(z().feld(0, 4)->isVisible());

  // The way back as well: fields hidden for the short game must reappear, down to the last one at
  // row 14, column 5.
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
