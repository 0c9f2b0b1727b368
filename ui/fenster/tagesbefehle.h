// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// tagesbefehle.h: the game of the day, a game by its number, and sharing the last result.
#pragma once

#include <QObject>

class Aufzeichnung;
class Fensterrueckfrage;
class Partie;
class QAction;
class QWidget;
class Statusleiste;
class Tdlg_nummer;

class Tagesbefehle : public QObject {
  Q_OBJECT
public:
  Tagesbefehle(Partie& partie, Aufzeichnung& aufzeichnung, Fensterrueckfrage& frage, QWidget* fenster,
               Statusleiste* leiste);

  QAction* act_tagesspiel = nullptr;
  QAction* act_nummer = nullptr;
  QAction* act_teilen = nullptr;
  QAction* act_kopieren = nullptr;  // the number of the game on the board, Ctrl+C

  QList<QAction*> aktionen() const { return {act_tagesspiel, act_nummer, act_kopieren, act_teilen}; }

  void act_tagesspielExecute();
  void act_nummerExecute();
  void act_teilenExecute();
  void act_kopierenExecute();

private:
  Partie& partie_;
  Aufzeichnung& aufzeichnung_;
  Fensterrueckfrage& frage_;
  QWidget* fenster_;
  Statusleiste* leiste_;
  Tdlg_nummer* dlg_nummer_ = nullptr;  // made on first use
};
