// optionen_dlg.cpp: the options dialog.
#include "optionen_dlg.h"

// Gives the options dialog its object name and window title.
Tdlg_optionen::Tdlg_optionen(QWidget* eltern) : QDialog(eltern)
{
  setObjectName(QStringLiteral("dlg_optionen"));
  setWindowTitle(QStringLiteral("Optionen"));
}
