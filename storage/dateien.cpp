// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// dateien.cpp: writing files whole, reading them without waiting.
#include "dateien.h"

#include "fehler.h"
#include "systemgrund.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace kf::datei {

QString dateiText(const QString& dateiname)
{
  return QStringLiteral("Die Datei „%1“").arg(QFileInfo(dateiname).fileName());
}

namespace {

// "Die Datei „x“ kann nicht <was> werden (<grund>)."
[[noreturn]] void dateiFehler(const QString& dateiname, const char* was, const QString& grund)
{
  throw Fehler((dateiText(dateiname) + QStringLiteral(" kann nicht %1 werden (%2).").arg(QString::fromUtf8(was), grund))
                   .toStdString());
}

[[noreturn]] void keineGewoehnlicheDatei(const QString& dateiname)
{
  throw Fehler((dateiText(dateiname) + QStringLiteral(" ist keine gewöhnliche Datei.")).toStdString());
}

int syncAufPlatte(int handle)
{
  int ergebnis = 0;
#if defined(Q_OS_LINUX)
  do
    ergebnis = ::fdatasync(handle);
  while (ergebnis != 0 && errno == EINTR);
#elif defined(Q_OS_UNIX)
  do
    ergebnis = ::fsync(handle);
  while (ergebnis != 0 && errno == EINTR);
#elif defined(Q_OS_WIN)
  ergebnis = ::_commit(handle);
#else
  Q_UNUSED(handle);
#endif
  return ergebnis == 0 ? 0 : errno;
}

// The copy a write is made in, beside the file: hidden, and named so that it can never be
// mistaken for a file of the player's ("spiel.kfd.sicher" is left alone).
constexpr char kKopieZeichen[] = ".knobelfux-neu-";

QString kopieVorsilbe(const QFileInfo& ziel)
{
  return QLatin1Char('.') + ziel.fileName() + QLatin1String(kKopieZeichen);
}

// A write killed before its rename leaves its copy behind; the next write of the same file
// removes it.
void entferneReste(const QFileInfo& ziel)
{
  const QString vorsilbe = kopieVorsilbe(ziel);
  // By hand rather than by a name filter: a filter is a regular expression, and compiling
  // one costs more memory than a save should.
  QDirIterator eintraege(ziel.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  while (eintraege.hasNext()) {
    const QFileInfo rest = eintraege.nextFileInfo();
    if (rest.fileName().startsWith(vorsilbe) && rest.fileName().size() == vorsilbe.size() + 8 && !rest.isSymLink())
      QFile::remove(rest.absoluteFilePath());
  }
}

#ifdef Q_OS_UNIX
// Opens a new copy beside the file, with the permissions a new file gets (umask applies) or
// those of the file it replaces.
int oeffneKopie(const QFileInfo& ziel, QString& kopie)
{
  const QString vorsilbe = ziel.absolutePath() + QLatin1Char('/') + kopieVorsilbe(ziel);
  for (int versuch = 0; versuch < 100; ++versuch) {
    kopie = vorsilbe + QString::number(QRandomGenerator::system()->generate() % 100000000U).rightJustified(8, u'0');
    int handle = -1;
    do
      handle = ::open(QFile::encodeName(kopie).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    while (handle < 0 && errno == EINTR);
    if (handle >= 0 || errno != EEXIST)
      return handle;
  }
  errno = EEXIST;
  return -1;
}
#endif

}  // namespace

Plattensync plattensync = syncAufPlatte;

void schreibeGanz(const QString& dateiname, const QByteArray& bytes)
{
  // Through a link, the file it points to is written (and the link stays).
  QFileInfo ziel(dateiname);
  if (ziel.isSymLink())
    ziel = QFileInfo(ziel.symLinkTarget());
#ifdef Q_OS_UNIX
  // A copy beside the file, written, brought to the disk and renamed over it: the file is
  // the old one or the new one, never a part of either.
  QString kopie;
  const int handle = oeffneKopie(ziel, kopie);
  if (handle < 0)
    dateiFehler(dateiname, "angelegt", systemGrund(errno));
  bool offen = true;
  const auto abbrechen = [&](int fehler) {
    if (offen)
      ::close(handle);
    ::unlink(QFile::encodeName(kopie).constData());
    dateiFehler(dateiname, "geschrieben", systemGrund(fehler));
  };
  // Every byte: a write that stops short sets no error; the next one meets the reason (a
  // full disk, a size limit).
  qsizetype geschrieben = 0;
  while (geschrieben < bytes.size()) {
    const ssize_t stueck = ::write(handle, bytes.constData() + geschrieben, static_cast<std::size_t>(bytes.size() - geschrieben));
    if (stueck < 0 && errno == EINTR)
      continue;
    if (stueck <= 0)
      abbrechen(stueck < 0 ? errno : EIO);
    geschrieben += stueck;
  }
  struct stat alt {};
  if (::stat(QFile::encodeName(ziel.absoluteFilePath()).constData(), &alt) == 0 && S_ISREG(alt.st_mode))
    ::fchmod(handle, alt.st_mode & 07777);
  // A disk that is full only when the data goes out, a quota or a network file system
  // shows here or at close. Then the old file stays as it was.
  if (const int fehler = plattensync(handle); fehler != 0)
    abbrechen(fehler);
  offen = false;
  if (::close(handle) != 0)
    abbrechen(errno);
  if (::rename(QFile::encodeName(kopie).constData(), QFile::encodeName(ziel.absoluteFilePath()).constData()) != 0)
    abbrechen(errno);
  // The rename itself onto the disk too.
  const int ordner = ::open(QFile::encodeName(ziel.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordner >= 0) {
    ::fsync(ordner);
    ::close(ordner);
  }
#else
  QSaveFile datei(ziel.absoluteFilePath());
  if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    dateiFehler(dateiname, "angelegt", systemGrund(datei.errorString()));
  const auto abbrechen = [&](const QString& grund) {
    datei.cancelWriting();
    dateiFehler(dateiname, "geschrieben", grund);
  };
  qint64 geschrieben = 0;
  while (geschrieben < bytes.size() && datei.error() == QFileDevice::NoError) {
    const qint64 stueck = datei.write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
    if (stueck <= 0)
      break;
    geschrieben += stueck;
  }
  if (geschrieben != bytes.size() || datei.error() != QFileDevice::NoError || !datei.flush())
    abbrechen(systemGrund(datei.errorString()));
  if (datei.handle() >= 0)
    if (const int fehler = plattensync(datei.handle()); fehler != 0)
      abbrechen(systemGrund(fehler));
  if (!datei.commit())
    dateiFehler(dateiname, "geschrieben", systemGrund(datei.errorString()));
#endif
  entferneReste(ziel);
}

QByteArray leseGewoehnlich(const QString& dateiname, qint64 hoechstens)
{
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(dateiname);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0)
    dateiFehler(dateiname, "geöffnet", systemGrund(errno));
  if (!S_ISREG(info.st_mode))
    keineGewoehnlicheDatei(dateiname);
  int handle = -1;
  do
    handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  while (handle < 0 && errno == EINTR);
  if (handle < 0)
    dateiFehler(dateiname, "geöffnet", systemGrund(errno));
  struct Schliesser {
    int handle;
    ~Schliesser() { ::close(handle); }
  } schliesser{handle};
  if (::fstat(handle, &info) != 0)
    dateiFehler(dateiname, "gelesen", systemGrund(errno));
  if (!S_ISREG(info.st_mode))
    keineGewoehnlicheDatei(dateiname);
  QByteArray bytes(hoechstens, Qt::Uninitialized);
  qsizetype gelesen = 0;
  while (gelesen < bytes.size()) {
    const ssize_t stueck = ::read(handle, bytes.data() + gelesen, static_cast<std::size_t>(bytes.size() - gelesen));
    if (stueck < 0) {
      if (errno == EINTR)
        continue;
      dateiFehler(dateiname, "gelesen", systemGrund(errno));
    }
    if (stueck == 0)
      break;
    gelesen += stueck;
  }
  bytes.truncate(gelesen);
  return bytes;
#else
  if (!QFileInfo(dateiname).exists() || QFileInfo(dateiname).isFile()) {
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly))
      dateiFehler(dateiname, "geöffnet", systemGrund(datei.errorString()));
    const QByteArray bytes = datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError)
      dateiFehler(dateiname, "gelesen", systemGrund(datei.errorString()));
    return bytes;
  }
  keineGewoehnlicheDatei(dateiname);
#endif
}

bool andereDateiart(const QString& pfad)
{
#ifdef Q_OS_UNIX
  struct stat info {};
  return ::stat(QFile::encodeName(pfad).constData(), &info) == 0 && !S_ISREG(info.st_mode);
#else
  const QFileInfo info(pfad);
  return info.exists() && !info.isFile();
#endif
}

}  // namespace kf::datei
