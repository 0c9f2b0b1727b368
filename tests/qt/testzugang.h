// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// testzugang.h: the one way tests reach inside the main window and its game.
#pragma once

#include "../gemeinsam/aufstellung.h"
#include "MainQuaz.h"
#include "aufzeichnung.h"
#include "auswertungsbefehle.h"
#include "dateibefehle.h"
#include "hilfebefehle.h"
#include "sitzung.h"
#include "spielbefehle.h"
#include "brett.h"
#include "hilfe.h"
#include "optionen_dlg.h"
#include "ribbon.h"
#include "sicherung.h"
#include "spiel_dlg.h"
#include "statusleiste.h"
#include "ziffernuebersicht_anzeige.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>

class Testzugang {
public:
  explicit Testzugang(Tfrm_main& fenster) : f_(fenster) {}

  Partie& partie() { return f_.partie_; }
  // The game on the board, to look at. A test changes it through stelleAuf().
  const kf::Spiel& spiel() const { return f_.partie_.spiel(); }
  // Sets up the game on the board through Partie: the window follows as it would in play.
  template <class F>
  void stelleAuf(F&& aendere)
  {
    ::stelleAuf(f_.partie_, std::forward<F>(aendere));
  }
  void zeigeSpiel() { f_.zeigeSpiel(); }
  void neustart() { f_.partie_.neustart(); }

  BrettPanel* Panel() { return f_.Panel; }
  ZiffernuebersichtAnzeige* tafel() { return f_.tafel_; }
  QLineEdit* feld(int zeile, int spalte) { return f_.Panel->feld(zeile, spalte); }
  void zeig(bool rows15, bool digits6) { f_.Panel->zeig(rows15, digits6); }
  QLabel* statusPanel(int index) { return f_.statusleiste_->panel(index); }
  QTimer& Timer() { return f_.Timer; }
  Ribbon* rib_knobelfux() { return f_.rib_knobelfux; }
  QMenu* pop_menu() { return f_.pop_menu; }
  Tdlg_optionen* optionen() { return f_.spiel_->dlg_optionen(); }
  Tdlg_spiel* spielDialog() { return f_.spiel_->dlg_spiel(); }
  QProgressDialog* fortschritt() { return f_.spiel_->fortschrittsdialog(); }
  Hilfefenster* hilfefenster() { return qobject_cast<Hilfefenster*>(f_.hilfe_->hilfefenster()); }
  Aufzeichnung& aufzeichnung() { return *f_.aufzeichnung_; }
  Sicherung& sicherung() { return f_.sitzung_->sicherung(); }
  // The Rückblick reads the newest finished game in the background: waits for it (and for
  // the window it opens).
  bool warteAufAuswertung() { return f_.auswertung_->warte(10000); }

  QAction* act_new() { return f_.datei_->act_new; }
  QAction* act_open() { return f_.datei_->act_open; }
  QAction* act_save() { return f_.datei_->act_save; }
  QAction* act_save_as() { return f_.datei_->act_save_as; }
  QAction* act_end() { return f_.datei_->act_end; }
  QAction* act_play() { return f_.spiel_->act_play; }
  QAction* act_options() { return f_.spiel_->act_options; }
  QAction* act_information() { return f_.hilfe_->act_information; }
  QAction* kurz_spiel() { return f_.spiel_->kurz_spiel; }
  QAction* act_hilfen() { return f_.spiel_->act_hilfen; }
  QAction* act_tipp() { return f_.spiel_->act_tipp; }
  QAction* act_pause() { return f_.spiel_->act_pause; }
  QAction* act_aufgeben() { return f_.spiel_->act_aufgeben; }
  QAction* act_statistik() { return f_.auswertung_->act_statistik; }
  QAction* act_rueckblick() { return f_.auswertung_->act_rueckblick; }

  void act_neuExecute() { f_.datei_->act_neuExecute(); }
  void act_oeffnenExecute() { f_.datei_->act_oeffnenExecute(); }
  void act_speichernExecute() { f_.datei_->act_speichernExecute(); }
  void act_sp_unterExecute() { f_.datei_->act_sp_unterExecute(); }
  void act_spielExecute() { f_.spiel_->act_spielExecute(); }
  void act_optionenExecute() { f_.spiel_->act_optionenExecute(); }
  void act_hilfeExecute() { f_.hilfe_->act_hilfeExecute(); }
  void act_tippExecute() { f_.spiel_->act_tippExecute(); }
  void TimerTimer() { f_.TimerTimer(); }
  void AppHelp(qint64 anfrage) { f_.hilfe_->AppHelp(anfrage); }

private:
  Tfrm_main& f_;
};
