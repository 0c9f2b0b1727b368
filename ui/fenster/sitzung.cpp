// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// sitzung.cpp: the edges of a session.
#include "sitzung.h"

#include "anwendung.h"
#include "aufzeichnung.h"
#include "kommandozeile.h"
#include "partie.h"
#include "rueckfrage.h"
#include "sicherung.h"
#include "wiederaufnahme.h"

#include <QCoreApplication>
#include <QTimer>

Sitzung::Sitzung(Partie& partie, Aufzeichnung& aufzeichnung, Fensterrueckfrage& frage, QObject* eltern)
    : QObject(eltern), partie_(partie), aufzeichnung_(aufzeichnung), frage_(frage),
      sicherung_(std::make_unique<Sicherung>(partie))
{
  aufzeichnung_.setzeSicherung(sicherung_.get());
  connect(sicherung_.get(), &Sicherung::fehlgeschlagen, this, [this](const QString& meldung) { frage_.fehler(meldung); });
}

Sitzung::~Sitzung()
{
  aufzeichnung_.setzeSicherung(nullptr);
}

void Sitzung::nachDemStart(const Startwunsch& wunsch, const QString& einstellungsFehler)
{
  // What could not be read of the settings, now that the window is up and a signal can end
  // the program as at any other time.
  if (!einstellungsFehler.isEmpty())
    frage_.warnung(QStringLiteral("Einstellungen"), einstellungsFehler);
  if (beendet_)
    return;
  geschuetzt([this] {
    wiederhergestellt_ = bieteWiederAn(partie_, *sicherung_, aufzeichnung_, frage_, [this] { return beendet_; })
                         == Wiederaufnahme::fortgesetzt;
  });
  if (beendet_)
    return;
  // A game brought back from its copy is asked about first, as Open and New do.
  if (!wunsch.datei.isEmpty())
    geschuetzt([this, &wunsch] { partie_.oeffneDatei(wunsch.datei, wiederhergestellt_); });
  if (wunsch.spielDesTages)
    geschuetzt([this] { partie_.spielDesTages(heute(), wiederhergestellt_); });
  if (wunsch.nummer)
    geschuetzt([this, &wunsch] { partie_.spielNachNummer(*wunsch.nummer, wiederhergestellt_); });
}

void Sitzung::beendeSofort()
{
  if (beendet_)
    return;
  beendet_ = true;
  endet_ = true;
  partie_.brichTippAb();
  sicherung_->behalte();
  Q_EMIT einstellungenSichern(true);
  Q_EMIT nebenfensterSchliessen();
  // Every event loop ends, the modal dialogs' too; one that is only about to begin ends as
  // soon as it does.
  QCoreApplication::exit(0);
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

void Sitzung::sichereFuerAbmeldung()
{
  endet_ = true;
  sicherung_->schreibeJetzt();
  Q_EMIT einstellungenSichern(true);
}

bool Sitzung::schliesse()
{
  Q_EMIT einstellungenSichern(false);
  Q_EMIT nebenfensterSchliessen();
  // Cancel, or a save that did not happen, keeps the window and the game.
  if (!partie_.schliessen())
    return false;
  // Games a locked or full store could not take wait beside it for the next start.
  if (const QString wartend = aufzeichnung_.ausstehendText(); !wartend.isEmpty())
    frage_.information(wartend);
  return true;
}
