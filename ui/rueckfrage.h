// rueckfrage.h: every question, file choice, modal dialog and message of the main window
// goes through this one seam. The real one shows Qt's boxes; tests script it.
#pragma once

#include <QString>

class QDialog;
class QFileDialog;
class QWidget;

class Rueckfrage {
public:
  virtual ~Rueckfrage() = default;

  // A question with the buttons Yes and No; true for Yes.
  virtual bool jaNein(QWidget* eltern, const QString& frage) = 0;
  // Runs a file dialog; the chosen file, or an empty text when cancelled.
  virtual QString datei(QFileDialog& dialog) = 0;
  // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected).
  virtual int modal(QDialog& dialog) = 0;
  virtual void fehler(QWidget* eltern, const QString& meldung) = 0;
  virtual void information(QWidget* eltern, const QString& meldung) = 0;
};

class QtRueckfrage : public Rueckfrage {
public:
  bool jaNein(QWidget* eltern, const QString& frage) override;
  QString datei(QFileDialog& dialog) override;
  int modal(QDialog& dialog) override;
  void fehler(QWidget* eltern, const QString& meldung) override;
  void information(QWidget* eltern, const QString& meldung) override;
};
