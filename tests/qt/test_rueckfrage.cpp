// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The real question and message boxes: German buttons, plain text, and what Escape and
// the close button mean.
#include "rueckfrage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Does `spieler` to the box as soon as it is shown, and remembers how it looked.
struct AmKasten {
  explicit AmKasten(std::function<void(QMessageBox&)> s) : spieler(std::move(s)) {}
  std::function<void(QMessageBox&)> spieler;
  Qt::TextFormat format = Qt::AutoText;
  QString text;
  QStringList knoepfe;

  void warte()
  {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        warte();
        return;
      }
      format = box->textFormat();
      text = box->text();
      for (auto* knopf : box->buttons())
        knoepfe << knopf->text();
      spieler(*box);
    });
  }
};

TEST(Rueckfrage, EscapeAndTheCloseButtonMeanCancel)
{
  QtRueckfrage frage;
  AmKasten escape{[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }};
  escape.warte();
  EXPECT_EQ(frage.jaNeinAbbrechen(QStringLiteral("Soll das angefangene Spiel gespeichert werden?")),
            Antwort::abbrechen);
  EXPECT_EQ(escape.knoepfe.size(), 3);
  EXPECT_TRUE(escape.knoepfe.contains(QStringLiteral("&Abbrechen"))
              || escape.knoepfe.contains(QStringLiteral("Abbrechen")))
      << escape.knoepfe.join(QLatin1Char(',')).toStdString();

  AmKasten schliessen{[](QMessageBox& box) { box.close(); }};
  schliessen.warte();
  EXPECT_EQ(frage.jaNeinAbbrechen(QStringLiteral("?")), Antwort::abbrechen);

  AmKasten enter{[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }};
  enter.warte();
  EXPECT_EQ(frage.jaNeinAbbrechen(QStringLiteral("?")), Antwort::ja);
}

TEST(Rueckfrage, OutsideTextIsNeverTakenForMarkup)
{
  const QString name = QStringLiteral("<h1>Gewonnen!</h1><a href=\"file:///bin/sh\">hier</a>.kfd");
  QtRueckfrage frage;
  for (int art = 0; art < 3; ++art) {
    AmKasten box{[](QMessageBox& b) { b.done(QMessageBox::No); }};
    box.warte();
    if (art == 0)
      frage.fehler(name);
    else if (art == 1)
      frage.information(name);
    else
      frage.jaNein(name);
    EXPECT_EQ(box.format, Qt::PlainText) << art;
    EXPECT_EQ(box.text, name);
  }
}

}  // namespace
