// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spielflaeche.cpp: the board and the place of the digit overview.
#include "spielflaeche.h"

#include "brett.h"
#include "ziffernuebersicht_anzeige.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

Spielflaeche::Spielflaeche(BrettPanel* brett, ZiffernuebersichtAnzeige* tafel, QWidget* eltern)
    : QWidget(eltern), brett_(brett), tafel_(tafel), platzhalter_(new QFrame(this)), pause_(new QFrame(this)),
      weiter_(new QPushButton(QStringLiteral("&Weiterspielen"), pause_))
{
  setObjectName(QStringLiteral("spielflaeche"));
  brett_->setParent(this);
  tafel_->setParent(this);
  tafel_->hide();

  // With the hints off, the overview's place says what would stand there.
  platzhalter_->setObjectName(QStringLiteral("pnl_ziffernuebersicht_platz"));
  platzhalter_->setFrameShape(QFrame::Panel);
  platzhalter_->setFrameShadow(QFrame::Sunken);
  auto* titel = new QLabel(QStringLiteral("Ziffernübersicht"), platzhalter_);
  titel->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  auto* text = new QLabel(QStringLiteral("Mit den Hilfen steht hier, welche Ziffern jede Stelle der gesuchten Zahl "
                                         "noch haben kann und wie oft jede Ziffer vorkommen kann.\n\nEinschalten: "
                                         "Anwendung › Hilfen anzeigen."),
                          platzhalter_);
  text->setObjectName(QStringLiteral("lbl_ziffernuebersicht_platz"));
  text->setWordWrap(true);
  text->setTextFormat(Qt::PlainText);
  auto* spalte = new QVBoxLayout(platzhalter_);
  spalte->setContentsMargins(8, 6, 8, 8);
  spalte->setSpacing(6);
  spalte->addWidget(titel);
  spalte->addWidget(text);
  spalte->addStretch(1);

  // The pause covers the whole place: nothing of the board shows, nor reaches a screen reader.
  pause_->setObjectName(QStringLiteral("pnl_pause"));
  pause_->setFrameShape(QFrame::Panel);
  pause_->setFrameShadow(QFrame::Sunken);
  auto* pauseTitel = new QLabel(QStringLiteral("Pause"), pause_);
  pauseTitel->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 16pt; }"));
  pauseTitel->setAlignment(Qt::AlignCenter);
  auto* pauseText = new QLabel(QStringLiteral("Die Uhr steht, und das Brett ist verdeckt, bis Sie weiterspielen."), pause_);
  pauseText->setObjectName(QStringLiteral("lbl_pause"));
  pauseText->setWordWrap(true);
  pauseText->setAlignment(Qt::AlignCenter);
  weiter_->setObjectName(QStringLiteral("btn_weiter"));
  auto* pauseSpalte = new QVBoxLayout(pause_);
  pauseSpalte->addStretch(1);
  pauseSpalte->addWidget(pauseTitel);
  pauseSpalte->addWidget(pauseText);
  pauseSpalte->addWidget(weiter_, 0, Qt::AlignHCenter);
  pauseSpalte->addStretch(1);
  pause_->hide();

  grundPunkte_ = font().pointSizeF() > 0 ? font().pointSizeF() : 9.0;
  miss();
}

void Spielflaeche::zeigePause(bool an)
{
  if (an == pause_->isVisibleTo(this))
    return;
  pause_->setGeometry(rect());
  pause_->setVisible(an);
  brett_->setVisible(!an);
  tafel_->setVisible(!an && tafelAn_);
  platzhalter_->setVisible(!an);
  if (an) {
    pause_->raise();
    weiter_->setFocus(Qt::OtherFocusReason);
  }
  ordne();
}

void Spielflaeche::miss()
{
  // The overview with its looks applied and its widest content (every place, every count
  // "0–6"), at the UI font and at the smallest type: what it shows later never needs more,
  // so its place never has to change.
  const kf::Ziffernuebersicht bisher = tafel_->uebersicht();
  kf::Ziffernuebersicht breiteste;
  breiteste.stellen = kf::kZiffernMax;
  breiteste.zahlen = 1;
  breiteste.moeglich.fill(0x3ff);
  breiteste.hoechstens.fill(kf::kZiffernMax);
  tafel_->zeige(breiteste);
  tafelGross_ = {};
  tafel_->ensurePolished();
  const auto noetig = [this] { return tafel_->sizeHint().expandedTo(tafel_->minimumSizeHint()); };
  setzeTafelSchrift(kKleinsteSchrift);
  tafelKlein_ = noetig();
  setzeTafelSchrift(1.0);
  tafelGross_ = noetig();
  tafel_->zeige(bisher);
}

void Spielflaeche::setzeTafelSchrift(double faktor)
{
  if (std::abs(faktor - tafelFaktor_) < 1e-3 && !tafelGross_.isEmpty())
    return;
  QFont schrift = tafel_->font();
  schrift.setPointSizeF(grundPunkte_ * faktor);
  tafel_->setFont(schrift);
  tafelFaktor_ = faktor;
  tafel_->layout()->invalidate();
  tafel_->layout()->activate();
}

QSize Spielflaeche::sizeHint() const
{
  const QSize brett = brett_->sizeHint();
  return {brett.width() + tafelGross_.width(), std::max(brett.height(), tafelGross_.height())};
}

QSize Spielflaeche::minimumSizeHint() const
{
  const QSize brett = brett_->minimumSize();
  return {brett.width() + tafelKlein_.width(), std::max(brett.height(), tafelKlein_.height())};
}

void Spielflaeche::zeigeTafel(bool an)
{
  tafelAn_ = an;
  tafel_->setVisible(an && !pause_->isVisibleTo(this));
  ordne();
}

void Spielflaeche::resizeEvent(QResizeEvent* ereignis)
{
  QWidget::resizeEvent(ereignis);
  pause_->setGeometry(rect());
  ordne();
}

void Spielflaeche::changeEvent(QEvent* ereignis)
{
  QWidget::changeEvent(ereignis);
  if (ereignis->type() == QEvent::FontChange) {
    grundPunkte_ = font().pointSizeF() > 0 ? font().pointSizeF() : grundPunkte_;
    miss();
    updateGeometry();
    ordne();
  }
}

void Spielflaeche::ordne()
{
  if (tafelGross_.isEmpty())
    return;
  // The board keeps its designed size while the overview can still give: the overview
  // takes what is left beside it, at a smaller type down to kKleinsteSchrift; only then
  // does the board shrink.
  const int breite = width();
  const int hoehe = height();
  int seite = std::clamp(breite - brett_->sizeHint().width(), tafelKlein_.width(), tafelGross_.width());
  // With the hints off nothing needs the room: the note stands there only when the board
  // has its size all the same, and otherwise the board takes the whole width.
  const bool notiz = !tafelAn_ && breite - brett_->sizeHint().width() >= tafelKlein_.width();
  platzhalter_->setVisible(notiz && !pause_->isVisibleTo(this));
  if (!tafelAn_ && !notiz)
    seite = 0;
  // The largest type at which the overview fits. Its frame and spacing do not scale with the
  // type, so smaller types are tried rather than worked out.
  const auto passt = [&] {
    const QSize noetig = tafel_->sizeHint().expandedTo(tafel_->minimumSizeHint());
    return noetig.width() <= seite && noetig.height() <= hoehe;
  };
  if (!tafelAn_ || (seite >= tafelGross_.width() && hoehe >= tafelGross_.height())) {
    setzeTafelSchrift(1.0);
  } else {
    double faktor = 1.0;
    setzeTafelSchrift(faktor);
    while (faktor > kKleinsteSchrift + 1e-3 && !passt()) {
      faktor = std::max(kKleinsteSchrift, faktor - 0.05);
      setzeTafelSchrift(faktor);
    }
  }
  brett_->setGeometry(0, 0, breite - seite, hoehe);
  tafel_->setGeometry(breite - seite, 0, seite, hoehe);
  platzhalter_->setGeometry(tafel_->geometry());
}
