// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// weicht.h: a window that stays on top of all others – the splash – steps aside as soon as
// any dialog or message box of the program shows, so that a question or an error at
// start-up is never hidden behind it with its buttons covered.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class Weicht : public QObject {
public:
  // Watches the whole application for as long as it lives (or until `fenster` is gone).
  explicit Weicht(QWidget* fenster);
  ~Weicht() override;

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
  QPointer<QWidget> fenster_;
};
