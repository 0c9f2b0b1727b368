// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// systemgrund.cpp: German texts for the common reasons a file cannot be read or written.
#include "systemgrund.h"

#include <QtGlobal>

#include <cerrno>

namespace kf {

namespace {

struct Grund {
  int nummer;
  const char* text;  // UTF-8
};

// The reasons a player meets with saved games and the settings file.
const Grund kGruende[] = {
    {ENOSPC, "kein Speicherplatz mehr auf dem Datenträger"},
#ifdef EDQUOT
    {EDQUOT, "Speicherkontingent überschritten"},
#endif
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Vorgang nicht erlaubt"},
    {EROFS, "schreibgeschütztes Dateisystem"},
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
#ifdef ELOOP
    {ELOOP, "zu viele Ebenen symbolischer Verknüpfungen"},
#endif
    {ENAMETOOLONG, "Dateiname zu lang"},
    {EFBIG, "Datei zu groß"},
    {EISDIR, "ist ein Verzeichnis"},
    {EIO, "Ein-/Ausgabefehler"},
};

// Qt's own wordings: a folder opened as a file, and a failure without a reason.
constexpr char kQtVerzeichnis[] = "file to open is a directory";
constexpr char kQtUnbekannt[] = "Unknown error";

QString deutsch(const QString& text)
{
  const QString knapp = text.trimmed();
  if (knapp.isEmpty())
    return knapp;
  for (const Grund& g : kGruende)
    if (knapp == qt_error_string(g.nummer))
      return QString::fromUtf8(g.text);
  if (knapp == QLatin1String(kQtVerzeichnis))
    return systemGrund(EISDIR);
  if (knapp == QLatin1String(kQtUnbekannt))
    return QStringLiteral("unbekannter Fehler");
  return {};
}

}  // namespace

QString systemGrund(int fehlernummer)
{
  for (const Grund& g : kGruende)
    if (g.nummer == fehlernummer)
      return QString::fromUtf8(g.text);
  return qt_error_string(fehlernummer);
}

QString systemGrund(const QString& text)
{
  if (const QString ganz = deutsch(text); !ganz.isEmpty())
    return ganz;
  // "what failed: reason"
  const qsizetype doppelpunkt = text.lastIndexOf(QLatin1String(": "));
  if (doppelpunkt >= 0) {
    const QString grund = deutsch(text.mid(doppelpunkt + 2));
    if (!grund.isEmpty())
      return text.left(doppelpunkt + 2) + grund;
  }
  return text;
}

}  // namespace kf
