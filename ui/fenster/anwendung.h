// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// anwendung.h: the application object. Every failure that escapes a handler ends here
// and is reported; the program goes on.
#pragma once

#include <QApplication>

#include <functional>

class KfAnwendung : public QApplication {
public:
  KfAnwendung(int& argc, char** argv);

  // Who reports a failure that escaped a handler (the main window's AppException);
  // until one is set, a plain error box does.
  using Melder = std::function<void(const QString& meldung)>;
  static void setzeMelder(Melder melder);
  static void melde(const QString& meldung);

  bool notify(QObject* empfaenger, QEvent* ereignis) override;

  // Loads Qt's German texts for its own dialogs (Ja/Nein, the file dialogs) from the
  // program's resources; false if they are missing.
  static bool ladeQtUebersetzung();
};

// Runs a handler and reports what it throws, so that no failure leaves a handler.
template <class Handler>
void geschuetzt(Handler&& handler)
{
  try {
    handler();
  } catch (const std::exception& e) {
    KfAnwendung::melde(QString::fromUtf8(e.what()));
  } catch (...) {
    KfAnwendung::melde(QStringLiteral("Unbekannter Fehler"));
  }
}
