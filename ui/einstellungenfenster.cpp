// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// einstellungenfenster.cpp: the main window's settings – read when it is made, written when
// it closes.
#include "MainQuaz.h"

#include "anwendung.h"
#include "einstellungen.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

void Tfrm_main::leseEinstellungen()
{
  const auto gelesen = kf::einstellungen::lese();
  const auto& w = gelesen.werte;
  if (w.links || w.oben)
    move(w.links.value_or(x()), w.oben.value_or(y()));
  if (w.breite || w.hoehe)
    resize(w.breite.value_or(width()), w.hoehe.value_or(height()));
  sichtbarPlatzieren();
  partie_.uebernimmEinstellungen(w.optionen, w.hilfen);
  einstellungsFehler_ = gelesen.fehler;
}

void Tfrm_main::sichtbarPlatzieren()
{
  const QSize kleinste = minimumSizeHint().expandedTo(QSize(kBreite / 2, kHoehe / 2));
  QScreen* bildschirm = QGuiApplication::screenAt(geometry().center());
  if (bildschirm == nullptr)
    bildschirm = QGuiApplication::primaryScreen();
  if (bildschirm == nullptr)
    return;
  const QRect frei = bildschirm->availableGeometry();
  // The frame counts too: before the first showing it is not known, so a title bar's worth.
  QSize rand = frameGeometry().size() - size();
  if (rand.height() <= 0)
    rand = QSize(8, 2 * fontMetrics().height() + 8);
  QSize groesse = size().expandedTo(kleinste).boundedTo(frei.size() - rand);
  resize(groesse);
  groesse += rand;
  // At least the top left part, with the title bar, lies on the screen.
  QPoint ecke = pos();
  if (!frei.contains(geometry().center()) && !frei.intersects(QRect(ecke, QSize(100, 40))))
    ecke = frei.center() - QPoint(groesse.width() / 2, groesse.height() / 2);
  ecke.setX(std::clamp(ecke.x(), frei.left(), std::max(frei.left(), frei.right() - groesse.width())));
  ecke.setY(std::clamp(ecke.y(), frei.top(), std::max(frei.top(), frei.bottom() - groesse.height())));
  move(ecke);
}

void Tfrm_main::schreibeEinstellungen(bool leise)
{
  const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
  const kf::einstellungen::Werte w{normal.top(), normal.left(), normal.width(), normal.height(),
                                   partie_.optionen(), partie_.hilfen()};
  const QString fehler = kf::einstellungen::schreibe(w);
  if (fehler.isEmpty())
    return;
  if (leise || einstellungsFehlerGezeigt_)
    qWarning().noquote() << fehler;
  else
    frage_->fehler(fehler);
  einstellungsFehlerGezeigt_ = einstellungsFehlerGezeigt_ || !leise;
}
