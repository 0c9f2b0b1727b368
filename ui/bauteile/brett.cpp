// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// brett.cpp: the board panel.
#include "brett.h"

#include "farben.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

// The design's pixel table: the board at size 1.
constexpr int kBreite = 473;
constexpr int kHoehe = 12 + 28 * 14 + 21 + 12;
// The least the board is drawn at, of its designed size: its digits still read there.
constexpr double kKleinsterFaktor = 0.8;
constexpr int kFeldLinks[kf::kSpalten] = {72, 104, 136, 168, 200, 232, 312, 408};
constexpr int kFeldBreite = 30;
constexpr int kFeldHoehe = 21;
constexpr int kNameLinks = 16;
// The captions end a few pixels before their boxes.
constexpr int kAbstand = 5;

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
  setAccessibleName(QStringLiteral("Spielbrett"));

  for (int r = 0; r < kf::kZeilen; ++r) {
    const auto z = static_cast<std::size_t>(r);
    const QString zeile = zeilenName(r);
    const QString sprechZeile = zeile.simplified();
    for (std::size_t c = 0; c < kf::kSpalten; ++c) {
      auto* feld = new QLineEdit(this);
      const bool ziffer = c < kf::kZiffernMax;
      feld->setObjectName(ziffer                  ? QStringLiteral("edt_sp_%1%2").arg(r).arg(c)
                          : c == kf::kSpalteGut ? QStringLiteral("edt_w_%1").arg(r)
                                                : QStringLiteral("edt_s_%1").arg(r));
      feld->setReadOnly(true);
      feld->setAlignment(Qt::AlignCenter);
      // Only "richtig" takes the focus, and only when given it: after a guess. It must not
      // take the window's keys for itself (Ctrl+A plays, not "select all").
      feld->setFocusPolicy(c == kf::kSpalteRichtig ? Qt::ClickFocus : Qt::NoFocus);
      feld->installEventFilter(this);
      feld->setContextMenuPolicy(Qt::NoContextMenu);
      feld->setTextMargins(0, 0, 0, 0);
      feld->setAccessibleName(ziffer ? QStringLiteral("%1, Ziffer %2").arg(sprechZeile).arg(c + 1)
                              : c == kf::kSpalteGut ? QStringLiteral("%1, gut").arg(sprechZeile)
                                                    : QStringLiteral("%1, richtig").arg(sprechZeile));
      felder_[z][c] = feld;
    }
    const QString namen[3] = {r == 7 ? QStringLiteral("lpl_spiel_7") : QStringLiteral("lbl_spiel_%1").arg(r),
                              (r >= 12 ? QStringLiteral("lbl_weiss_%1") : QStringLiteral("lbl_wiess_%1")).arg(r),
                              QStringLiteral("lbl_schwarz_%1").arg(r)};
    const QString texte[3] = {zeile, QStringLiteral("gut"), QStringLiteral("richtig")};
    for (std::size_t i = 0; i < 3; ++i) {
      auto* schild = new QLabel(texte[i], this);
      schild->setObjectName(namen[i]);
      beschriftungen_[z][i] = schild;
    }
  }

  // If the UI font needs more room than the design gave its labels and fields, the whole
  // table is drawn larger by that much.
  grundPunkte_ = font().pointSizeF() > 0 ? font().pointSizeF() : 9.0;
  const QFontMetricsF fm(font());
  schriftFaktor_ = std::max({1.0, fm.horizontalAdvance(QStringLiteral("Spiel 14")) / 54.0,
                             fm.horizontalAdvance(QStringLiteral("gut")) / 20.0,
                             fm.horizontalAdvance(QStringLiteral("richtig")) / 39.0,
                             (fm.height() + 6.0) / 21.0});
  faktor_ = schriftFaktor_;
  // Smaller than the design only so far that everything still reads: at 0.6 of it the
  // digits were 6 pixels high.
  setMinimumSize(static_cast<int>(kBreite * schriftFaktor_ * kKleinsterFaktor),
                 static_cast<int>(kHoehe * schriftFaktor_ * kKleinsterFaktor));
  ordne();
  faerbe();
}

QSize BrettPanel::sizeHint() const
{
  return {static_cast<int>(std::lround(kBreite * schriftFaktor_)), static_cast<int>(std::lround(kHoehe * schriftFaktor_))};
}

void BrettPanel::resizeEvent(QResizeEvent* ereignis)
{
  QFrame::resizeEvent(ereignis);
  // One factor for the whole table: the largest at which the board still fits.
  const double neu = std::min(width() / static_cast<double>(kBreite), height() / static_cast<double>(kHoehe));
  if (std::abs(neu - faktor_) > 1e-3) {
    faktor_ = neu;
    ordne();
  }
}

void BrettPanel::changeEvent(QEvent* ereignis)
{
  QFrame::changeEvent(ereignis);
  if (ereignis->type() == QEvent::PaletteChange)
    faerbe();
}

void BrettPanel::ordne()
{
  const double f = faktor_;
  const auto px = [f](double wert) { return static_cast<int>(std::lround(wert * f)); };
  QFont schrift = font();
  schrift.setPointSizeF(std::max(4.0, grundPunkte_ * f / schriftFaktor_));

  for (int r = 0; r < kf::kZeilen; ++r) {
    const auto z = static_cast<std::size_t>(r);
    const int k = kf::kZeilen - 1 - r;
    for (std::size_t c = 0; c < kf::kSpalten; ++c) {
      auto* feld = felder_[z][c];
      feld->setFont(schrift);
      const int oben = (c < kf::kZiffernMax ? 12 : 11) + 28 * k;
      feld->setGeometry(px(kFeldLinks[c]), px(oben), px(kFeldBreite), px(kFeldHoehe));
    }
    for (std::size_t i = 0; i < 3; ++i) {
      auto* schild = beschriftungen_[z][i];
      QFont s = schrift;
      s.setBold(i == 0 && (r == aktiv_ || r == ende_));
      schild->setFont(s);
      schild->adjustSize();
      // Centred on the row's fields: the name on the digits, a caption on its count.
      const int mitte = px((i == 0 ? 22.5 : 21.5) + 28 * k);
      const int links = i == 0 ? px(kNameLinks)
                               : felder_[z][i == 1 ? kf::kSpalteGut : kf::kSpalteRichtig]->x() - px(kAbstand) - schild->width();
      schild->move(links, mitte - schild->height() / 2);
    }
  }
}

void BrettPanel::faerbe()
{
  // Everything from the palette, so a dark theme reads as well as a light one.
  const QPalette grund = palette();
  const QColor base = grund.color(QPalette::Inactive, QPalette::Window);
  const QColor auswahl = grund.color(QPalette::Highlight);
  QPalette normal = grund;
  normal.setColor(QPalette::Base, base);
  QPalette aktiv = normal;
  aktiv.setColor(QPalette::Base, mische(base, auswahl, 0.18));
  QPalette ende = normal;
  ende.setColor(QPalette::Base, mische(base, auswahl, 0.45));
  QPalette falsch = normal;
  falsch.setColor(QPalette::Base, mische(base, QColor(220, 40, 40), 0.4));
  // A Tipp's row: neither a mistake nor the row to play – a grey between ground and text.
  QPalette tipp = normal;
  tipp.setColor(QPalette::Base, mische(base, grund.color(QPalette::WindowText), 0.14));

  const auto setze = [](QWidget* w, const QString& stil) {
    if (w->styleSheet() != stil)
      w->setStyleSheet(stil);
  };
  for (int r = 0; r < kf::kZeilen; ++r) {
    const auto z = static_cast<std::size_t>(r);
    const QString widerspruch = z < widersprueche_.size() ? widersprueche_[z] : QString();
    const bool vomTipp = istTippZeile(r) && !felder_[z][0]->text().isEmpty();
    QString hinweis = widerspruch;
    if (vomTipp)
      hinweis = widerspruch.isEmpty()
                    ? QStringLiteral("Vom Tipp vorgeschlagen.")
                    : QStringLiteral("Vom Tipp vorgeschlagen. %1 Der Tipp hat sie trotzdem gewählt, weil sie die "
                                     "möglichen Zahlen am besten eingrenzt.")
                          .arg(widerspruch);
    const QPalette& zeile = r == ende_      ? ende
                            : vomTipp        ? tipp
                            : !hinweis.isEmpty() ? falsch
                            : r == aktiv_    ? aktiv
                                             : normal;
    // As rich text, so that a long tooltip wraps; a screen reader gets the plain words.
    const QString tooltip = hinweis.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(hinweis.toHtmlEscaped());
    for (std::size_t c = 0; c < kf::kSpalten; ++c) {
      auto* feld = felder_[z][c];
      feld->setPalette(c < kf::kZiffernMax ? zeile : (r == aktiv_ || r == ende_ ? zeile : normal));
      if (c < kf::kZiffernMax && feld->toolTip() != tooltip) {
        feld->setToolTip(tooltip);
        feld->setAccessibleDescription(hinweis);
      }
    }
    // The two counts look unlike each other and unlike the digits: "richtig" a filled badge,
    // "gut" an outlined one – always with the number, so nothing depends on colour alone. A
    // count of 0 gets no badge: it is no hit.
    const auto zahl = [&](std::size_t c) {
      bool ok = false;
      const int n = felder_[z][c]->text().toInt(&ok);
      return ok ? n : 0;
    };
    setze(felder_[z][kf::kSpalteRichtig],
          zahl(kf::kSpalteRichtig) > 0
              ? QStringLiteral("QLineEdit { background: palette(highlight); color: %1;"
                               " border: 1px solid palette(highlight); border-radius: 6px; font-weight: bold; }")
                    .arg(schriftAufHervorhebung(grund).name())
              : QString());
    setze(felder_[z][kf::kSpalteGut],
          zahl(kf::kSpalteGut) > 0 ? QStringLiteral("QLineEdit { background: palette(base); color: palette(text);"
                                                    " border: 2px solid palette(highlight); border-radius: 6px; }")
                                   : QString());
  }
}

bool BrettPanel::eventFilter(QObject* objekt, QEvent* ereignis)
{
  // A board field edits nothing: every shortcut goes on to the window's commands.
  if (ereignis->type() == QEvent::ShortcutOverride) {
    ereignis->ignore();
    return true;
  }
  return QFrame::eventFilter(objekt, ereignis);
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

QLabel* BrettPanel::beschriftung(int zeile, int welche) const
{
  return beschriftungen_.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(welche));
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
  // Only what changed: each new text is told to a screen reader, and after a guess that
  // should be the new row, not the whole board again.
  for (int r = 0; r < kf::kZeilen; ++r)
    for (int c = 0; c < kf::kSpalten; ++c) {
      const QString text = QString::fromStdString(brett[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      if (feld(r, c)->text() != text)
        feld(r, c)->setText(text);
    }
  // A played row's "richtig" field carries the whole row for a screen reader: after a guess
  // the focus goes there, and the player hears the score.
  for (int r = 0; r < kf::kZeilen; ++r) {
    QLineEdit* richtig = feld(r, kf::kSpalteRichtig);
    QString zeile;
    if (!richtig->text().isEmpty()) {
      QStringList ziffern;
      for (int c = 0; c < kf::kZiffernMax; ++c)
        if (feld(r, c)->isVisibleTo(this) && !feld(r, c)->text().isEmpty())
          ziffern << feld(r, c)->text();
      zeile = QStringLiteral("%1: %2 – gut %3, richtig %4")
                  .arg(zeilenName(r).simplified(), ziffern.join(u' '), feld(r, kf::kSpalteGut)->text(), richtig->text());
    }
    if (richtig->accessibleDescription() != zeile)
      richtig->setAccessibleDescription(zeile);
  }
  faerbe();
}

void BrettPanel::zeigeZeile(int zeile)
{
  if (zeile >= 0 && zeile < kf::kZeilen)
    feld(zeile, kf::kSpalteRichtig)->setFocus(Qt::OtherFocusReason);
}

void BrettPanel::markiere(const std::vector<QString>& zeilenTexte)
{
  widersprueche_ = zeilenTexte;
  faerbe();
}

void BrettPanel::markiereTipps(const std::vector<int>& zeilen)
{
  tippZeilen_ = zeilen;
  faerbe();
}

bool BrettPanel::istTippZeile(int zeile) const
{
  return std::find(tippZeilen_.begin(), tippZeilen_.end(), zeile) != tippZeilen_.end();
}

void BrettPanel::setzeZeilen(int aktiv, int ende)
{
  const bool fett = aktiv != aktiv_ || ende != ende_;
  aktiv_ = aktiv;
  ende_ = ende;
  if (fett)
    ordne();
  faerbe();
}
