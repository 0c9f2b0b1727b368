// rueckfrage.h: every question, file choice, modal dialog and message of the main window
// goes through this one seam. The real one shows Qt's boxes; tests script it.
#pragma once

#include <QString>

class QDialog;
class QFileDialog;
class QWidget;

enum class Antwort { ja, nein, abbrechen };

class Rueckfrage {
public:
  virtual ~Rueckfrage() = default;

  // A question with the buttons Yes and No; true for Yes. Escape means No.
  virtual bool jaNein(QWidget* eltern, const QString& frage) = 0;
  // A question with Yes, No and Cancel; Escape and the window's close button mean Cancel.
  virtual Antwort jaNeinAbbrechen(QWidget* eltern, const QString& frage) = 0;
  // Runs a file dialog; the chosen file, or an empty text when cancelled.
  virtual QString datei(QFileDialog& dialog) = 0;
  // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected).
  virtual int modal(QDialog& dialog) = 0;
  virtual void fehler(QWidget* eltern, const QString& meldung) = 0;
  virtual void information(QWidget* eltern, const QString& meldung) = 0;
};

// Qt's boxes. Every text is shown as plain text: messages carry file names and other
// outside text, which must never be taken for markup.
class QtRueckfrage : public Rueckfrage {
public:
  bool jaNein(QWidget* eltern, const QString& frage) override;
  Antwort jaNeinAbbrechen(QWidget* eltern, const QString& frage) override;
  QString datei(QFileDialog& dialog) override;
  int modal(QDialog& dialog) override;
  void fehler(QWidget* eltern, const QString& meldung) override;
  void information(QWidget* eltern, const QString& meldung) override;
};

// A message box of ours: plain text, Qt's German buttons. Errors are also written to the
// standard error output, so that a message shown where nobody looks is not lost.
void zeigeFehler(QWidget* eltern, const QString& meldung);
