// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// fenster.h: a main window with its dialogs and a scripted seam, as start-up builds it.
#pragma once

#include "MainQuaz.h"
#include "optionen_dlg.h"
#include "skript.h"
#include "spiel_dlg.h"
#include "testzugang.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <memory>

// The folder the tests keep their settings in (set once by main()).
inline QString& einstellungsOrdner()
{
  static QString ordner;
  return ordner;
}

class MitFenster : public testing::Test {
protected:
  // Runs before the window is made, with the settings store empty.
  virtual void vorEinrichten() {}

  void SetUp() override
  {
    QSettings().clear();
    vorEinrichten();
    auto skript = std::make_unique<SkriptFrage>();
    frage = skript.get();
    fenster = std::make_unique<Tfrm_main>(std::move(skript));
    optionen = z().optionen();
    spielDialog = z().spielDialog();
    z().spiel().seed(4711);
    fenster->show();
  }

  void TearDown() override
  {
    fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    fenster.reset();
  }

  // The player enters these digits in the guess dialog and presses OK.
  void rate(const kf::Ziffern& ziffern)
  {
    frage->dialoge.push_back([ziffern](QDialog& d) {
      static_cast<Tdlg_spiel&>(d).setzeTipp(ziffern);
      return int(QDialog::Accepted);
    });
    z().act_spielExecute();
  }

  Testzugang z() { return Testzugang(*fenster); }

  std::unique_ptr<Tfrm_main> fenster;
  SkriptFrage* frage = nullptr;
  Tdlg_optionen* optionen = nullptr;
  Tdlg_spiel* spielDialog = nullptr;
};
