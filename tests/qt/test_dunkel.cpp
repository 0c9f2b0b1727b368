// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window painted with a dark desktop's palette: each text stands out from its ground,
// read from the pixels the window draws. KNOBELFUX_BILDER=<folder> keeps the pictures.
#include "fenster.h"
#include "hilfe.h"
#include "info_dlg.h"
#include "rueckblick_dlg.h"
#include "statistik_dlg.h"
#include "verteilung.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance and contrast ratio of the Web Content Accessibility Guidelines.
double leuchtdichte(const QColor& c)
{
  const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

double kontrast(const QColor& a, const QColor& b)
{
  const double la = leuchtdichte(a), lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An area's ground is its most frequent colour; its text, the colour that stands out most.
struct Befund {
  QColor grund;
  QColor text;
  double verhaeltnis = 1.0;
};

Befund lies(const QImage& bild, const QRect& bereich)
{
  QHash<QRgb, int> haeufig;
  const QRect r = bereich.intersected(bild.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      ++haeufig[bild.pixel(x, y) | 0xff000000u];
  Befund b;
  int meiste = 0;
  for (auto it = haeufig.cbegin(); it != haeufig.cend(); ++it)
    if (it.value() > meiste) {
      meiste = it.value();
      b.grund = QColor(it.key());
    }
  for (auto it = haeufig.cbegin(); it != haeufig.cend(); ++it)
    if (const double k = kontrast(QColor(it.key()), b.grund); k > b.verhaeltnis) {
      b.verhaeltnis = k;
      b.text = QColor(it.key());
    }
  return b;
}

class Dunkel : public MitFenster {
protected:
  void vorEinrichten() override
  {
    const QString datei = kf::statistik::Speicher::standardDatei();
    for (const char* rest : {"", "-wal", "-shm"})
      QFile::remove(datei + QLatin1String(rest));
    hell_ = QApplication::palette();
    QApplication::setPalette(dunklePalette());
  }

  void TearDown() override
  {
    MitFenster::TearDown();
    QApplication::setPalette(hell_);
  }

  // Every text the window shows: labels, fields, buttons, boxes and table cells. Normal text
  // needs 4.5:1 against its ground; disabled controls and empty areas are left out.
  void pruefeTexte(QWidget* w, const char* name)
  {
    QApplication::processEvents();
    const QImage bild = w->grab().toImage();
    if (const QString ordner = qEnvironmentVariable("KNOBELFUX_BILDER"); !ordner.isEmpty())
      bild.save(QDir(ordner).filePath(QStringLiteral("dunkel-%1.png").arg(QLatin1String(name))));
    int geprueft = 0;
    const auto pruefe = [&](QWidget* wo, QRect bereich, const QString& text) {
      // Only words and numbers: a lone "…" or "–" is too thin to reach its full colour.
      if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); })
          || bereich.width() < 4 || bereich.height() < 4)
        return;
      const QRect imFenster(wo->mapTo(w, bereich.topLeft()), bereich.size());
      const Befund b = lies(bild, imFenster);
      ++geprueft;
      EXPECT_GE(b.verhaeltnis, 4.5) << name << ": \"" << text.toStdString() << "\" (" << wo->objectName().toStdString()
                                    << ") " << b.text.name().toStdString() << " on " << b.grund.name().toStdString();
    };
    for (QWidget* kind : w->findChildren<QWidget*>()) {
      if (!kind->isVisibleTo(w) || !kind->isEnabled() || kind->window() != w)
        continue;
      if (auto* schild = qobject_cast<QLabel*>(kind); schild && schild->pixmap().isNull())
        pruefe(schild, schild->contentsRect(), schild->text());
      else if (auto* feld = qobject_cast<QLineEdit*>(kind))
        pruefe(feld, feld->rect().adjusted(4, 4, -4, -4), feld->text());
      else if (auto* radio = qobject_cast<QRadioButton*>(kind)) {
        const int zeichen = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) + 4;
        pruefe(radio, radio->rect().adjusted(zeichen, 0, 0, 0), radio->text());
      } else if (auto* knopf = qobject_cast<QAbstractButton*>(kind); knopf && knopf->icon().isNull())
        pruefe(knopf, knopf->rect().adjusted(6, 5, -6, -5), knopf->text());
      else if (auto* auswahl = qobject_cast<QComboBox*>(kind))
        pruefe(auswahl, auswahl->rect().adjusted(5, 5, -24, -5), auswahl->currentText());
      else if (auto* tabelle = qobject_cast<QTableWidget*>(kind))
        for (int r = 0; r < tabelle->rowCount(); ++r)
          for (int s = 0; s < tabelle->columnCount(); ++s)
            if (QTableWidgetItem* zelle = tabelle->item(r, s)) {
              const QRect wo = tabelle->visualItemRect(zelle).adjusted(2, 2, -2, -2);
              if (tabelle->viewport()->rect().contains(wo))
                pruefe(tabelle->viewport(), wo, zelle->text());
            }
    }
    EXPECT_GT(geprueft, 3) << name;
  }

  QPalette hell_;
};

TEST_F(Dunkel, EveryWindowKeepsItsTextReadable)
{
  // A game at the keyboard with the hints on: rows, badges, a row that contradicts, the
  // count in the status bar and the digit overview.
  frage->echteDialoge = true;
  z().act_hilfen()->trigger();
  rateMitTasten("123456");
  rateMitTasten("123456");
  rateMitTasten("654321");
  pruefeTexte(fenster.get(), "hauptfenster");

  spielDialog->setzeUrteil([](const kf::Ziffern&) { return QStringLiteral("Diese Zahl kann die gesuchte sein."); });
  spielDialog->setzeLetzteZeilen({QStringLiteral("Spiel 0:  123456   gut 1  richtig 0")});
  spielDialog->show();
  pruefeTexte(spielDialog, "spiel");
  spielDialog->hide();
  optionen->show();
  pruefeTexte(optionen, "optionen");
  optionen->hide();
  Tdlg_info info(fenster.get());
  info.show();
  pruefeTexte(&info, "info");
  info.hide();

  // The game given up, then its statistics and its review.
  frage->antworten = {false};
  z().act_new()->trigger();
  auto& speicher = z().aufzeichnung().speicher();
  ASSERT_EQ(speicher.anzahl(), 1u);
  Tdlg_statistik statistik(speicher, *frage, {15, 6, false, true}, fenster.get());
  ASSERT_TRUE(statistik.warteAufWerte());
  statistik.show();
  pruefeTexte(&statistik, "statistik");
  // The chart takes the window's ground, and every label has its room: the chart is never
  // smaller than what its labels need, in the smallest window and with a larger font.
  auto* ansicht = statistik.diagramm();
  ASSERT_NE(ansicht, nullptr);
  const Befund diagramm = lies(ansicht->grab().toImage(), ansicht->rect());
  EXPECT_LT(kontrast(diagramm.grund, dunklePalette().color(QPalette::Window)), 1.2) << diagramm.grund.name().toStdString();
  EXPECT_GE(diagramm.verhaeltnis, 7.0);
  for (const int punkte : {0, 4}) {
    QFont gross = statistik.font();
    gross.setPointSize(gross.pointSize() + punkte);
    statistik.setFont(gross);
    for (const QSize groesse : {statistik.size(), statistik.minimumSizeHint()}) {
      statistik.resize(groesse);
      QApplication::processEvents();
      EXPECT_GE(ansicht->width(), ansicht->minimumSizeHint().width()) << groesse.width() << "x" << groesse.height();
      EXPECT_GE(ansicht->height(), ansicht->minimumSizeHint().height()) << groesse.width() << "x" << groesse.height();
    }
  }
  statistik.setFont(QFont());

  Tdlg_rueckblick rueckblick(speicher.letzte(1).at(0), fenster.get());
  rueckblick.show();
  pruefeTexte(&rueckblick, "rueckblick");
  ASSERT_TRUE(QTest::qWaitFor([&] { return rueckblick.fertig(); }, 60000));

  z().AppHelp(102);
  ASSERT_NE(z().hilfefenster(), nullptr);
  auto* seite = z().hilfefenster()->browser()->viewport();
  const Befund hilfe = lies(seite->grab().toImage(), seite->rect());
  EXPECT_LT(leuchtdichte(hilfe.grund), 0.1) << "the help page on the dark ground";
  // The headings as well as the body text: each line of the page stands out.
  const QImage bild = seite->grab().toImage();
  if (const QString ordner = qEnvironmentVariable("KNOBELFUX_BILDER"); !ordner.isEmpty())
    bild.save(QDir(ordner).filePath(QStringLiteral("dunkel-hilfe.png")));
  for (int y = 0; y + 20 < std::min(bild.height(), 200); y += 20) {
    const Befund zeile = lies(bild, QRect(0, y, bild.width(), 20));
    if (zeile.verhaeltnis > 1.5) {
      EXPECT_GE(zeile.verhaeltnis, 4.5) << "help, line at " << y << ": " << zeile.text.name().toStdString();
    }
  }
}

}  // namespace
