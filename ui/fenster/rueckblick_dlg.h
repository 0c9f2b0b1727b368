// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// rueckblick_dlg.h: the review of one game – every row with its score, the secrets it left,
// the information it gained, whether it could have been the secret, and how many rows the
// solver would have needed from there (worked out in the background), with a short verdict.
#pragma once

#include "auftraege.h"
#include "rueckblick.h"
#include "statistik.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QTableWidget;

class Tdlg_rueckblick : public QDialog {
  Q_OBJECT
public:
  explicit Tdlg_rueckblick(const kf::statistik::Eintrag& eintrag, QWidget* eltern = nullptr);
  ~Tdlg_rueckblick() override;

  const kf::Rueckblick& rueckblick() const { return rueckblick_; }
  QTableWidget* tabelle() const { return tabelle_; }
  QLabel* urteil() const { return urteil_; }
  // What each row told is on show (worked out in the background as the window opens).
  bool istAusgewertet() const { return ausgewertet_; }
  // The solver's counts are all in.
  bool fertig() const { return ausgewertet_ && offen_ == 0; }

Q_SIGNALS:
  void ausgewertet();
  // The solver's count for one more row has arrived.
  void loeserGerechnet(int zeile);

protected:
  void changeEvent(QEvent* ereignis) override;

private:
  void zeigeAuswertung(kf::Rueckblick r);
  void faerbe();
  void rechneAb(std::size_t ab);
  void zeigeLoeser(int zeile, int zuege);
  void zeigeUrteil();
  // As wide as the table's columns need (with a larger font too), within the screen.
  void passeBreiteAn();

  kf::statistik::Eintrag eintrag_;
  kf::Rueckblick rueckblick_;
  QTableWidget* tabelle_ = nullptr;
  QLabel* urteil_ = nullptr;
  std::vector<int> nichtsNeues_;  // rows that left as many secrets as before
  int offen_ = 0;
  bool ausgewertet_ = false;
  // Last, so that they go first: a job still running is stopped before the window it
  // reports to.
  Auftraege auswerter_;
  Auftraege rechner_;
};
