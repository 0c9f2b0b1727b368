// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// svg2png.cpp: renders an SVG to PNGs at build time – the hicolor icons at given square sizes,
// and pictures the program shows at once (the splash) at their size and twice it.
// Usage: svg2png in.svg out-prefix size...   writes out-prefix<size>.png
//        svg2png --bild in.svg out.png       writes out.png at the SVG's size, out@2x.png at twice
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
  if (args.size() == 4 && args.at(1) == QLatin1String("--bild")) {
    QSvgRenderer renderer(args.at(2));
    if (!renderer.isValid()) {
      std::fprintf(stderr, "svg2png: cannot read %s\n", qPrintable(args.at(2)));
      return 1;
    }
    for (const int faktor : {1, 2}) {
      QImage bild(renderer.defaultSize() * faktor, QImage::Format_ARGB32_Premultiplied);
      bild.fill(Qt::transparent);
      QPainter maler(&bild);
      maler.setRenderHint(QPainter::Antialiasing);
      renderer.render(&maler);
      maler.end();
      QString ziel = args.at(3);
      if (faktor == 2)
        ziel.replace(QLatin1String(".png"), QLatin1String("@2x.png"));
      if (!bild.save(ziel)) {
        std::fprintf(stderr, "svg2png: cannot write %s\n", qPrintable(ziel));
        return 1;
      }
    }
    return 0;
  }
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
