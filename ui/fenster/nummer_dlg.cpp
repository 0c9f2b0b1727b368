// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// nummer_dlg.cpp: the dialog that asks for a game number.
#include "nummer_dlg.h"

#include "hilfethema.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Takes a game number from the player and closes with OK only when kf::liesSpielnummer() has
// turned the text into a game. The constructor wires the OK button to accept(), which either keeps
// the game in spiel_ and closes, or shows the reason in lbl_meldung and stays open. An object that
// is shown again needs leere() first, or the old text, message and game are still there.
Tdlg_nummer::Tdlg_nummer(QWidget* eltern) : QDialog(eltern)
{
  setObjectName(QStringLiteral("dlg_nummer"));
  setWindowTitle(QStringLiteral("Spiel nach Nummer"));
  setzeHilfe(this, Hilfethema::datei);

  auto* text = new QLabel(QStringLiteral("&Spielnummer (8 Ziffern):"), this);
  edt_nummer = new QLineEdit(this);
  edt_nummer->setObjectName(QStringLiteral("edt_nummer"));
  edt_nummer->setAccessibleName(QStringLiteral("Spielnummer"));
  // Wider than the eight digits the label asks for, so a text of, say, ten characters reaches
  // accept() whole instead of being cut off at eight without a word.
  edt_nummer->setMaxLength(32);
  text->setBuddy(edt_nummer);
  lbl_meldung = new QLabel(this);
  lbl_meldung->setObjectName(QStringLiteral("lbl_meldung"));
  lbl_meldung->setWordWrap(true);
  lbl_meldung->hide();

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(knoepfe, &QDialogButtonBox::accepted, this, &Tdlg_nummer::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &Tdlg_nummer::reject);
  // textEdited comes only from the player's own editing, not from clear() or setText(), so the
  // message stays until the number is being mended.
  connect(edt_nummer, &QLineEdit::textEdited, lbl_meldung, &QLabel::hide);
  // The spoken description goes together with the visible message; otherwise the field would go on
  // naming a reason that no longer shows.
  connect(edt_nummer, &QLineEdit::textEdited, this, [this] { edt_nummer->setAccessibleDescription({}); });

  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(text);
  spalte->addWidget(edt_nummer);
  spalte->addWidget(lbl_meldung);
  spalte->addWidget(knoepfe);
  setMinimumWidth(fontMetrics().averageCharWidth() * 48);
}

void Tdlg_nummer::leere()
{
  edt_nummer->clear();
  lbl_meldung->clear();
  lbl_meldung->hide();
  // After a showing that is cancelled, spiel() is then empty and does not return the game of an
  // earlier one.
  spiel_.reset();
  edt_nummer->setFocus(Qt::OtherFocusReason);
}

void Tdlg_nummer::accept()
{
  const kf::Nummernlesung gelesen = kf::liesSpielnummer(edt_nummer->text().toStdString());
  if (!gelesen.spiel) {
    // The dialog stays, with the number to mend.
    lbl_meldung->setText(QString::fromStdString(gelesen.grund));
    lbl_meldung->show();
    lbl_meldung->setAccessibleName(lbl_meldung->text());
    // Spoken at once: as an alert, and as what the focused field now says of itself.
    edt_nummer->setAccessibleDescription(lbl_meldung->text());
    QAccessibleEvent alarm(lbl_meldung, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
    // The dialog grows to the message's lines: a reason cut off helps nobody.
    layout()->activate();
    // The wrapped message makes the height depend on the width; where the dialog gives no height
    // for a width, the size hint serves. The maximum lets it only grow: at a height of 120, a need
    // of 150 gives 150, a need of 90 leaves 120.
    resize(width(), std::max(height(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height()));
    edt_nummer->setFocus(Qt::OtherFocusReason);
    edt_nummer->selectAll();
    return;
  }
  // Stored before the dialog closes, because a caller reads spiel() as soon as the accepted result
  // reaches it.
  spiel_ = gelesen.spiel;
  QDialog::accept();
}
