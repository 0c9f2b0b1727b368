// spiel_dlg.h: the guess input dialog.
#pragma once

#include <QDialog>

class Tdlg_spiel : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_spiel(QWidget* eltern = nullptr);
};
