// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// befehle.cpp: the main window's commands. Each asks for input where it needs any and
// hands it to the game, which decides; the window redraws when the game reports back.
#include "MainQuaz.h"

#include "brett.h"
#include "gespielt.h"
#include "optionen_dlg.h"
#include "spiel_dlg.h"
#include "statusleiste.h"

#include <QAction>
#include <QLabel>
#include <QScreen>

void Tfrm_main::act_neuExecute()
{
  partie_.neu();
}

void Tfrm_main::act_oeffnenExecute()
{
  partie_.waehleUndOeffne();
}

void Tfrm_main::act_speichernExecute()
{
  partie_.speichern();
}

void Tfrm_main::act_sp_unterExecute()
{
  partie_.speichernUnter();
}

void Tfrm_main::act_beendenExecute()
{
  close();
}

void Tfrm_main::act_spielExecute()
{
  dlg_spiel_->zeigeFuenfUndSechs(partie_.optionen().sechsStellen());
  dlg_spiel_->setzeLetzteZeilen(letzteZeilen());
  if (const QScreen* bildschirm = screen())
    dlg_spiel_->platziere(frameGeometry(), QRect(Panel->mapToGlobal(QPoint()), Panel->size()),
                          bildschirm->availableGeometry());
  if (partie_.hilfen())
    dlg_spiel_->setzeUrteil([this](const kf::Ziffern& tipp) { return partie_.urteil(tipp); });
  else
    dlg_spiel_->setzeUrteil({});
  const QString hinweis = statusleiste_->panel(0)->text();
  const int antwort = frage_->modal(*dlg_spiel_);
  dlg_spiel_->setzeUrteil({});
  statusleiste_->panel(0)->setText(hinweis);  // the dialog's field hints leave with it
  if (antwort != QDialog::Accepted)
    return;
  const kf::Ausgang ausgang = partie_.rate(dlg_spiel_->tipp());
  if (ausgang == kf::Ausgang::gewonnen)
    dlg_spiel_->btn_resetClick();
  // Between games the dialog's window and the picture behind it (0.6 MB) go back to the
  // system; within a game it is kept, so that every showing is quick.
  if (ausgang != kf::Ausgang::weiter)
    dlg_spiel_->gibFrei();
  // The keyboard goes to the row just played, so that a screen reader speaks its score; after
  // the end of a game, to the board.
  if (ausgang == kf::Ausgang::weiter)
    Panel->zeigeZeile(static_cast<int>(partie_.spiel().zeile) - 1);
  else
    Panel->setFocus(Qt::OtherFocusReason);
}

QStringList Tfrm_main::letzteZeilen() const
{
  // The last rows, oldest first, in the board's order: digits, gut, richtig.
  const auto zeilen = kf::gespielteZeilen(partie_.spiel());
  const int stellen = partie_.optionen().stellen();
  QStringList texte;
  for (std::size_t r = zeilen.size() > 5 ? zeilen.size() - 5 : 0; r < zeilen.size(); ++r) {
    QString ziffern;
    for (int c = 0; c < stellen; ++c)
      ziffern += QString::number(zeilen[r].tipp[static_cast<std::size_t>(c)]);
    texte << QStringLiteral("Spiel %1:  %2   gut %3  richtig %4")
                 .arg(r)
                 .arg(ziffern)
                 .arg(zeilen[r].bewertung.gut)
                 .arg(zeilen[r].bewertung.richtig);
  }
  return texte;
}

void Tfrm_main::act_optionenExecute()
{
  dlg_optionen_->setzeOptionen(partie_.optionen());
  const QString hinweis = statusleiste_->panel(0)->text();
  const int antwort = frage_->modal(*dlg_optionen_);
  statusleiste_->panel(0)->setText(hinweis);  // the dialog's hints leave with it
  if (antwort == QDialog::Accepted)
    partie_.wechsleOptionen(dlg_optionen_->optionen());
}

void Tfrm_main::kurz_spielExecute()
{
  act_spielExecute();
}

void Tfrm_main::kurz_optionenExecute()
{
  act_optionenExecute();
}

void Tfrm_main::act_hilfenExecute()
{
  partie_.setzeHilfen(act_hilfen->isChecked());
  schreibeEinstellungen();
}

void Tfrm_main::act_tippExecute()
{
  // The suggestion comes back through the game's signals; a long one shows its progress.
  if (partie_.suchtTipp())
    return;
  partie_.sucheTipp();
  tippVerzug_.start();
}

void Tfrm_main::TimerTimer()
{
  partie_.tick();
}

void Tfrm_main::PanelDblClick()
{
  showMinimized();
}

void Tfrm_main::AppException(const QString& meldung)
{
  frage_->fehler(meldung + QStringLiteral(". Es ist ein Fehler in der Applikation aufgetreten."));
}
