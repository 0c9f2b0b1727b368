// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// rueckfrage.h: the windows' side of the questions and messages – Qt's boxes and file
// dialogs – plus running the windows' own modal dialogs. Tests script all of it.
#pragma once

#include "frage.h"
#include "ordner.h"

#include <QPointer>
#include <QWidget>
#include <QString>

class QDialog;
class QFileDialog;
class QWidget;

class Fensterrueckfrage : public Rueckfrage {
public:
  // The window the boxes and dialogs belong to.
  virtual void setzeFenster(QWidget* fenster) { static_cast<void>(fenster); }
  // A question before something is lost for good: Yes and No, but No is what Enter and
  // Escape answer.
  virtual bool jaNeinVorsichtig(const QString& frage) { return jaNein(frage); }
  // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected).
  virtual int modal(QDialog& dialog) = 0;
  // The save dialog for an export (CSV); the chosen file, or an empty text when cancelled.
  virtual QString exportDatei(const QString& vorschlag)
  {
    static_cast<void>(vorschlag);
    return {};
  }
};

// Qt's boxes. Every text is shown as plain text: messages carry file names and other
// outside text, which must never be taken for markup.
class QtRueckfrage : public Fensterrueckfrage {
public:
  void setzeFenster(QWidget* fenster) override { fenster_ = fenster; }
  bool jaNein(const QString& frage) override;
  bool jaNeinVorsichtig(const QString& frage) override;
  Antwort jaNeinAbbrechen(const QString& frage) override;
  QString oeffnenDatei(const QString& vorschlag) override;
  QString speichernDatei(const QString& vorschlag) override;
  int modal(QDialog& dialog) override;
  QString exportDatei(const QString& vorschlag) override;
  void fehler(const QString& meldung) override;
  void warnung(const QString& titel, const QString& meldung) override;
  void information(const QString& meldung) override;

  // The open and the save dialog: made on first use, not at start-up, and kept, so each
  // keeps its folder.
  QFileDialog& dateidialog(bool speichern);

private:
  QString waehle(QFileDialog& dialog, const QString& vorschlag);

  QPointer<QWidget> fenster_;
  QPointer<QFileDialog> oeffnen_;
  QPointer<QFileDialog> speichern_;
};


// An error box of ours: plain text, Qt's German buttons. Errors are also written to the
// standard error output, so that a message shown where nobody looks is not lost.
void zeigeFehler(QWidget* eltern, const QString& meldung);
