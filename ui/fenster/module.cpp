// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// module.cpp: finding and loading the program's modules.
#include "module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace modul {
namespace {

QString& vorOrdner()
{
  static QString ordner;
  return ordner;
}

struct Modul {
  std::unique_ptr<QLibrary> bib;  // loaded from one of our folders
  void* gehalten = nullptr;        // or held by the process already
  QFunctionPointer tuer(const char* name) const
  {
    if (bib)
      return bib->resolve(name);
#ifdef Q_OS_UNIX
    return reinterpret_cast<QFunctionPointer>(dlsym(gehalten, name));
#else
    static_cast<void>(name);
    return nullptr;
#endif
  }
};

}  // namespace

void setzeOrdner(const QString& ordner)
{
  vorOrdner() = ordner;
}

QFunctionPointer tuer(const char* modul, const char* name, QString& grund)
{
  static std::map<std::string, Modul> geladen;
  Modul& m = geladen[modul];
  if (!m.bib && m.gehalten == nullptr) {
    const QString datei = QStringLiteral("lib%1.so").arg(QLatin1String(modul));
    // Never the working directory or the library path: only the program's own folders.
    const QDir programm(QCoreApplication::applicationDirPath());
    QStringList orte;
    if (!vorOrdner().isEmpty())
      orte << QDir(vorOrdner()).filePath(datei);
    orte << programm.filePath(datei) << programm.filePath(QString::fromUtf8(KNOBELFUX_MODULORDNER "/") + datei);
    for (const QString& ort : orte) {
      if (!QFileInfo::exists(ort))
        continue;
      auto versuch = std::make_unique<QLibrary>(ort);
      versuch->setLoadHints(QLibrary::PreventUnloadHint);
      if (versuch->load()) {
        m.bib = std::move(versuch);
        break;
      }
    }
#ifdef Q_OS_UNIX
    // A process that links the module holds it under its own name (the tests); never
    // looked for anywhere else.
    if (!m.bib)
      m.gehalten = dlopen(datei.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
#endif
    if (!m.bib && m.gehalten == nullptr) {
      geladen.erase(modul);
      grund = QStringLiteral("Ein Teil des Programms fehlt oder lässt sich nicht laden (%1).").arg(datei);
      return nullptr;
    }
  }
  // A module left over from another version of the program is never called.
  using Version = const char* (*)();
  const auto version = reinterpret_cast<Version>(m.tuer("knobelfux_modulversion"));
  const QFunctionPointer f =
      version != nullptr && std::strcmp(version(), KNOBELFUX_VERSION) == 0 ? m.tuer(name) : nullptr;
  if (f == nullptr)
    grund = QStringLiteral("Ein Teil des Programms passt nicht zu dieser Version (lib%1.so).").arg(QLatin1String(modul));
  return f;
}

}  // namespace modul
