// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spielbefehle.cpp: the commands of play and their dialogs.
#include "spielbefehle.h"

#include "anwendung.h"
#include "befehl.h"
#include "brett.h"
#include "gespielt.h"
#include "optionen_dlg.h"
#include "partie.h"
#include "rueckfrage.h"
#include "speicherpflege.h"
#include "spiel_dlg.h"
#include "statusleiste.h"

#include <QAction>
#include <QLabel>
#include <QProgressDialog>
#include <QScreen>
#include <QWidget>

#include <limits>

Spielbefehle::Spielbefehle(Partie& partie, Fensterrueckfrage& frage, QWidget* fenster, BrettPanel* brett,
                           Statusleiste* leiste)
    : QObject(fenster), partie_(partie), frage_(frage), fenster_(fenster), brett_(brett), leiste_(leiste)
{
  // clang-format off
  act_play = macheBefehl(this, {"act_play", "Sp&iel...", "Extras", "Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben", "05-spiel", Hilfethema::spiel}, [this] { act_spielExecute(); });
  act_options = macheBefehl(this, {"act_options", "&Optionen...", "Extras", "Optionen |Optionen bearbeiten", "09-optionen", Hilfethema::optionen}, [this] { act_optionenExecute(); });
  kurz_spiel = macheBefehl(this, {"kurz_spiel", "Spiel...", "Extras", "Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben", "10-kurz-spiel", Hilfethema::datei}, [this] { act_spielExecute(); });
  kurz_optionen = macheBefehl(this, {"kurz_optionen", "Optionen...", "Extras", "Optionen |Optionen bearbeiten", "11-kurz-optionen", Hilfethema::optionen}, [this] { act_optionenExecute(); });
  act_hilfen = macheBefehl(this, {"act_hilfen", "&Hilfen anzeigen", "Extras", "Hilfen anzeigen |Zeigt mögliche Zahlen und Widersprüche", "13-hilfen", Hilfethema::spiel}, [this] { act_hilfenExecute(); });
  act_tipp = macheBefehl(this, {"act_tipp", "&Tipp", "Extras", "Tipp |Schlägt einen guten nächsten Versuch vor", "12-tipp", Hilfethema::spiel}, [this] { act_tippExecute(); });
  act_pause = macheBefehl(this, {"act_pause", "&Pause", "Extras", "Pause |Hält die Uhr an und verdeckt das Brett, bis Sie weiterspielen", "19-pause", Hilfethema::spiel}, [this] { partie_.pausiere(act_pause->isChecked()); });
  act_aufgeben = macheBefehl(this, {"act_aufgeben", "Auf&geben", "Extras", "Aufgeben |Zeigt die gesuchten Ziffern; das Spiel zählt als aufgegeben", "20-aufgeben", Hilfethema::spiel}, [this] { partie_.aufgeben(); });
  // clang-format on
  // Ctrl+A and Ctrl+T are the game's own.
  act_play->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  act_play->setShortcutContext(Qt::WindowShortcut);
  act_hilfen->setCheckable(true);
  act_tipp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  act_tipp->setShortcutContext(Qt::WindowShortcut);
  act_pause->setCheckable(true);
  act_pause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  act_pause->setShortcutContext(Qt::WindowShortcut);
  act_aufgeben->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  act_aufgeben->setShortcutContext(Qt::WindowShortcut);

  // The guess dialog is made at once and kept (it keeps its digits between showings); the
  // options and a long Tipp's progress are made when first needed.
  dlg_spiel_ = new Tdlg_spiel(fenster);
  connect(dlg_spiel_, &Tdlg_spiel::hilfeAngefordert, this, &Spielbefehle::hilfeAngefordert);

  // A Tipp that takes a while shows its progress; the game goes on computing meanwhile.
  tippVerzug_.setSingleShot(true);
  tippVerzug_.setInterval(250);
  connect(&tippVerzug_, &QTimer::timeout, this, [this] { fortschrittsdialog()->open(); });
  connect(&partie_, &Partie::tippFortschritt, this, [this](int promille) {
    if (fortschritt_ != nullptr && fortschritt_->isVisible())
      fortschritt_->setValue(promille);
  });
  connect(&partie_, &Partie::tippBeendet, this, [this] {
    tippVerzug_.stop();
    if (fortschritt_ != nullptr)
      fortschritt_->hide();
  });
  connect(&partie_, &Partie::tippGefunden, this, [this](const kf::Ziffern& tipp) {
    geschuetzt([this, &tipp] {
      dlg_spiel_->setzeTipp(tipp, partie_.optionen().stellen());
      act_spielExecute();
    });
  });
  connect(&partie_, &Partie::geaendert, act_hilfen, [this] { act_hilfen->setChecked(partie_.hilfen()); });
  // A guess and a Tipp wait for the end of a pause; pause and giving up need a game under way.
  connect(&partie_, &Partie::geaendert, this, [this] {
    const bool pause = partie_.pausiert();
    const bool laeuft = partie_.spiel().zeile > 0;
    act_pause->setChecked(pause);
    act_pause->setEnabled(laeuft || pause);
    act_aufgeben->setEnabled(laeuft);
    for (QAction* aktion : {act_play, kurz_spiel, act_tipp})
      aktion->setEnabled(!pause);
  });
}

Tdlg_optionen* Spielbefehle::dlg_optionen()
{
  if (dlg_optionen_ == nullptr) {
    dlg_optionen_ = new Tdlg_optionen(fenster_);
    connect(dlg_optionen_, &Tdlg_optionen::hilfeAngefordert, this, &Spielbefehle::hilfeAngefordert);
  }
  return dlg_optionen_;
}

QProgressDialog* Spielbefehle::fortschrittsdialog()
{
  if (fortschritt_ == nullptr) {
    fortschritt_ = new QProgressDialog(QStringLiteral("Der Tipp wird berechnet …"), QStringLiteral("&Abbrechen"), 0, 1000,
                                       fenster_);
    fortschritt_->setObjectName(QStringLiteral("dlg_tipp"));
    fortschritt_->setWindowTitle(QStringLiteral("Tipp"));
    fortschritt_->setWindowModality(Qt::WindowModal);
    fortschritt_->setAutoClose(false);
    fortschritt_->setAutoReset(false);
    fortschritt_->setMinimumDuration(std::numeric_limits<int>::max());  // shown by tippVerzug_ only
    fortschritt_->reset();
    connect(fortschritt_, &QProgressDialog::canceled, &partie_, &Partie::brichTippAb);
  }
  return fortschritt_;
}

bool Spielbefehle::tippeAufDemBrett(int ziffer)
{
  if (!act_play->isEnabled())
    return false;
  dlg_spiel_->beginneMit(ziffer);
  act_spielExecute();
  return true;
}

void Spielbefehle::act_spielExecute()
{
  dlg_spiel_->zeigeFuenfUndSechs(partie_.optionen().sechsStellen());
  dlg_spiel_->setzeLetzteZeilen(letzteZeilen());
  if (const QScreen* bildschirm = fenster_->screen())
    dlg_spiel_->platziere(fenster_->frameGeometry(), QRect(brett_->mapToGlobal(QPoint()), brett_->size()),
                          bildschirm->availableGeometry());
  if (partie_.hilfen())
    dlg_spiel_->setzeUrteil([this](const kf::Ziffern& versuch) { return partie_.urteil(versuch); });
  else
    dlg_spiel_->setzeUrteil({});
  const QString hinweis = leiste_->panel(0)->text();
  const int antwort = frage_.modal(*dlg_spiel_);
  dlg_spiel_->setzeUrteil({});
  leiste_->panel(0)->setText(hinweis);  // the dialog's field hints leave with it
  if (antwort != QDialog::Accepted)
    return;
  const kf::Ausgang ausgang = partie_.rate(dlg_spiel_->versuch());
  if (ausgang == kf::Ausgang::gewonnen)
    dlg_spiel_->btn_resetClick();
  // Between games the dialog's window and the picture behind it (0.6 MB) go back to the
  // system; within a game it is kept, so that every showing is quick.
  if (ausgang != kf::Ausgang::weiter) {
    dlg_spiel_->gibFrei();
    gibSpeicherZurueck();
  }
  // The keyboard goes to the row just played, so that a screen reader speaks its score; after
  // the end of a game, to the board.
  if (ausgang == kf::Ausgang::weiter)
    brett_->zeigeZeile(static_cast<int>(partie_.spiel().zeile) - 1);
  else
    brett_->setFocus(Qt::OtherFocusReason);
}

QStringList Spielbefehle::letzteZeilen() const
{
  // The last rows, oldest first, in the board's order: digits, gut, richtig.
  const auto zeilen = kf::gespielteZeilen(partie_.spiel());
  const int stellen = partie_.optionen().stellen();
  QStringList texte;
  for (std::size_t r = zeilen.size() > 5 ? zeilen.size() - 5 : 0; r < zeilen.size(); ++r) {
    QString ziffern;
    for (int c = 0; c < stellen; ++c)
      ziffern += QString::number(zeilen[r].ziffern[static_cast<std::size_t>(c)]);
    texte << QStringLiteral("Spiel %1:  %2   gut %3  richtig %4")
                 .arg(r)
                 .arg(ziffern)
                 .arg(zeilen[r].bewertung.gut)
                 .arg(zeilen[r].bewertung.richtig);
  }
  return texte;
}

void Spielbefehle::act_optionenExecute()
{
  Tdlg_optionen* dialog = dlg_optionen();
  dialog->setzeOptionen(partie_.optionen());
  const QString hinweis = leiste_->panel(0)->text();
  const int antwort = frage_.modal(*dialog);
  leiste_->panel(0)->setText(hinweis);  // the dialog's hints leave with it
  if (antwort == QDialog::Accepted)
    partie_.wechsleOptionen(dialog->optionen());
}

void Spielbefehle::act_hilfenExecute()
{
  partie_.setzeHilfen(act_hilfen->isChecked());
  Q_EMIT hilfenGeschaltet();
}

void Spielbefehle::act_tippExecute()
{
  // The suggestion comes back through the game's signals; a long one shows its progress.
  if (partie_.suchtTipp())
    return;
  partie_.sucheTipp();
  tippVerzug_.start();
}
