// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// frage.h: what the game needs to ask the player – a question, a file name – and how it
// tells them something. The windows answer with Qt's boxes and file dialogs; tests script it.
#pragma once

#include <QString>

enum class Antwort { ja, nein, abbrechen };

class Rueckfrage {
public:
  virtual ~Rueckfrage() = default;

  // A question with the buttons Yes and No; true for Yes. Escape means No.
  virtual bool jaNein(const QString& frage) = 0;
  // A question with Yes, No and Cancel; Escape and the window's close button mean Cancel.
  virtual Antwort jaNeinAbbrechen(const QString& frage) = 0;
  // The open dialog, and the save dialog titled "Speichern unter"; each offers `vorschlag`
  // (the game's file) and returns the chosen file, or an empty text when cancelled.
  virtual QString oeffnenDatei(const QString& vorschlag) = 0;
  virtual QString speichernDatei(const QString& vorschlag) = 0;
  virtual void fehler(const QString& meldung) = 0;
  // Something went wrong that the program worked round (it says how): a warning with its own
  // title rather than an error.
  virtual void warnung(const QString& titel, const QString& meldung)
  {
    static_cast<void>(titel);
    fehler(meldung);
  }
  virtual void information(const QString& meldung) = 0;
};
