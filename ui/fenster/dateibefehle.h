// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// dateibefehle.h: the file commands – New, Open, Save, Save as, and End. Each hands over to
// the game on the board, which asks what it needs to and decides.
#pragma once

#include <QObject>

class Partie;
class QAction;
class QWidget;

class Dateibefehle : public QObject {
  Q_OBJECT
public:
  // `fenster` is what End closes.
  Dateibefehle(Partie& partie, QWidget* fenster);

  QAction* act_new = nullptr;
  QAction* act_open = nullptr;
  QAction* act_save = nullptr;
  QAction* act_save_as = nullptr;
  QAction* act_end = nullptr;

  QList<QAction*> dateiaktionen() const { return {act_new, act_open, act_save, act_save_as}; }

  void act_neuExecute();
  void act_oeffnenExecute();
  void act_speichernExecute();
  void act_sp_unterExecute();
  void act_beendenExecute();

private:
  Partie& partie_;
  QWidget* fenster_;
};
