// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's command line: help, wrong calls, and the game of the day, which two
// players on different accounts get alike.
#include "fehler.h"
#include "sicherung_ablage.h"
#include "spielnummer.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>

namespace {

// One player: a program with a home and data folders of its own.
class Spieler {
public:
  explicit Spieler(const QString& heute = {})
  {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("HOME"), ordner.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
      const QString pfad = ordner.filePath(QLatin1String(name));
      QDir().mkpath(pfad);
      QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      umgebung.insert(QLatin1String(name), pfad);
    }
    if (!heute.isEmpty())
      umgebung.insert(QStringLiteral("KNOBELFUX_HEUTE"), heute);
    programm.setProcessEnvironment(umgebung);
    programm.setProgram(QStringLiteral(KNOBELFUX_PROGRAMM));
  }
  ~Spieler()
  {
    if (programm.state() != QProcess::NotRunning) {
      programm.kill();
      programm.waitForFinished(10000);
    }
  }

  // Runs a call that ends by itself: its exit code, its output and its error output.
  int lauf(const QStringList& argumente)
  {
    programm.setArguments(argumente);
    programm.start();
    if (!programm.waitForFinished(60000))
      return -100;
    ausgabe = QString::fromUtf8(programm.readAllStandardOutput());
    fehler = QString::fromUtf8(programm.readAllStandardError());
    return programm.exitStatus() == QProcess::NormalExit ? programm.exitCode() : -101;
  }

  // Starts the program and waits for the recovery copy of the game it begins with.
  std::optional<kf::sicherung::Stand> spielBeimStart(const QStringList& argumente)
  {
    programm.setArguments(argumente);
    programm.start();
    const QString kopie = ordner.filePath(QStringLiteral("XDG_DATA_HOME/Pragwerk/Knobelfux/sicherung/spiel-1.kfw"));
    const QDeadlineTimer frist(90000);
    while (!frist.hasExpired() && programm.state() != QProcess::NotRunning) {
      QFile datei(kopie);
      if (datei.open(QIODevice::ReadOnly)) {
        try {
          return kf::sicherung::ausText(datei.readAll());
        } catch (const kf::Fehler&) {
          // caught while it was being written: read again
        }
      }
      QThread::msleep(50);
    }
    return std::nullopt;
  }

  QTemporaryDir ordner;
  QProcess programm;
  QString ausgabe, fehler;
};

TEST(Kommandozeile, HelpListsEveryOptionInGerman)
{
  Spieler s;
  ASSERT_EQ(s.lauf({QStringLiteral("--help")}), 0) << s.fehler.toStdString();
  for (const char* text : {"Aufruf: knobelfux", "--help", "--version", "--spiel-des-tages", "--spielnummer <Nummer>",
                           "Spieldatei", "Zeigt diese Hilfe an."})
    EXPECT_TRUE(s.ausgabe.contains(QString::fromUtf8(text))) << text << "\n" << s.ausgabe.toStdString();
  Spieler v;
  ASSERT_EQ(v.lauf({QStringLiteral("--version")}), 0);
  EXPECT_TRUE(v.ausgabe.startsWith(QStringLiteral("Knobelfux "))) << v.ausgabe.toStdString();
}

TEST(Kommandozeile, AWrongCallIsToldInGermanWithExitCodeTwo)
{
  const struct {
    QStringList argumente;
    const char* meldung;
  } faelle[] = {
      {{QStringLiteral("--gibts-nicht")}, "Unbekannte Option „--gibts-nicht“."},
      {{QStringLiteral("-x")}, "Unbekannte Option „-x“."},
      {{QStringLiteral("--spielnummer")}, "Nach „--spielnummer“ fehlt die Nummer."},
      {{QStringLiteral("--spielnummer"), QStringLiteral("12345678")}, "„12345678“ ist keine Spielnummer: Die Spielnummer stimmt nicht"},
      {{QStringLiteral("--spielnummer=abc")}, "Eine Spielnummer besteht nur aus Ziffern."},
      {{QStringLiteral("--spiel-des-tages"), QStringLiteral("spiel.kfd")}, "Bitte nur eines angeben"},
      {{QStringLiteral("--spielnummer"), QStringLiteral("-12354037")}, "Eine Spielnummer besteht nur aus Ziffern."},
  };
  for (const auto& f : faelle) {
    Spieler s;
    EXPECT_EQ(s.lauf(f.argumente), 2) << f.meldung;
    EXPECT_TRUE(s.fehler.contains(QString::fromUtf8(f.meldung))) << s.fehler.toStdString();
    EXPECT_TRUE(s.fehler.contains(QStringLiteral("knobelfux --help")));
  }
}

// Help, the version and a wrong call need no display: the answer is text, in German, with
// the exit code it should have – and a failed write of it is no success.
TEST(Kommandozeile, AnswersWithoutADisplayAndAFailedWriteIsAnError)
{
  const struct {
    QStringList argumente;
    int code;
    const char* text;
    bool fehlerausgabe;
  } faelle[] = {
      {{QStringLiteral("--help")}, 0, "Knobelfux – finden Sie die gesuchte Zahl.", false},
      {{QStringLiteral("--version")}, 0, "Knobelfux ", false},
      {{QStringLiteral("--gibts-nicht")}, 2, "Unbekannte Option", true},
  };
  for (const auto& f : faelle) {
    Spieler s;
    QProcessEnvironment umgebung = s.programm.processEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    s.programm.setProcessEnvironment(umgebung);
    EXPECT_EQ(s.lauf(f.argumente), f.code) << f.text << s.fehler.toStdString();
    EXPECT_TRUE((f.fehlerausgabe ? s.fehler : s.ausgabe).contains(QString::fromUtf8(f.text))) << f.text;
  }
  for (const char* option : {"--help", "--version"}) {
    Spieler s;
    s.programm.setStandardOutputFile(QStringLiteral("/dev/full"));
    EXPECT_EQ(s.lauf({QLatin1String(option)}), 1) << option << ": a full device took nothing";
  }
}

// The desktop's folders count only as absolute paths: with a relative XDG_DATA_HOME the
// program's data go where they would without it, never below the working folder.
TEST(Kommandozeile, ARelativeDataFolderIsIgnored)
{
  Spieler s;
  QProcessEnvironment umgebung = s.programm.processEnvironment();
  umgebung.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("relativ"));
  s.programm.setProcessEnvironment(umgebung);
  s.programm.setWorkingDirectory(s.ordner.path());
  s.programm.setArguments({QStringLiteral("--spiel-des-tages")});
  s.programm.start();
  const QString kopie = s.ordner.filePath(QStringLiteral(".local/share/Pragwerk/Knobelfux/sicherung/spiel-1.kfw"));
  const QDeadlineTimer frist(90000);
  while (!frist.hasExpired() && !QFile::exists(kopie) && s.programm.state() != QProcess::NotRunning)
    QThread::msleep(50);
  EXPECT_TRUE(QFile::exists(kopie)) << "the day's game has its copy in the user's data folder";
  EXPECT_FALSE(QFileInfo::exists(s.ordner.filePath(QStringLiteral("relativ"))));
}

// A request to end while the start-up's warning about the settings is open ends the
// program as at any other time.
TEST(Kommandozeile, ASignalDuringTheStartUpWarningEndsTheProgram)
{
  Spieler s;
  ASSERT_TRUE(QDir().mkpath(s.ordner.filePath(QStringLiteral("XDG_CONFIG_HOME/Pragwerk/Knobelfux.conf"))));
  s.programm.start();
  QString fehler;
  const QDeadlineTimer frist(60000);
  while (!frist.hasExpired() && !fehler.contains(QStringLiteral("Einstellungen konnten nicht gelesen"))) {
    s.programm.waitForReadyRead(100);
    fehler += QString::fromUtf8(s.programm.readAllStandardError());
  }
  ASSERT_TRUE(fehler.contains(QStringLiteral("Einstellungen konnten nicht gelesen"))) << "the warning is shown";
  s.programm.terminate();
  EXPECT_TRUE(s.programm.waitForFinished(5000)) << "SIGTERM ended it";
  EXPECT_EQ(s.programm.exitCode(), 0);
}

TEST(Kommandozeile, TwoPlayersGetTheSameGameOfTheDayAndAnotherOnAnotherDay)
{
  Spieler a(QStringLiteral("2026-12-16")), b(QStringLiteral("2026-12-16")), c(QStringLiteral("2026-12-17"));
  const auto spielA = a.spielBeimStart({QStringLiteral("--spiel-des-tages")});
  const auto spielB = b.spielBeimStart({QStringLiteral("--spiel-des-tages")});
  const auto spielC = c.spielBeimStart({QStringLiteral("--spiel-des-tages")});
  ASSERT_TRUE(spielA && spielB && spielC);
  EXPECT_EQ(spielA->spiel.gesucht, spielB->spiel.gesucht);
  EXPECT_NE(spielA->spiel.gesucht, spielC->spiel.gesucht);
  EXPECT_EQ(spielA->herkunft.woher, kf::Herkunft::Woher::tag);
  EXPECT_EQ(kf::isoDatum(spielA->herkunft.tag), "2026-12-16");
  EXPECT_EQ(kf::isoDatum(spielC->herkunft.tag), "2026-12-17");
}

TEST(Kommandozeile, ANumberGivesItsSetupAndSecret)
{
  const kf::Nummernspiel gewuenscht{4, false, 12, 1234};
  const std::string nummer = *kf::spielnummer(gewuenscht);
  Spieler s;
  const auto spiel = s.spielBeimStart({QStringLiteral("--spielnummer"), QString::fromStdString(nummer)});
  ASSERT_TRUE(spiel);
  EXPECT_EQ(spiel->spiel.optionen().ziffern, 4);
  EXPECT_EQ(spiel->spiel.optionen().spiele, 12);
  EXPECT_FALSE(spiel->spiel.optionen().doppelt);
  EXPECT_EQ(kf::spielnummer(4, false, 12, spiel->spiel.gesucht), nummer);
  EXPECT_EQ(spiel->herkunft.woher, kf::Herkunft::Woher::nummer);
}

}  // namespace
