// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// ordner.cpp: where the file dialogs start.
#include "ordner.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString dokumentenOrdner()
{
  // Qt names the documents folder also when it does not exist; a file dialog would then
  // fall back on the working folder.
  const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !dokumente.isEmpty() && QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();
}
