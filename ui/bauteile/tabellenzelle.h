// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// tabellenzelle.h: a cell of the Statistik's and the Rückblick's tables – read, selected,
// never edited.
#pragma once

#include <QTableWidgetItem>

inline QTableWidgetItem* zelle(const QString& text, Qt::Alignment ausrichtung = Qt::AlignRight | Qt::AlignVCenter)
{
  auto* z = new QTableWidgetItem(text);
  z->setTextAlignment(ausrichtung);
  z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return z;
}
