// fenster.h: a main window with its dialogs and a scripted seam, as start-up builds it.
#pragma once

#include "MainQuaz.h"
#include "optionen_dlg.h"
#include "skript.h"
#include "spiel_dlg.h"

#include <gtest/gtest.h>

#include <memory>

class MitFenster : public testing::Test {
protected:
  void SetUp() override
  {
    auto skript = std::make_unique<SkriptFrage>();
    frage = skript.get();
    fenster = std::make_unique<Tfrm_main>(std::move(skript));
    optionen = new Tdlg_optionen(fenster.get());
    spielDialog = new Tdlg_spiel(fenster.get());
    fenster->setzeDialoge(optionen, spielDialog);
    fenster->spiel.seed(4711);
    fenster->show();
  }

  void TearDown() override
  {
    fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    fenster.reset();
  }

  std::unique_ptr<Tfrm_main> fenster;
  SkriptFrage* frage = nullptr;
  Tdlg_optionen* optionen = nullptr;
  Tdlg_spiel* spielDialog = nullptr;
};
