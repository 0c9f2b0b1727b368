// optionen_dlg.h: the options dialog.
#pragma once

#include <QDialog>

class Tdlg_optionen : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_optionen(QWidget* eltern = nullptr);
};
