// spiel_dlg.cpp: the guess input dialog.
#include "spiel_dlg.h"

Tdlg_spiel::Tdlg_spiel(QWidget* eltern) : QDialog(eltern)
{
  setObjectName(QStringLiteral("dlg_spiel"));
  setWindowTitle(QStringLiteral("Spiel eingeben"));
}
