// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// hilfebefehle.cpp: help requests and the info box.
#include "hilfebefehle.h"

#include "befehl.h"
#include "info_dlg.h"
#include "module.h"
#include "rueckfrage.h"
#include "speicherpflege.h"

#include <QAction>
#include <QApplication>

Hilfebefehle::Hilfebefehle(Fensterrueckfrage& frage, QWidget* fenster) : QObject(fenster), frage_(frage), fenster_(fenster)
{
  // clang-format off
  act_help = macheBefehl(this, {"act_help", "&Hilfe", "Hilfe", "Hilfe |Hilfe aufrufen", "07-hilfe", Hilfethema::info}, [this] { act_hilfeExecute(); });
  act_information = macheBefehl(this, {"act_information", "&Info...", "Hilfe", "Information |Information über das Programm", "06-info", Hilfethema::info}, [this] { act_infoExecute(); });
  // clang-format on
}

void Hilfebefehle::act_hilfeExecute()
{
  zeige(Hilfethema::uebersicht);
}

void Hilfebefehle::act_infoExecute()
{
  Tdlg_info dlg_info(fenster_);
  frage_.modal(dlg_info);
}

void Hilfebefehle::schliesseHilfe()
{
  if (hilfefenster_) {
    hilfefenster_->close();  // deletes itself
    hilfefenster_ = nullptr;
  }
}

void Hilfebefehle::AppHelp(qint64 anfrage)
{
  schliesseHilfe();
  QString grund;
  const auto hilfe = modul::lade<modul::Hilfefenster>(modul::kHilfe, "knobelfux_hilfefenster", grund);
  if (hilfe == nullptr) {
    frage_.fehler(QStringLiteral("Die Hilfe kann nicht angezeigt werden: ") + grund);
    return;
  }
  // While a modal dialog is open, the help belongs to it, or it could not be used.
  QWidget* besitzer = QApplication::activeModalWidget();
  hilfefenster_ = hilfe(fenster_, besitzer ? besitzer : fenster_, anfrage);
  if (!hilfefenster_) {
    frage_.fehler(QStringLiteral("Die Hilfe kann nicht angezeigt werden: Die Hilfedatei "
                                 "knobelfux.qhc fehlt oder ist beschädigt."));
    return;
  }
  // When it closes, what it took goes back.
  connect(hilfefenster_, &QObject::destroyed, this, [] { gibSpeicherZurueck(); });
  hilfefenster_->show();
  hilfefenster_->raise();
}
