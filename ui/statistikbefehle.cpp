// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistikbefehle.cpp: the main window's commands of the statistics – the Statistik window
// and the review of the last finished game.
#include "MainQuaz.h"

#include "aufzeichnung.h"
#include "fehler.h"
#include "module.h"

#include <QDialog>

#include <memory>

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

void Tfrm_main::act_statistikExecute()
{
  QString grund;
  const auto statistik = modul::lade<modul::Statistikfenster>(modul::kAuswertung, "knobelfux_statistikfenster", grund);
  if (statistik == nullptr) {
    frage_->fehler(QStringLiteral("Die Statistik kann nicht gezeigt werden: ") + grund);
    return;
  }
  {
    const std::unique_ptr<QDialog> dlg(statistik(aufzeichnung_->speicher(), *frage_, partie_.optionen(), this));
    frage_->modal(*dlg);
  }
  aufzeichnung_->speicher().gibFrei();
  gibSpeicherZurueck();
}

void Tfrm_main::act_rueckblickExecute()
{
  // The last game won or lost: of this run if there was one (even when the store could not
  // take it), otherwise the newest in the store.
  std::optional<kf::statistik::Eintrag> letztes = aufzeichnung_->letztesBeendetes();
  if (!letztes) {
    try {
      letztes = aufzeichnung_->speicher().letztesBeendetes();
    } catch (const kf::Fehler& e) {
      aufzeichnung_->speicher().gibFrei();
      frage_->fehler(QString::fromUtf8(e.what()) + QStringLiteral(" Der Rückblick kann nicht gezeigt werden."));
      return;
    }
    aufzeichnung_->speicher().gibFrei();  // the review itself reads nothing more
    if (const kf::statistik::Stoerung hinweis = aufzeichnung_->speicher().nimmHinweis())
      frage_->fehler(hinweis.text);  // a damaged file set aside on the way
  }
  if (!letztes) {
    frage_->information(QStringLiteral("Es gibt noch kein beendetes Spiel für einen Rückblick."));
    return;
  }
  QString grund;
  const auto rueckblick = modul::lade<modul::Rueckblickfenster>(modul::kAuswertung, "knobelfux_rueckblickfenster", grund);
  if (rueckblick == nullptr) {
    frage_->fehler(QStringLiteral("Der Rückblick kann nicht gezeigt werden: ") + grund);
    return;
  }
  {
    const std::unique_ptr<QDialog> dlg(rueckblick(*letztes, this));
    frage_->modal(*dlg);
  }
  gibSpeicherZurueck();
}
