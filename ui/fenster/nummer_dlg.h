// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// nummer_dlg.h: "Spiel nach Nummer" – a field for a game number, checked before the dialog
// closes: a number that is no game says why, and the dialog stays open.
#pragma once

#include "spielnummer.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

class Tdlg_nummer : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_nummer(QWidget* eltern = nullptr);

  // Empties the field and the message for a new showing.
  void leere();
  // The game of the number, once OK has accepted it.
  const std::optional<kf::Nummernspiel>& spiel() const { return spiel_; }

  QLineEdit* edt_nummer = nullptr;
  QLabel* lbl_meldung = nullptr;

  void accept() override;

private:
  std::optional<kf::Nummernspiel> spiel_;
};
