// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// auswertungsbefehle.h: the Statistik and the Rückblick, modal dialogs of the main window.
// Neither holds the window up: what they read of the store is read on a thread of its own.
#pragma once

#include "auftraege.h"
#include "eintrag.h"

#include <optional>

#include <QObject>

class Aufzeichnung;
class Fensterrueckfrage;
class Partie;
class QAction;
class QWidget;

class Auswertungsbefehle : public QObject {
  Q_OBJECT
public:
  Auswertungsbefehle(Partie& partie, Aufzeichnung& aufzeichnung, Fensterrueckfrage& frage, QWidget* fenster);

  QAction* act_statistik = nullptr;
  QAction* act_rueckblick = nullptr;

  void act_statistikExecute();
  // The last game won or lost: of this run if there was one (even when the store could not
  // take it), otherwise the newest in the store, read in the background; the window opens
  // when it is there.
  void act_rueckblickExecute();
  // The newest finished game is being read for the Rückblick.
  bool liest() const { return lesen_ != 0; }
  // Waits for that reading, at most `millisekunden`, delivering on the way; false if it
  // still runs.
  bool warte(int millisekunden) { return leser_.warte(millisekunden); }

private:
  void zeigeRueckblick(const std::optional<kf::statistik::Eintrag>& spiel);

  Partie& partie_;
  Aufzeichnung& aufzeichnung_;
  Fensterrueckfrage& frage_;
  QWidget* fenster_;
  Auftraege leser_;
  Auftraege::Kennung lesen_ = 0;
};
