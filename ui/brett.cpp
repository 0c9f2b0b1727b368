// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// brett.cpp: the board panel.
#include "brett.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

QString zeilenName(int r)
{
  // "Spiel 14" ... "Spiel 10", then "Spiel  9" ... "Spiel  0"
  return QStringLiteral("Spiel %1").arg(r, 2);
}

}  // namespace

BrettPanel::BrettPanel(QWidget* eltern) : QFrame(eltern)
{
  setObjectName(QStringLiteral("Panel"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setFocusPolicy(Qt::ClickFocus);  // so that F1 on the board asks for its help

  // The board is laid out by the design's pixel table. If the UI font needs more room
  // than the design gave its labels and fields, the whole table grows with it.
  const QFontMetricsF fm(font());
  const double f = std::max({1.0, fm.horizontalAdvance(QStringLiteral("Spiel 14")) / 54.0,
                             fm.horizontalAdvance(QStringLiteral("gut")) / 20.0,
                             fm.horizontalAdvance(QStringLiteral("richtig")) / 39.0,
                             (fm.height() + 6.0) / 21.0});
  const auto px = [f](int wert) { return static_cast<int>(std::lround(wert * f)); };
  feldFarben_ = QLineEdit().palette();
  feldFarben_.setColor(QPalette::Base, palette().color(QPalette::Inactive, QPalette::Window));

  for (int r = 0; r < kf::kZeilen; ++r) {
    const int k = kf::kZeilen - 1 - r;
    const auto feldAn = [&](const QString& name, int links, int oben, const QString& sprechName) {
      auto* feld = new QLineEdit(this);
      feld->setObjectName(name);
      feld->setReadOnly(true);
      feld->setAlignment(Qt::AlignCenter);
      feld->setFocusPolicy(Qt::NoFocus);
      feld->setContextMenuPolicy(Qt::NoContextMenu);
      feld->setGeometry(px(links), px(oben), px(30), px(21));
      feld->setAccessibleName(sprechName);
      feld->setTextMargins(0, 0, 0, 0);
      feld->setPalette(feldFarben_);
      return feld;
    };
    const auto schildAn = [&](const QString& name, const QString& text, int links, int oben) {
      auto* schild = new QLabel(text, this);
      schild->setObjectName(name);
      schild->move(px(links), px(oben) - (schild->sizeHint().height() - px(13)) / 2);
      schild->adjustSize();
      return schild;
    };

    const auto z = static_cast<std::size_t>(r);
    const QString zeile = zeilenName(r);
    for (int c = 0; c < kf::kZiffernMax; ++c)
      felder_[z][static_cast<std::size_t>(c)] =
          feldAn(QStringLiteral("edt_sp_%1%2").arg(r).arg(c), 72 + 32 * c, 12 + 28 * k,
                 QStringLiteral("%1, Ziffer %2").arg(zeile.simplified()).arg(c + 1));
    felder_[z][kf::kSpalteGut] = feldAn(QStringLiteral("edt_w_%1").arg(r), 312, 11 + 28 * k,
                                        QStringLiteral("%1, gut").arg(zeile.simplified()));
    felder_[z][kf::kSpalteRichtig] = feldAn(QStringLiteral("edt_s_%1").arg(r), 408, 11 + 28 * k,
                                            QStringLiteral("%1, richtig").arg(zeile.simplified()));

    beschriftungen_[z][0] = schildAn(r == 7 ? QStringLiteral("lpl_spiel_7") : QStringLiteral("lbl_spiel_%1").arg(r),
                                     zeile, 16, 16 + 28 * k);
    beschriftungen_[z][1] = schildAn((r >= 12 ? QStringLiteral("lbl_weiss_%1") : QStringLiteral("lbl_wiess_%1")).arg(r),
                                     QStringLiteral("gut"), 291, 14 + 28 * k);
    beschriftungen_[z][2] = schildAn(QStringLiteral("lbl_schwarz_%1").arg(r), QStringLiteral("richtig"), 368, 14 + 28 * k);
  }
  setMinimumSize(px(473), px(12 + 28 * 14 + 21 + 12));
}

void BrettPanel::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
  // Only the panel's own free area: labels pass their clicks on, so look what is there.
  if (childAt(ereignis->position().toPoint()) == nullptr)
    Q_EMIT doppelklick();
  QFrame::mouseDoubleClickEvent(ereignis);
}

QLineEdit* BrettPanel::feld(int zeile, int spalte) const
{
  return felder_.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
}

void BrettPanel::zeig(bool rows15, bool digits6)
{
  for (int r = 0; r < kf::kZeilen; ++r) {
    const bool zeileDa = kf::zeileSichtbar(r, rows15);
    for (int c = 0; c < kf::kSpalten; ++c)
      feld(r, c)->setVisible(c < kf::kZiffernMax ? kf::zelleSichtbar(r, c, rows15, digits6) : zeileDa);
    for (QLabel* schild : beschriftungen_[static_cast<std::size_t>(r)])
      schild->setVisible(zeileDa);
  }
}

void BrettPanel::zeigeTexte(const kf::Brett& brett)
{
  for (int r = 0; r < kf::kZeilen; ++r)
    for (int c = 0; c < kf::kSpalten; ++c)
      feld(r, c)->setText(QString::fromStdString(brett[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
}

void BrettPanel::markiere(const std::vector<QString>& zeilenTexte)
{
  QPalette markiert = feldFarben_;
  const QColor grund = feldFarben_.color(QPalette::Base);
  markiert.setColor(QPalette::Base, QColor::fromRgbF(0.6f * grund.redF() + 0.4f, 0.6f * grund.greenF() + 0.1f,
                                                     0.6f * grund.blueF() + 0.1f));
  for (int r = 0; r < kf::kZeilen; ++r) {
    const auto z = static_cast<std::size_t>(r);
    const QString text = z < zeilenTexte.size() ? zeilenTexte[z] : QString();
    for (int c = 0; c < kf::kZiffernMax; ++c) {
      feld(r, c)->setPalette(text.isEmpty() ? feldFarben_ : markiert);
      feld(r, c)->setToolTip(text);
    }
  }
}
