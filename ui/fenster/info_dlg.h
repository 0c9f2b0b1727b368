// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// info_dlg.h: the info box – program name, version, a word of warning and the maker's page.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class Tdlg_info : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_info(QWidget* eltern = nullptr);

  QLabel* lll_info = nullptr;
  QPushButton* btn_ok = nullptr;

  // Opens the maker's page in the default browser; only web addresses are opened.
  void lll_infoLinkClick(const QString& link);
};
