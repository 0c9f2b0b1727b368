// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// hilfebefehle.h: the help and the info box. Every help request ends here – the Help
// command, F1 anywhere, a dialog's Help button – and opens the topic by its number in the
// help window (a module loaded on first use), after closing one that is still open.
#pragma once

#include "hilfethema.h"

#include <QObject>
#include <QPointer>

class Fensterrueckfrage;
class QAction;
class QWidget;

class Hilfebefehle : public QObject {
  Q_OBJECT
public:
  Hilfebefehle(Fensterrueckfrage& frage, QWidget* fenster);

  QAction* act_help = nullptr;
  QAction* act_information = nullptr;

  void act_hilfeExecute();
  void act_infoExecute();
  // The topic of a request by number (see hilfeThema).
  void AppHelp(qint64 anfrage);
  void zeige(Hilfethema thema) { AppHelp(static_cast<int>(thema)); }
  void schliesseHilfe();
  QWidget* hilfefenster() const { return hilfefenster_; }

private:
  Fensterrueckfrage& frage_;
  QWidget* fenster_;
  QPointer<QWidget> hilfefenster_;  // the help module's window
};
