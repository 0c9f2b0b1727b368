// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// svgbild.cpp: an SVG picture, stretched to the widget.
#include "svgbild.h"

#include <QPainter>

SvgBild::SvgBild(const QString& datei, QWidget* eltern) : QWidget(eltern), renderer_(datei)
{
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize SvgBild::sizeHint() const
{
  return renderer_.defaultSize();
}

void SvgBild::paintEvent(QPaintEvent*)
{
  QPainter maler(this);
  maler.setRenderHint(QPainter::Antialiasing);
  renderer_.render(&maler, QRectF(rect()));
}
