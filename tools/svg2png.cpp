// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// svg2png.cpp: renders an SVG to PNGs of given square sizes – the hicolor icons at build time.
// Usage: svg2png in.svg out-prefix size...   writes out-prefix<size>.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: svg2png in.svg out-prefix size...\n");
    return 2;
  }
  QSvgRenderer renderer(args.at(1));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "svg2png: cannot read %s\n", qPrintable(args.at(1)));
    return 1;
  }
  for (qsizetype i = 3; i < args.size(); ++i) {
    const int groesse = args.at(i).toInt();
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    renderer.render(&maler);
    maler.end();
    const QString ziel = args.at(2) + QString::number(groesse) + QStringLiteral(".png");
    if (!bild.save(ziel)) {
      std::fprintf(stderr, "svg2png: cannot write %s\n", qPrintable(ziel));
      return 1;
    }
  }
  return 0;
}
