// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spielbefehle.h: the commands of play – a guess in the guess dialog, the options, the hints
// switch and the Tipp – with the dialogs they open. The game on the board decides; these
// ask and hand over.
#pragma once

#include "hilfethema.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class BrettPanel;
class Fensterrueckfrage;
class Partie;
class QAction;
class QProgressDialog;
class QWidget;
class Statusleiste;
class Tdlg_optionen;
class Tdlg_spiel;

class Spielbefehle : public QObject {
  Q_OBJECT
public:
  // `fenster` the main window (the dialogs belong to it), `brett` the board the guess
  // dialog keeps clear of, `leiste` whose hint the dialogs' own hints leave as it was.
  Spielbefehle(Partie& partie, Fensterrueckfrage& frage, QWidget* fenster, BrettPanel* brett, Statusleiste* leiste);

  QAction* act_play = nullptr;
  QAction* act_options = nullptr;
  QAction* kurz_spiel = nullptr;
  QAction* kurz_optionen = nullptr;
  QAction* act_hilfen = nullptr;  // checkable: the hints are shown
  QAction* act_tipp = nullptr;
  QAction* act_pause = nullptr;     // checkable: the clock stands and the board is hidden
  QAction* act_aufgeben = nullptr;

  Tdlg_spiel* dlg_spiel() const { return dlg_spiel_; }
  // Made on first use.
  Tdlg_optionen* dlg_optionen();
  QProgressDialog* fortschrittsdialog();

  void act_spielExecute();
  // A digit typed on the board: the guess dialog opens with it in field 1. False when no
  // guess can be played now.
  bool tippeAufDemBrett(int ziffer);
  void act_optionenExecute();
  void act_hilfenExecute();
  void act_tippExecute();

Q_SIGNALS:
  // A dialog's Help button.
  void hilfeAngefordert(Hilfethema thema);
  // The hints were switched: the settings keep it.
  void hilfenGeschaltet();

private:
  // The last rows for the guess dialog.
  QStringList letzteZeilen() const;

  Partie& partie_;
  Fensterrueckfrage& frage_;
  QWidget* fenster_;
  BrettPanel* brett_;
  Statusleiste* leiste_;
  Tdlg_optionen* dlg_optionen_ = nullptr;
  Tdlg_spiel* dlg_spiel_ = nullptr;
  QProgressDialog* fortschritt_ = nullptr;  // a Tipp that takes a while
  QTimer tippVerzug_;                       // ... shows it only after 250 ms
};
