// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a child process: inputs that once hung or killed it.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class Programm : public testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(ordner.isValid());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("HOME"), ordner.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
      const QString pfad = ordner.filePath(QLatin1String(name));
      QDir().mkpath(pfad);
      QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      umgebung.insert(QLatin1String(name), pfad);
    }
    programm.setProcessEnvironment(umgebung);
    programm.setProgram(QStringLiteral(KNOBELFUX_PROGRAMM));
  }

  void TearDown() override
  {
    if (programm.state() != QProcess::NotRunning) {
      programm.kill();
      programm.waitForFinished(10000);
    }
  }

  // Waits until the program has written `text` to its error output; false when it ended
  // first or the time ran out.
  bool wartetAuf(const QString& text, int sekunden = 90)
  {
    const QDeadlineTimer frist(sekunden * 1000);
    while (!frist.hasExpired()) {
      programm.waitForReadyRead(200);
      fehlerausgabe += QString::fromLocal8Bit(programm.readAllStandardError());
      if (fehlerausgabe.contains(text))
        return true;
      if (programm.state() == QProcess::NotRunning)
        return false;
    }
    return false;
  }

  // Waits until the program catches SIGTERM (its handler is in place, as /proc tells).
  bool faengtBeenden(int sekunden = 60)
  {
    const QDeadlineTimer frist(sekunden * 1000);
    while (!frist.hasExpired() && programm.state() == QProcess::Running) {
      QFile status(QStringLiteral("/proc/%1/status").arg(programm.processId()));
      if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& zeile : status.readAll().split('\n'))
          if (zeile.startsWith("SigCgt:") && (zeile.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1)
            return true;
      }
      QThread::msleep(20);
    }
    return false;
  }

  QTemporaryDir ordner;
  QProcess programm;
  QString fehlerausgabe;
};

TEST_F(Programm, AFileSizeLimitIsReportedInsteadOfKillingIt)
{
  // Ending writes the settings; a limit of 40 bytes makes that write fail. The program says
  // so and ends as asked, instead of dying of SIGXFSZ.
  programm.setChildProcessModifier([] {
    const rlimit grenze{40, 40};
    setrlimit(RLIMIT_FSIZE, &grenze);
  });
  programm.start();
  ASSERT_TRUE(programm.waitForStarted());
  ASSERT_TRUE(faengtBeenden());
  ::kill(static_cast<pid_t>(programm.processId()), SIGTERM);
  EXPECT_TRUE(wartetAuf(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden"))) << fehlerausgabe.toStdString();
  ASSERT_TRUE(programm.state() == QProcess::NotRunning || programm.waitForFinished(10000));
  EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit) << "killed by a signal";
  EXPECT_EQ(programm.exitCode(), 0);
}

TEST_F(Programm, ANamedPipeIsRefusedAndNeverBlocks)
{
  const QString pipe = ordner.filePath(QStringLiteral("spiel.kfd"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  programm.setArguments({pipe});
  programm.start();
  ASSERT_TRUE(programm.waitForStarted());
  EXPECT_TRUE(wartetAuf(QStringLiteral("Spiel kann nicht eingelesen werden."))) << fehlerausgabe.toStdString();
  EXPECT_EQ(programm.state(), QProcess::Running);
}

TEST_F(Programm, APipeInPlaceOfTheSettingsFileNeverBlocksTheStart)
{
  const QString datei = ordner.filePath(QStringLiteral("XDG_CONFIG_HOME/Pragwerk/Knobelfux.conf"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(datei).absolutePath()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
  programm.start();
  ASSERT_TRUE(programm.waitForStarted());
  EXPECT_TRUE(wartetAuf(QStringLiteral("(keine gewöhnliche Datei). Knobelfux verwendet die Standardeinstellungen"), 30))
      << fehlerausgabe.toStdString();
  EXPECT_EQ(programm.state(), QProcess::Running);
}

}  // namespace
