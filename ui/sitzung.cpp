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

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

void Tfrm_main::nachDemStart(const Startwunsch& wunsch)
{
  geschuetzt([this] { bieteWiederherstellungAn(); });
  if (!wunsch.datei.isEmpty())
    geschuetzt([this, &wunsch] { oeffneBeimStart(wunsch.datei); });
  // A game brought back from its copy is asked about first, as New does.
  if (wunsch.spielDesTages)
    geschuetzt([this] { partie_.spielDesTages(heute(), wiederhergestellt_); });
  if (wunsch.nummer)
    geschuetzt([this, &wunsch] { partie_.spielNachNummer(*wunsch.nummer, wiederhergestellt_); });
}

void Tfrm_main::bieteWiederherstellungAn()
{
  const auto fund = sicherung_->uebernimmVerwaiste();
  if (!fund)
    return;
  if (!fund->stand) {
    frage_->fehler(fund->grund
                   + (fund->beiseite.isEmpty()
                          ? QString()
                          : QStringLiteral(" Sie wurde als „%1“ beiseitegelegt.").arg(QFileInfo(fund->beiseite).fileName())));
    return;
  }
  const kf::sicherung::Stand& stand = *fund->stand;
  if (stand.spiel.zeile == 0) {
    sicherung_->aktualisiere();  // nothing to go on with: the copy goes
    return;
  }
  const QString datei = QString::fromStdString(stand.spiel.dateiname);
  const QString zustand = datei.isEmpty() ? QStringLiteral("nicht gespeichert")
                          : stand.spiel.offen
                              ? QStringLiteral("zu „%1“ gehörig, mit Änderungen, die nicht gespeichert sind").arg(QFileInfo(datei).fileName())
                              : QStringLiteral("gespeichert als „%1“").arg(QFileInfo(datei).fileName());
  const QString frage = QStringLiteral("Knobelfux wurde beim letzten Mal nicht regulär beendet. Soll das unterbrochene "
                                       "Spiel fortgesetzt werden?\n\n%1, %2.")
                            .arg(stand.spiel.zeile == 1 ? QStringLiteral("Eine Zeile gespielt")
                                                        : QStringLiteral("%1 Zeilen gespielt").arg(stand.spiel.zeile),
                                 zustand);
  if (frage_->jaNein(frage)) {
    partie_.stelleWiederHer(stand);
    wiederhergestellt_ = true;
  } else {
    // Not wanted any more: given up, as if it had been left on the board.
    aufzeichnung_->zeichneAufgegebenAuf(stand);
    sicherung_->aktualisiere();
  }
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
