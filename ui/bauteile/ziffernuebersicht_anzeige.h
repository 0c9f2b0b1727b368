// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// ziffernuebersicht_anzeige.h: the digit overview of the hints – a table of places × digits 0 to 9
// that marks which digits each place can still hold and which are certain, with a last
// line "Anzahl" for how often each digit can occur. It shows what it is given.
#pragma once

#include "ziffernuebersicht.h"

#include <QFrame>

#include <array>

class QGridLayout;
class QLabel;

class ZiffernuebersichtAnzeige : public QFrame {
  Q_OBJECT
public:
  explicit ZiffernuebersichtAnzeige(QWidget* eltern = nullptr);

  void zeige(const kf::Ziffernuebersicht& uebersicht);
  const kf::Ziffernuebersicht& uebersicht() const { return u_; }

  // stelle 0 .. 5, ziffer 0 .. 9
  QLabel* zelle(int stelle, int ziffer) const;
  QLabel* anzahl(int ziffer) const;
  QLabel* stellenName(int stelle) const;

protected:
  void changeEvent(QEvent* ereignis) override;

private:
  void faerbe();  // the looks of every cell, from the palette and the overview
  void passeZellenAn();  // the cells' size, from the type

  std::array<std::array<QLabel*, kf::kZiffernwerte>, kf::kZiffernMax> zellen_{};
  std::array<QLabel*, kf::kZiffernwerte> anzahl_{};
  std::array<QLabel*, kf::kZiffernwerte> koepfe_{};
  std::array<QLabel*, kf::kZiffernMax> stellen_{};
  QLabel* anzahlName_ = nullptr;
  QLabel* titel_ = nullptr;
  std::array<QLabel*, 3> legende_{};  // a sample cell each: möglich, sicher, ausgeschlossen
  QLabel* leer_ = nullptr;
  QGridLayout* gitter_ = nullptr;  // "no secret fits" (only damaged saved games get there)
  kf::Ziffernuebersicht u_;
  bool faerbt_ = false;
};
