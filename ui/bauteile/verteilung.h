// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// verteilung.h: the rows needed to a win as a bar chart – per number of rows, one bar for
// each series (without help, with help, the solver), its height the share of that series'
// wins. Drawn with QPainter in the palette's colours, every label whole at any size and
// scale. A screen reader reads it as a table: a row per number of rows, a column per series,
// each cell with its count and share.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

class Verteilungsdiagramm : public QWidget {
  Q_OBJECT
public:
  // One series: its name, its colour role's colour, and wins per number of rows (index 0
  // is one row). `anzahlen` for the solver are its games over every secret.
  struct Reihe {
    QString name;
    QColor farbe;
    std::vector<int> anzahlen;
    bool siegeInDerLegende = true;  // the legend says how many wins: "Ohne Hilfe (3 Siege)"
    int summe() const;
    QString legende() const;
    // The share of its wins (0 to 100) that needed `zeilen` rows.
    double anteil(int zeilen) const;
  };

  explicit Verteilungsdiagramm(QWidget* eltern = nullptr);

  // The rows of the board (12 or 15) and the series to show.
  void zeige(int zeilen, std::vector<Reihe> reihen);
  int zeilen() const { return zeilen_; }
  const std::vector<Reihe>& reihen() const { return reihen_; }

  // The text of one cell as a screen reader hears it: "Ohne Hilfe, 4 Zeilen: 3 Siege, 25 %".
  QString zellText(int zeilen, int reihe) const;
  // The chart's title.
  static QString titel();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

private:
  // The room the axes' labels and the legend take, by the current font.
  struct Masse {
    int links, unten, oben, legende, proZeile;
  };
  Masse masse() const;
  double obergrenze() const;

  int zeilen_ = 15;
  std::vector<Reihe> reihen_;
};
