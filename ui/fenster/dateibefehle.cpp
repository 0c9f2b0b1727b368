// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// dateibefehle.cpp: the file commands.
#include "dateibefehle.h"

#include "befehl.h"
#include "partie.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

// Turns the file commands into actions with shortcuts and passes each triggered one on. The
// constructor makes the actions before it gives out keys, because that step works on the finished
// pointers. The handlers capture this, which is also the parent of the actions. Four of them call
// the Partie, and End closes the window instead.
Dateibefehle::Dateibefehle(Partie& partie, QWidget* fenster) : QObject(fenster), partie_(partie), fenster_(fenster)
{
  // clang-format off
  act_new = macheBefehl(this, {"act_new", "&Neu", "Datei", "Neus Spiel |Neues Spiel Beginnen", "00-neu", Hilfethema::datei}, [this] { act_neuExecute(); });
  act_open = macheBefehl(this, {"act_open", "&Öffnen...", "Datei", "Öffnen |Öffnet ein bestehendes Spiel", "08-oeffnen", Hilfethema::datei}, [this] { act_oeffnenExecute(); });
  act_save = macheBefehl(this, {"act_save", "&Speichern", "Datei", "Speichern |Speichern des Spiels", "03-speichern", Hilfethema::datei}, [this] { act_speichernExecute(); });
  act_save_as = macheBefehl(this, {"act_save_as", "Speichern &unter...", "Datei", "Speichern unter |Speichert das Spiel unter einem neuen Namen", "04-speichern-unter", Hilfethema::datei}, [this] { act_sp_unterExecute(); });
  act_end = macheBefehl(this, {"act_end", "&Beenden", "Datei", "Beenden |Beendet das Spiel", "01-beenden", Hilfethema::beenden}, [this] { act_beendenExecute(); });
  // clang-format on
  // Qt's standard keys for the file commands, and the usual ones where the desktop has
  // none (without a desktop's theme Qt knows no key for Save As).
  const auto tasten = [](QAction* aktion, QKeySequence::StandardKey standard, QKeySequence ueblich) {
    QList<QKeySequence> alle = QKeySequence::keyBindings(standard);
    // The usual key goes in front because menus show the first of the list; one that is already
    // there keeps its place. Where Qt has no key for Save As, the list is just Ctrl+Shift+S.
    if (!alle.contains(ueblich))
      alle.prepend(ueblich);
    aktion->setShortcuts(alle);
  };
  tasten(act_new, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
  tasten(act_open, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
  tasten(act_save, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
  tasten(act_save_as, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  tasten(act_end, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The keys count while the window holding the action is the active one.
  for (QAction* aktion : {act_new, act_open, act_save, act_save_as, act_end})
    aktion->setShortcutContext(Qt::WindowShortcut);
}

void Dateibefehle::act_neuExecute()
{
  partie_.neu();
}

void Dateibefehle::act_oeffnenExecute()
{
  partie_.waehleUndOeffne();
}

void Dateibefehle::act_speichernExecute()
{
  partie_.speichern();
}

void Dateibefehle::act_sp_unterExecute()
{
  partie_.speichernUnter();
}

void Dateibefehle::act_beendenExecute()
{
  // close() sends a close event, which a window can refuse, so the command asks for the end rather
  // than forcing it.
  fenster_->close();
}
