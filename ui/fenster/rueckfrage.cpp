// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// rueckfrage.cpp: the seam's real side, with Qt's message boxes and file dialogs.
#include "rueckfrage.h"

#include "hilfethema.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Puts questions, messages and file choices to the player in modal windows and returns the answer
// as a plain value; each call blocks until the window closes. The message boxes all pass through
// zeigeBox(), where the caller fixes what Enter and Escape mean, and the file choices all end in
// waehle(). The open and save dialogs are kept between calls, the export dialog is made for each
// call. fenster_ is the usual parent; as a QPointer it turns null when that window is destroyed,
// and a box then opens without a parent.
int zeigeBox(QWidget* eltern, QMessageBox::Icon art, const QString& titel, const QString& text,
             QMessageBox::StandardButtons knoepfe, QMessageBox::StandardButton vorgabe,
             QMessageBox::StandardButton escape)
{
  QMessageBox box(art, titel, text, knoepfe, eltern);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(vorgabe);
  box.setEscapeButton(escape);
  return box.exec();
}

}  // namespace

// Enter answers Yes and Escape answers No, so a dismissed box counts as a refusal.
bool QtRueckfrage::jaNein(const QString& frage)
{
  return zeigeBox(fenster_, QMessageBox::Question, QStringLiteral("Bestätigen"), frage,
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No)
         == QMessageBox::Yes;
}

bool QtRueckfrage::jaNeinVorsichtig(const QString& frage)
{
  // Over whatever modal window asks (the statistics).
  QWidget* eltern = QApplication::activeModalWidget();
  // data() gives both branches the type QWidget*; a raw pointer and a QPointer convert into each
  // other, and the choice between them would not compile.
  return zeigeBox(eltern ? eltern : fenster_.data(), QMessageBox::Warning, QStringLiteral("Bestätigen"), frage,
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No)
         == QMessageBox::Yes;
}

Antwort QtRueckfrage::jaNeinAbbrechen(const QString& frage)
{
  switch (zeigeBox(fenster_, QMessageBox::Question, QStringLiteral("Bestätigen"), frage,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                   QMessageBox::Cancel)) {
  case QMessageBox::Yes:
    return Antwort::ja;
  case QMessageBox::No:
    return Antwort::nein;
  // Covers Cancel, which is also the escape button: a box closed without a choice gives
  // Antwort::abbrechen, not Antwort::nein.
  default:
    return Antwort::abbrechen;
  }
}

QFileDialog& QtRueckfrage::dateidialog(bool speichern)
{
  // A reference to the member itself, so the dialog made below is stored in speichern_ or oeffnen_
  // and found again on the next call.
  QPointer<QFileDialog>& dialog = speichern ? speichern_ : oeffnen_;
  // Also true after the parent window has destroyed its dialog: the QPointer is null then, and a
  // new dialog is made instead of a dead one being used.
  if (!dialog) {
    dialog = new QFileDialog(fenster_, speichern ? QStringLiteral("Speichern") : QStringLiteral("Öffnen"));
    dialog->setObjectName(speichern ? QStringLiteral("dlg_save") : QStringLiteral("dlg_open"));
    dialog->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening insists on a file that does.
    dialog->setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters({QStringLiteral("Knobelfux Daten (*.kfd)"), QStringLiteral("Alle Dateien (*)")});
    setzeHilfe(dialog, Hilfethema::dateidialog);
    if (speichern)
      dialog->setWindowTitle(QStringLiteral("Speichern unter"));
    // Until a file was used, the player's documents, not whatever folder we started in.
    dialog->setDirectory(dokumentenOrdner());
  }
  return *dialog;
}

// An empty text means that nothing was chosen, so callers have to check for it before using the
// path.
QString QtRueckfrage::waehle(QFileDialog& dialog, const QString& vorschlag)
{
  // Without a proposal the dialog keeps the selection it has.
  if (!vorschlag.isEmpty())
    dialog.selectFile(vorschlag);
  if (dialog.exec() != QDialog::Accepted)
    return {};
  // value(0) returns an empty text for an empty list, where an index would be out of range.
  return dialog.selectedFiles().value(0);
}

QString QtRueckfrage::oeffnenDatei(const QString& vorschlag)
{
  return waehle(dateidialog(false), vorschlag);
}

QString QtRueckfrage::speichernDatei(const QString& vorschlag)
{
  return waehle(dateidialog(true), vorschlag);
}

QString QtRueckfrage::exportDatei(const QString& vorschlag)
{
  // Over whatever modal window is open (the statistics), so that it stays usable.
  QWidget* eltern = QApplication::activeModalWidget();
  QFileDialog dialog(eltern ? eltern : fenster_.data(), QStringLiteral("Exportieren"));
  dialog.setObjectName(QStringLiteral("dlg_export"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("Alle Dateien (*)")});
  // Added by Qt when the typed name has no suffix: "liste" becomes "liste.csv".
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  return waehle(dialog, vorschlag);
}

int QtRueckfrage::modal(QDialog& dialog)
{
  return dialog.exec();
}

void QtRueckfrage::fehler(const QString& meldung)
{
  zeigeFehler(fenster_, meldung);
}

void QtRueckfrage::warnung(const QString& titel, const QString& meldung)
{
  // Without noquote() the text would be logged in quotation marks, with its line breaks escaped.
  qWarning().noquote() << meldung;
  // OK is both the default and the escape button, so Enter and Escape each close the box; the
  // result carries nothing and is dropped.
  zeigeBox(fenster_, QMessageBox::Warning, titel, meldung, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

void QtRueckfrage::information(const QString& meldung)
{
  zeigeBox(fenster_, QMessageBox::Information, QStringLiteral("Information"), meldung, QMessageBox::Ok,
           QMessageBox::Ok, QMessageBox::Ok);
}

// A free function with its own parent argument, so it can also be used without a QtRueckfrage;
// fehler() passes its window on to it.
void zeigeFehler(QWidget* eltern, const QString& meldung)
{
  // Logged before the box opens, because exec() blocks: the text is written out even while the box
  // still waits for an answer.
  qWarning().noquote() << meldung;
  zeigeBox(eltern, QMessageBox::Critical, QStringLiteral("Fehler"), meldung, QMessageBox::Ok,
           QMessageBox::Ok, QMessageBox::Ok);
}
