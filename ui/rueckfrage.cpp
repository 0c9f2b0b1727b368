// rueckfrage.cpp: the seam's real side, with Qt's message boxes and file dialogs.
#include "rueckfrage.h"

#include <QFileDialog>
#include <QMessageBox>

bool QtRueckfrage::jaNein(QWidget* eltern, const QString& frage)
{
  return QMessageBox::question(eltern, QStringLiteral("Bestätigen"), frage,
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
         == QMessageBox::Yes;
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
  QMessageBox::critical(eltern, QStringLiteral("Fehler"), meldung);
}

void QtRueckfrage::information(QWidget* eltern, const QString& meldung)
{
  QMessageBox::information(eltern, QStringLiteral("Information"), meldung);
}
