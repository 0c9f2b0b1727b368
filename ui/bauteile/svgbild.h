// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// svgbild.h: a picture drawn from an SVG at whatever size and pixel density it gets.
#pragma once

#include <QSvgRenderer>
#include <QWidget>

class SvgBild : public QWidget {
public:
  explicit SvgBild(const QString& datei, QWidget* eltern = nullptr);
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* ereignis) override;

private:
  QSvgRenderer renderer_;
};
