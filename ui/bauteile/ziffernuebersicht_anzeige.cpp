// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// ziffernuebersicht_anzeige.cpp: the digit overview of the hints.
#include "ziffernuebersicht_anzeige.h"

#include "farben.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A cell's text, tooltip and name, each only if it changed: every change is an event a
// screen reader hears, and a row played changes few cells of the overview.
void setzeWenigerLaut(QLabel* zelle, const QString& text, const QString& hinweis, const QString& name)
{
  if (zelle->text() != text)
    zelle->setText(text);
  if (zelle->toolTip() != hinweis)
    zelle->setToolTip(hinweis);
  if (zelle->accessibleName() != name)
    zelle->setAccessibleName(name);
}

constexpr int kZeileKopf = 0;    // grid row of the digit headers
constexpr int kZeileAnzahl = 8;  // after the headers, six places and a line

QString anzahlText(int mindestens, int hoechstens)
{
  return mindestens == hoechstens ? QString::number(mindestens)
                                  : QStringLiteral("%1–%2").arg(mindestens).arg(hoechstens);
}

QString anzahlSatz(int ziffer, int mindestens, int hoechstens)
{
  if (hoechstens == 0)
    return QStringLiteral("Die %1 kommt nicht vor").arg(ziffer);
  if (mindestens == hoechstens)
    return mindestens == 1 ? QStringLiteral("Die %1 kommt genau einmal vor").arg(ziffer)
                           : QStringLiteral("Die %1 kommt genau %2-mal vor").arg(ziffer).arg(mindestens);
  return QStringLiteral("Die %1 kommt %2- bis %3-mal vor").arg(ziffer).arg(mindestens).arg(hoechstens);
}

// Bold or not, while size and family still follow the overview's type (which may get
// smaller).
void setzeFett(QLabel* schild, bool fett)
{
  QFont f;
  f.setBold(fett);
  schild->setFont(f);
}

// A cell of the overview: a label that draws its own ground and rounded frame. (Style
// sheets would do the same, but each cell would keep a parsed sheet of its own – some
// 10 KiB apiece, 70 cells – and a widget with a sheet no longer follows its window's palette.)
class Zelle : public QLabel {
public:
  Zelle(const QString& text, QWidget* eltern) : QLabel(text, eltern)
  {
    setAlignment(Qt::AlignCenter);
    setContentsMargins(1, 1, 1, 1);  // room for the frame
  }

  // No ground or frame where a colour is invalid.
  void setzeAussehen(const QColor& grund, const QColor& rand, const QColor& schrift, bool fett)
  {
    if (schrift != palette().color(QPalette::WindowText)) {
      QPalette p = palette();
      p.setColor(QPalette::WindowText, schrift);
      setPalette(p);
    }
    if (font().bold() != fett)
      setzeFett(this, fett);
    if (grund != grund_ || rand != rand_) {
      grund_ = grund;
      rand_ = rand;
      update();
    }
  }

protected:
  void paintEvent(QPaintEvent* ereignis) override
  {
    if (grund_.isValid() || rand_.isValid()) {
      QPainter maler(this);
      maler.setRenderHint(QPainter::Antialiasing);
      maler.setPen(rand_.isValid() ? QPen(rand_, 1) : QPen(Qt::NoPen));
      maler.setBrush(grund_.isValid() ? QBrush(grund_) : QBrush(Qt::NoBrush));
      maler.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    QLabel::paintEvent(ereignis);
  }

private:
  QColor grund_;
  QColor rand_;
};

Zelle* neuesSchild(QWidget* eltern, const QString& name, const QString& text = {})
{
  auto* schild = new Zelle(text, eltern);
  schild->setObjectName(name);
  return schild;
}

}  // namespace

ZiffernuebersichtAnzeige::ZiffernuebersichtAnzeige(QWidget* eltern) : QFrame(eltern)
{
  setObjectName(QStringLiteral("pnl_ziffernuebersicht"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setAccessibleName(QStringLiteral("Ziffernübersicht"));
  setAccessibleDescription(QStringLiteral("Welche Ziffern jede Stelle der gesuchten Zahl noch haben kann und wie oft "
                                          "jede Ziffer vorkommen kann"));

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(8, 6, 8, 8);
  spalte->setSpacing(6);
  titel_ = new QLabel(QStringLiteral("Ziffernübersicht"), this);
  titel_->setObjectName(QStringLiteral("lbl_ziffernuebersicht"));
  setzeFett(titel_, true);
  titel_->setToolTip(QStringLiteral("Aus allen Zahlen, die noch zu den gespielten Zeilen passen: welche Ziffern "
                                    "jede Stelle noch haben kann und wie oft jede Ziffer vorkommen kann"));
  spalte->addWidget(titel_);

  auto* gitter = new QGridLayout;
  gitter_ = gitter;
  gitter->setHorizontalSpacing(3);
  gitter->setVerticalSpacing(3);
  spalte->addLayout(gitter);
  // What the looks mean, each with a sample cell.
  auto* legende = new QGridLayout;
  legende->setHorizontalSpacing(6);
  legende->setVerticalSpacing(3);
  const QString legendenTexte[3] = {QStringLiteral("möglich"), QStringLiteral("sicher (nur diese Ziffer)"),
                                    QStringLiteral("ausgeschlossen")};
  for (int i = 0; i < 3; ++i) {
    auto* muster = neuesSchild(this, QStringLiteral("lbl_legende_%1").arg(i), i < 2 ? QStringLiteral("5") : QStringLiteral("·"));
    legende_[static_cast<std::size_t>(i)] = muster;
    auto* text = new QLabel(legendenTexte[i], this);
    text->setBuddy(muster);
    legende->addWidget(muster, i, 0);
    legende->addWidget(text, i, 1);
  }
  legende->setColumnStretch(2, 1);
  spalte->addSpacing(4);
  spalte->addLayout(legende);
  leer_ = new QLabel(QStringLiteral("Keine Zahl passt zu allen Zeilen."), this);
  leer_->setObjectName(QStringLiteral("lbl_ziffernuebersicht_leer"));
  leer_->setWordWrap(true);
  leer_->hide();
  spalte->addWidget(leer_);
  spalte->addStretch(1);

  for (int d = 0; d < kf::kZiffernwerte; ++d) {
    const auto z = static_cast<std::size_t>(d);
    koepfe_[z] = neuesSchild(this, QStringLiteral("lbl_ziffer_%1").arg(d), QString::number(d));
    setzeFett(koepfe_[z], true);
    koepfe_[z]->setAccessibleName(QStringLiteral("Ziffer %1").arg(d));
    gitter->addWidget(koepfe_[z], kZeileKopf, d + 1);
  }
  for (int s = 0; s < kf::kZiffernMax; ++s) {
    const auto i = static_cast<std::size_t>(s);
    stellen_[i] = new QLabel(QStringLiteral("Stelle %1").arg(s + 1), this);
    stellen_[i]->setObjectName(QStringLiteral("lbl_stelle_%1").arg(s + 1));
    gitter->addWidget(stellen_[i], s + 1, 0);
    for (int d = 0; d < kf::kZiffernwerte; ++d) {
      auto* zelle = neuesSchild(this, QStringLiteral("lbl_stelle_%1_%2").arg(s + 1).arg(d));
      zellen_[i][static_cast<std::size_t>(d)] = zelle;
      gitter->addWidget(zelle, s + 1, d + 1);
    }
  }
  auto* linie = new QFrame(this);
  linie->setFrameShape(QFrame::HLine);
  linie->setFrameShadow(QFrame::Sunken);
  gitter->addWidget(linie, kZeileAnzahl - 1, 0, 1, kf::kZiffernwerte + 1);
  anzahlName_ = new QLabel(QStringLiteral("Anzahl"), this);
  anzahlName_->setObjectName(QStringLiteral("lbl_anzahl"));
  anzahlName_->setToolTip(QStringLiteral("Wie oft jede Ziffer in der gesuchten Zahl vorkommen kann"));
  gitter->addWidget(anzahlName_, kZeileAnzahl, 0);
  for (int d = 0; d < kf::kZiffernwerte; ++d) {
    auto* zelle = neuesSchild(this, QStringLiteral("lbl_anzahl_%1").arg(d));
    anzahl_[static_cast<std::size_t>(d)] = zelle;
    gitter->addWidget(zelle, kZeileAnzahl, d + 1);
  }
  passeZellenAn();
  zeige(u_);
}

void ZiffernuebersichtAnzeige::passeZellenAn()
{
  // Every cell as wide as the widest count ("0–6") and a little taller than a line.
  const QFontMetrics fm(font());
  const QSize groesse(fm.horizontalAdvance(QStringLiteral("0–6")) + 8, fm.height() + 6);
  for (const auto& stelle : zellen_)
    for (QLabel* zelle : stelle)
      zelle->setMinimumSize(groesse);
  for (QLabel* zelle : anzahl_)
    zelle->setMinimumSize(groesse);
  for (QLabel* muster : legende_)
    muster->setMinimumSize(groesse);
  // As wide with four places as with six, and before the first row as after it.
  gitter_->setColumnMinimumWidth(0, fm.horizontalAdvance(QStringLiteral("Stelle 6")) + 4);
}

QLabel* ZiffernuebersichtAnzeige::zelle(int stelle, int ziffer) const
{
  return zellen_.at(static_cast<std::size_t>(stelle)).at(static_cast<std::size_t>(ziffer));
}

QLabel* ZiffernuebersichtAnzeige::anzahl(int ziffer) const
{
  return anzahl_.at(static_cast<std::size_t>(ziffer));
}

QLabel* ZiffernuebersichtAnzeige::stellenName(int stelle) const
{
  return stellen_.at(static_cast<std::size_t>(stelle));
}

void ZiffernuebersichtAnzeige::zeige(const kf::Ziffernuebersicht& uebersicht)
{
  u_ = uebersicht;
  const bool keine = u_.zahlen == 0;
  leer_->setVisible(keine && u_.stellen > 0);
  for (int s = 0; s < kf::kZiffernMax; ++s) {
    const bool da = s < u_.stellen;
    stellen_[static_cast<std::size_t>(s)]->setVisible(da);
    for (int d = 0; d < kf::kZiffernwerte; ++d) {
      QLabel* z = zelle(s, d);
      z->setVisible(da);
      const bool moeglich = u_.moeglichAn(s, d);
      const QString stelle = QStringLiteral("Stelle %1: %2 ").arg(s + 1).arg(d);
      const QString satz = stelle + (!moeglich ? QStringLiteral("ausgeschlossen")
                                     : u_.sicher(s) ? QStringLiteral("sicher")
                                                    : QStringLiteral("möglich"));
      // The digit itself where it can stand, a dot where it cannot: not colour alone.
      setzeWenigerLaut(z, moeglich ? QString::number(d) : QStringLiteral("·"), satz, satz);
    }
  }
  for (int d = 0; d < kf::kZiffernwerte; ++d) {
    const auto i = static_cast<std::size_t>(d);
    QLabel* a = anzahl(d);
    const QString satz = keine ? QStringLiteral("Keine Zahl passt zu allen Zeilen")
                               : anzahlSatz(d, u_.mindestens[i], u_.hoechstens[i]);
    setzeWenigerLaut(a, keine ? QStringLiteral("–") : anzahlText(u_.mindestens[i], u_.hoechstens[i]), satz,
                     QStringLiteral("Anzahl: ") + satz);
  }
  faerbe();
}

void ZiffernuebersichtAnzeige::changeEvent(QEvent* ereignis)
{
  QFrame::changeEvent(ereignis);
  if (ereignis->type() == QEvent::PaletteChange && !faerbt_)
    faerbe();
  if (ereignis->type() == QEvent::FontChange && zellen_[0][0] != nullptr)
    passeZellenAn();
}

void ZiffernuebersichtAnzeige::faerbe()
{
  // Everything from the palette, so that a dark theme reads as well as a light one; made
  // again when it changes.
  faerbt_ = true;
  const QPalette p = palette();
  const QColor grund = p.color(QPalette::Window);
  const QColor text = p.color(QPalette::WindowText);
  const QColor hervor = p.color(QPalette::Highlight);
  enum class Art { moeglich, sicher, aus, zaehlt, genau };
  const auto setze = [&](QLabel* schild, Art art) {
    auto* zelle = static_cast<Zelle*>(schild);
    switch (art) {
    case Art::sicher:
      zelle->setzeAussehen(hervor, hervor, schriftAufHervorhebung(p), true);
      break;
    case Art::moeglich:
      zelle->setzeAussehen(p.color(QPalette::Base), mische(grund, text, 0.3), p.color(QPalette::Text), false);
      break;
    case Art::aus:
      zelle->setzeAussehen({}, {}, mische(grund, text, 0.55), false);
      break;
    case Art::zaehlt:
    case Art::genau:
      zelle->setzeAussehen(mische(grund, hervor, 0.12), mische(grund, hervor, 0.5), text, art == Art::genau);
      break;
    }
  };
  for (int s = 0; s < kf::kZiffernMax; ++s)
    for (int d = 0; d < kf::kZiffernwerte; ++d)
      setze(zelle(s, d), !u_.moeglichAn(s, d) ? Art::aus : u_.sicher(s) ? Art::sicher : Art::moeglich);
  setze(legende_[0], Art::moeglich);
  setze(legende_[1], Art::sicher);
  setze(legende_[2], Art::aus);
  for (int d = 0; d < kf::kZiffernwerte; ++d) {
    const auto i = static_cast<std::size_t>(d);
    const bool genau = u_.zahlen > 0 && u_.mindestens[i] == u_.hoechstens[i];
    setze(anzahl(d), u_.zahlen == 0 ? Art::aus : genau ? Art::genau : Art::zaehlt);
  }
  faerbt_ = false;
}
