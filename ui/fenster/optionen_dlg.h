// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optionen_dlg.h: the options dialog – four two-choice groups and OK, cancel and help.
#pragma once

#include "hilfethema.h"
#include "optionen.h"

#include <QDialog>
#include <QGroupBox>

class QButtonGroup;
class QPushButton;

// A radio group of two items; item 0 is selected until told otherwise.
class Auswahlgruppe : public QGroupBox {
  Q_OBJECT
public:
  Auswahlgruppe(const QString& titel, const QString& eintrag0, const QString& eintrag1,
                QWidget* eltern);
  int itemIndex() const;
  void setItemIndex(int index);
  QString eintrag(int index) const;
  QWidget* knopf(int index) const;

private:
  QButtonGroup* knoepfe_;
};

class Tdlg_optionen : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_optionen(QWidget* eltern = nullptr);

  QPushButton* btn_ok = nullptr;
  QPushButton* btn_cancel = nullptr;
  QPushButton* btn_help = nullptr;
  Auswahlgruppe* rgr_spiele = nullptr;
  Auswahlgruppe* rgr_zahlen = nullptr;
  Auswahlgruppe* rgr_zeit = nullptr;
  Auswahlgruppe* rgr_gleich = nullptr;

  void setzeOptionen(const kf::Optionen& optionen);
  kf::Optionen optionen() const;

Q_SIGNALS:
  void hilfeAngefordert(Hilfethema thema);

protected:
  void showEvent(QShowEvent* ereignis) override;
};
