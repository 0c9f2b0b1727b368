// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistikbefehle.cpp: the main window's commands of the statistics – the Statistik window
// and the review of the last finished game, in a process of their own where it can be
// started, else here.
#include "MainQuaz.h"

#include "aufzeichnung.h"
#include "auswertungsprozess.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The windows are made when opened and go when closed; what they took of the heap goes back
// to the system at once, not only when the allocator decides to (glibc keeps freed memory).
void gibSpeicherZurueck()
{
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

void Tfrm_main::setzeAuswertungsprogramm(const QString& programm)
{
  auswertungsprogramm_ = programm;
}

bool Tfrm_main::zeigeAuswertungExtern(bool statistik)
{
  // Games that not even the waiting list could take are only in this process: the store
  // must see them here.
  if (auswertungsprogramm_.isEmpty() || aufzeichnung_->speicher().nurImSpeicher() > 0)
    return false;
  Auswertungsauftrag auftrag;
  auftrag.art = statistik ? Auswertungsauftrag::Art::statistik : Auswertungsauftrag::Art::rueckblick;
  auftrag.datei = aufzeichnung_->speicher().datei();
  auftrag.optionen = partie_.optionen();
  auftrag.ueber = frameGeometry();
  auftrag.fenster = static_cast<quint64>(winId());
  if (!statistik)
    auftrag.spiel = aufzeichnung_->letztesBeendetes();
  switch (zeigeImEigenenProzess(auswertungsprogramm_, auftrag, this)) {
  case Auswertungsende::nichtGestartet:
    return false;
  case Auswertungsende::abgestuerzt:
    frage_->fehler(statistik ? QStringLiteral("Die Statistik wurde unerwartet beendet. Die Spiele darin sind erhalten.")
                             : QStringLiteral("Der Rückblick wurde unerwartet beendet."));
    return true;
  case Auswertungsende::geschlossen:
    return true;
  }
  return true;
}

void Tfrm_main::act_statistikExecute()
{
  if (zeigeAuswertungExtern(true))
    return;
  zeigeStatistik(aufzeichnung_->speicher(), *frage_, partie_.optionen(), this);
  gibSpeicherZurueck();
}

void Tfrm_main::act_rueckblickExecute()
{
  if (zeigeAuswertungExtern(false))
    return;
  // The last game won or lost: of this run if there was one (even when the store could not
  // take it), otherwise the newest in the store.
  zeigeRueckblick(aufzeichnung_->speicher(), *frage_, aufzeichnung_->letztesBeendetes(), this);
  gibSpeicherZurueck();
}
