// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spielflaeche.h: the board and, beside it, the place of the digit overview – the overview
// with the hints on, a short note with them off. The place is kept, so switching the hints
// never changes the window's size, nor the board's where the window has room for both. When
// room is short the overview shrinks first (down to a smaller type) and the board last; with
// the hints off the note gives way to the board.
#pragma once

#include <QWidget>

class BrettPanel;
class QFrame;
class QPushButton;
class ZiffernuebersichtAnzeige;

class Spielflaeche : public QWidget {
  Q_OBJECT
public:
  Spielflaeche(BrettPanel* brett, ZiffernuebersichtAnzeige* tafel, QWidget* eltern = nullptr);

  // The overview (true) or the note in its place (false).
  void zeigeTafel(bool an);
  QFrame* platzhalter() const { return platzhalter_; }
  // During a pause the board and the overview give way to a note with a button to go on.
  void zeigePause(bool an);
  QPushButton* weiterKnopf() const { return weiter_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // How much smaller than the UI font the overview may get before the board shrinks.
  static constexpr double kKleinsteSchrift = 0.7;

protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

private:
  void miss();   // the overview's size at the UI font and at the smallest type
  void setzeTafelSchrift(double faktor);
  void ordne();  // places board and overview by the current size

  BrettPanel* brett_;
  ZiffernuebersichtAnzeige* tafel_;
  QFrame* platzhalter_;
  QFrame* pause_;
  QPushButton* weiter_;
  double grundPunkte_ = 9.0;  // the UI font's size
  QSize tafelGross_;          // the overview at the UI font
  QSize tafelKlein_;          // ... and at the smallest type
  double tafelFaktor_ = 1.0;  // ... and the factor it is drawn with now
  bool tafelAn_ = false;
};
