// rueckfrage.cpp: the seam's real side, with Qt's message boxes and file dialogs.
#include "rueckfrage.h"

#include <QDebug>
#include <QFileDialog>
#include <QMessageBox>

namespace {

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

bool QtRueckfrage::jaNein(QWidget* eltern, const QString& frage)
{
  return zeigeBox(eltern, QMessageBox::Question, QStringLiteral("Bestätigen"), frage,
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No)
         == QMessageBox::Yes;
}

Antwort QtRueckfrage::jaNeinAbbrechen(QWidget* eltern, const QString& frage)
{
  switch (zeigeBox(eltern, QMessageBox::Question, QStringLiteral("Bestätigen"), frage,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                   QMessageBox::Cancel)) {
  case QMessageBox::Yes:
    return Antwort::ja;
  case QMessageBox::No:
    return Antwort::nein;
  default:
    return Antwort::abbrechen;
  }
}

QString QtRueckfrage::datei(QFileDialog& dialog)
{
  if (dialog.exec() != QDialog::Accepted)
    return {};
  return dialog.selectedFiles().value(0);
}

int QtRueckfrage::modal(QDialog& dialog)
{
  return dialog.exec();
}

void QtRueckfrage::fehler(QWidget* eltern, const QString& meldung)
{
  zeigeFehler(eltern, meldung);
}

void QtRueckfrage::information(QWidget* eltern, const QString& meldung)
{
  zeigeBox(eltern, QMessageBox::Information, QStringLiteral("Information"), meldung, QMessageBox::Ok,
           QMessageBox::Ok, QMessageBox::Ok);
}

void zeigeFehler(QWidget* eltern, const QString& meldung)
{
  qWarning().noquote() << meldung;
  zeigeBox(eltern, QMessageBox::Critical, QStringLiteral("Fehler"), meldung, QMessageBox::Ok,
           QMessageBox::Ok, QMessageBox::Ok);
}
