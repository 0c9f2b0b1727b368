// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// hilfebefehle.cpp: the main window's help requests and the info box.
#include "MainQuaz.h"

#include "hilfethema.h"
#include "info_dlg.h"
#include "module.h"

#include <QApplication>

void Tfrm_main::act_hilfeExecute()
{
  AppHelp(static_cast<int>(Hilfethema::uebersicht));
}

void Tfrm_main::act_infoExecute()
{
  Tdlg_info dlg_info(this);
  frage_->modal(dlg_info);
}

void Tfrm_main::schliesseHilfe()
{
  if (hilfefenster_) {
    hilfefenster_->close();  // deletes itself
    hilfefenster_ = nullptr;
  }
}

void Tfrm_main::AppHelp(qint64 anfrage)
{
  schliesseHilfe();
  QString grund;
  const auto hilfe = modul::lade<modul::Hilfefenster>(modul::kHilfe, "knobelfux_hilfefenster", grund);
  if (hilfe == nullptr) {
    frage_->fehler(QStringLiteral("Die Hilfe kann nicht angezeigt werden: ") + grund);
    return;
  }
  // While a modal dialog is open, the help belongs to it, or it could not be used.
  QWidget* besitzer = QApplication::activeModalWidget();
  hilfefenster_ = hilfe(this, besitzer ? besitzer : this, anfrage);
  if (!hilfefenster_) {
    frage_->fehler(QStringLiteral("Die Hilfe kann nicht angezeigt werden: Die Hilfedatei "
                                  "knobelfux.qhc fehlt oder ist beschädigt."));
    return;
  }
  hilfefenster_->show();
  hilfefenster_->raise();
}
