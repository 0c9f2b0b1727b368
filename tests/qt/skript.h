// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// skript.h: the scripted answers of every test, with the windows' modal dialogs and export
// dialog besides.
#pragma once

#include "../gemeinsam/skript.h"
#include "rueckfrage.h"
#include "statistik_dlg.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <vector>

class SkriptFrage : public Skript<Fensterrueckfrage> {
public:
  std::deque<std::function<int(QDialog&)>> dialoge;  // what the player does in a dialog
  std::vector<QString> dialogNamen;
  bool echteDialoge = false;  // run the windows' own dialogs for real (keys sent by a timer)
  QString exportVorschlag;    // the file the last export dialog proposed

  QString exportDatei(const QString& vorschlag) override
  {
    dateiTitel.push_back(QStringLiteral("Exportieren"));
    exportVorschlag = vorschlag;
    return nimm(dateien, "Dateiauswahl");
  }
  int modal(QDialog& dialog) override
  {
    dialogNamen.push_back(dialog.objectName());
    // The Statistik reads its figures in the background: a player looks once they are there.
    if (auto* statistik = qobject_cast<Tdlg_statistik*>(&dialog))
      statistik->warteAufWerte();
    if (echteDialoge)
      return dialog.exec();
    return nimm(dialoge, "Dialog")(dialog);
  }
};
