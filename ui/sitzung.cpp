// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// sitzung.cpp: the main window at the edges of a session – the game a killed or crashed
// program left behind offered back at the start, closing, and the end the system asks for.
#include "MainQuaz.h"

#include "anwendung.h"
#include "aufzeichnung.h"
#include "hilfethema.h"
#include "kommandozeile.h"
#include "sicherung.h"
#include "wiederaufnahme.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

void Tfrm_main::nachDemStart(const Startwunsch& wunsch)
{
  // What could not be read of the settings, now that the window is up and a signal can end
  // the program as at any other time.
  if (!einstellungsFehler_.isEmpty())
    frage_->fehler(std::exchange(einstellungsFehler_, QString()));
  if (beendet_)
    return;
  geschuetzt([this] {
    wiederhergestellt_ = bieteWiederAn(partie_, *sicherung_, *aufzeichnung_, *frage_, [this] { return beendet_; })
                         == Wiederaufnahme::fortgesetzt;
  });
  if (beendet_)
    return;
  if (!wunsch.datei.isEmpty())
    geschuetzt([this, &wunsch] { oeffneBeimStart(wunsch.datei); });
  // A game brought back from its copy is asked about first, as New does.
  if (wunsch.spielDesTages)
    geschuetzt([this] { partie_.spielDesTages(heute(), wiederhergestellt_); });
  if (wunsch.nummer)
    geschuetzt([this, &wunsch] { partie_.spielNachNummer(*wunsch.nummer, wiederhergestellt_); });
}

void Tfrm_main::oeffneBeimStart(const QString& dateiname)
{
  // A game brought back from its copy is asked about first, as Open does.
  partie_.oeffneDatei(dateiname, wiederhergestellt_);
}

void Tfrm_main::beendeSofort()
{
  if (beendet_)
    return;
  beendet_ = true;
  sitzungEndet_ = true;
  partie_.brichTippAb();
  sicherung_->behalte();
  schreibeEinstellungen(true);
  schliesseHilfe();
  // Every event loop ends, the modal dialogs' too; one that is only about to begin ends as
  // soon as it does.
  QCoreApplication::exit(0);
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

void Tfrm_main::sichereFuerAbmeldung()
{
  sitzungEndet_ = true;
  sicherung_->schreibeJetzt();
  schreibeEinstellungen(true);
}

void Tfrm_main::closeEvent(QCloseEvent* ereignis)
{
  // The session is ending: what is on the board is in its recovery copy.
  if (sitzungEndet_) {
    beendeSofort();
    ereignis->accept();
    return;
  }
  bool schliessen = true;
  geschuetzt([&] { schliessen = FormClose(); });
  if (schliessen)
    ereignis->accept();
  else
    ereignis->ignore();
}

bool Tfrm_main::FormClose()
{
  schreibeEinstellungen();
  schliesseHilfe();
  // Cancel, or a save that did not happen, keeps the window and the game.
  if (!partie_.schliessen())
    return false;
  // Games a locked or full store could not take wait beside it for the next start.
  if (const QString wartend = aufzeichnung_->ausstehendText(); !wartend.isEmpty())
    frage_->information(wartend);
  return true;
}
