// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// signale.cpp: signals of the system, turned into what the program can handle.
#include "signale.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
int paar[2] = {-1, -1};  // the handler writes into [0], the notifier reads [1]

extern "C" void beiSignal(int)
{
  const char zeichen = 1;
  const ssize_t geschrieben = ::write(paar[0], &zeichen, 1);  // async-signal-safe
  static_cast<void>(geschrieben);
}
#endif

}  // namespace

void ignoriereSchreibsignale()
{
#ifdef Q_OS_UNIX
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

Beendensignale::Beendensignale(QObject* eltern) : QObject(eltern)
{
#ifdef Q_OS_UNIX
  // On failure melder_ stays null and no handler is installed, so the three signals keep the
  // action they had.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0)
    return;
  // The notifier fires from the event loop, so a byte written before the loop runs waits in the
  // socket until then.
  melder_ = new QSocketNotifier(paar[1], QSocketNotifier::Read, this);
  connect(melder_, &QSocketNotifier::activated, this, [this] {
    char zeichen = 0;
    if (::read(paar[1], &zeichen, 1) == 1) {
      // Set before the emit, so a slot run by beenden() already sees angefordert() as true.
      angefordert_ = true;
      Q_EMIT beenden();
    }
  });
  struct sigaction aktion {};
  aktion.sa_handler = beiSignal;
  sigemptyset(&aktion.sa_mask);
  aktion.sa_flags = SA_RESTART;
  // Handlers come last: before the pair exists, beiSignal would write to -1 and the request would
  // be lost.
  for (int signal : {SIGTERM, SIGINT, SIGHUP})
    sigaction(signal, &aktion, nullptr);
#endif
}

Beendensignale::~Beendensignale()
{
#ifdef Q_OS_UNIX
  if (melder_ == nullptr)
    return;
  // Default actions return before the sockets close, so no later signal makes beiSignal write to a
  // closed or reused descriptor.
  for (int signal : {SIGTERM, SIGINT, SIGHUP})
    std::signal(signal, SIG_DFL);
  // Deleted here rather than by QObject's child cleanup, which runs only after this body has
  // closed the descriptor it watches.
  delete melder_;
  ::close(paar[0]);
  ::close(paar[1]);
  paar[0] = paar[1] = -1;
#endif
}
