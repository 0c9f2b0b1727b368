// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// knoepfe.h: the OK, Abbrechen and Hilfe buttons every dialog of ours has.
#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QDialog;
class QPushButton;

struct Knoepfe {
  QPushButton* ok;
  QPushButton* abbrechen;
  QPushButton* hilfe;
};

// At the design's places: OK accepts and is the default (Enter in a field), Abbrechen
// rejects, Hilfe (named `hilfeName`) calls `hilfeGeklickt`. Enter on a focused button
// presses that button.
Knoepfe erzeugeKnoepfe(QDialog* dialog, QRect ok, QRect abbrechen, QRect hilfe, const QString& hilfeName,
                       std::function<void()> hilfeGeklickt);
