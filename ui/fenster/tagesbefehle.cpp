// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// tagesbefehle.cpp: the game of the day, games by number, sharing a result.
#include "tagesbefehle.h"

#include "aufzeichnung.h"
#include "befehl.h"
#include "kommandozeile.h"
#include "nummer_dlg.h"
#include "partie.h"
#include "rueckfrage.h"
#include "statusleiste.h"
#include "teilen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

// Builds the four actions and carries out their commands. Each action's lambda calls the matching
// Execute method, which works on the game on the board, the recorded games or the clipboard and
// answers in panel 0 of the status bar or in a box from frage_. The references and leiste_ are
// borrowed, so they must outlive this object, which the window owns as its QObject parent.
Tagesbefehle::Tagesbefehle(Partie& partie, Aufzeichnung& aufzeichnung, Fensterrueckfrage& frage, QWidget* fenster,
                           Statusleiste* leiste)
    : QObject(fenster), partie_(partie), aufzeichnung_(aufzeichnung), frage_(frage), fenster_(fenster), leiste_(leiste)
{
  // clang-format off
  act_tagesspiel = macheBefehl(this, {"act_tagesspiel", "Spiel des &Tages", "Datei", "Spiel des Tages |Heute für alle dieselbe gesuchte Zahl", "16-tagesspiel", Hilfethema::datei}, [this] { act_tagesspielExecute(); });
  act_nummer = macheBefehl(this, {"act_nummer", "Spiel nach Nu&mmer...", "Datei", "Spiel nach Nummer |Spielt das Spiel einer Spielnummer", "17-nummer", Hilfethema::datei}, [this] { act_nummerExecute(); });
  act_teilen = macheBefehl(this, {"act_teilen", "&Ergebnis teilen", "Datei", "Ergebnis teilen |Kopiert das Ergebnis des letzten Spiels ohne Ziffern in die Zwischenablage", "18-teilen", Hilfethema::datei}, [this] { act_teilenExecute(); });
  act_kopieren = macheBefehl(this, {"act_kopieren", "Spielnummer &kopieren", "Datei", "Spielnummer kopieren |Kopiert die Nummer des Spiels auf dem Brett in die Zwischenablage", "21-nummer-kopieren", Hilfethema::datei}, [this] { act_kopierenExecute(); });
  // clang-format on
  act_kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // The key works wherever the focus is in the window, though a text field with the focus takes
  // Ctrl+C for its own copying first.
  act_kopieren->setShortcutContext(Qt::WindowShortcut);
}

void Tagesbefehle::act_kopierenExecute()
{
  const QString nummer = partie_.spielnummer();
  QGuiApplication::clipboard()->setText(nummer);
  leiste_->panel(0)->setText(QStringLiteral("Die Spielnummer %1 ist in der Zwischenablage.").arg(nummer));
}

void Tagesbefehle::act_tagesspielExecute()
{
  partie_.spielDesTages(heute());
}

void Tagesbefehle::act_nummerExecute()
{
  if (dlg_nummer_ == nullptr)
    dlg_nummer_ = new Tdlg_nummer(fenster_);
  // The dialog is kept between calls, so it is emptied before each showing.
  dlg_nummer_->leere();
  // Text written to panel 0 while the dialog is open is undone afterwards. The old text goes back
  // before the new game starts, so a message from that game is not overwritten.
  const QString hinweis = leiste_->panel(0)->text();
  const int antwort = frage_.modal(*dlg_nummer_);
  leiste_->panel(0)->setText(hinweis);
  // The dialog lets only a number of a game through; Cancel changes nothing.
  if (antwort == QDialog::Accepted && dlg_nummer_->spiel())
    partie_.spielNachNummer(*dlg_nummer_->spiel());
}

void Tagesbefehle::act_teilenExecute()
{
  const auto& letztes = aufzeichnung_.letztesBeendetes();
  // Without a finished game there is nothing to copy, and the clipboard keeps what it holds.
  if (!letztes) {
    frage_.information(QStringLiteral("Es gibt noch kein beendetes Spiel, dessen Ergebnis geteilt werden kann."));
    return;
  }
  QGuiApplication::clipboard()->setText(teilText(*letztes));
  leiste_->panel(0)->setText(QStringLiteral("Das Ergebnis ist in der Zwischenablage."));
}
