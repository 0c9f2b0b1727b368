// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// signale.h: the program and the signals of its system. A write beyond a file-size limit
// or into a closed pipe fails like any other write instead of ending the program, and a
// request to end (SIGTERM, SIGINT, SIGHUP) reaches the main thread as a Qt signal: the game
// goes into its recovery copy and the program ends, without a question.
#pragma once

#include <QObject>

class QSocketNotifier;

// Call first thing in main(): SIGXFSZ and SIGPIPE are ignored from then on, so the failing
// write reports EFBIG or EPIPE to the code that can tell the player.
void ignoriereSchreibsignale();

// Turns the ending signals into a Qt signal on the main thread. One at a time.
class Beendensignale : public QObject {
  Q_OBJECT
public:
  explicit Beendensignale(QObject* eltern = nullptr);
  ~Beendensignale() override;

  // A request came already (perhaps before anybody listened to beenden()).
  bool angefordert() const { return angefordert_; }

Q_SIGNALS:
  void beenden();

private:
  QSocketNotifier* melder_ = nullptr;
  bool angefordert_ = false;
};
