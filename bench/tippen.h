// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// tippen.h: typing a guess into the real guess dialog, as a player would, for the runs in
// bench/ that drive the main window by keys.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QTest>
#include <QTimer>

// Types the digits and Enter into the guess dialog once it has the keyboard.
inline void tippe(const QByteArray& ziffern)
{
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr || QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != dialog) {
    QTimer::singleShot(5, [ziffern] { tippe(ziffern); });
    return;
  }
  for (char c : ziffern) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_0 + (c - '0')));
    QApplication::processEvents();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
