// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// weicht.cpp: the splash steps aside for dialogs.
#include "weicht.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

Weicht::Weicht(QWidget* fenster) : fenster_(fenster)
{
  QCoreApplication::instance()->installEventFilter(this);
}

Weicht::~Weicht()
{
  QCoreApplication::instance()->removeEventFilter(this);
}

bool Weicht::eventFilter(QObject* objekt, QEvent* ereignis)
{
  if (ereignis->type() == QEvent::Show && fenster_ && fenster_->isVisible()) {
    auto* dialog = qobject_cast<QDialog*>(objekt);
    if (dialog != nullptr && dialog->isWindow())
      fenster_->hide();
  }
  return QObject::eventFilter(objekt, ereignis);
}
