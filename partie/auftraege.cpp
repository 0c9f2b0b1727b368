// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// auftraege.cpp: background jobs.
#include "auftraege.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

struct Auftraege::Auftrag {
  Kennung kennung = 0;
  std::uint64_t generation = 0;
  Bindung bindung = Bindung::anDasSpiel;
  std::function<void(int)> fortschritt;
  std::jthread faden;
};

Auftraege::Auftraege(QObject* eltern) : QObject(eltern) {}

Auftraege::~Auftraege()
{
  // Whatever the jobs still post goes with this object; they only have to end.
  for (auto& a : auftraege_)
    a->faden.request_stop();
  for (auto& a : auftraege_)
    if (a->faden.joinable())
      a->faden.join();
}

void Auftraege::spielGeaendert()
{
  ++generation_;
  for (auto& a : auftraege_)
    if (a->bindung == Bindung::anDasSpiel)
      a->faden.request_stop();
}

Auftraege::Kennung Auftraege::starteRoh(std::function<std::function<void()>(const Lauf&)> arbeit,
                                        std::function<void(int)> fortschritt, Bindung bindung)
{
  auto auftrag = std::make_unique<Auftrag>();
  const Kennung kennung = naechste_++;
  auftrag->kennung = kennung;
  auftrag->generation = generation_;
  auftrag->bindung = bindung;
  auftrag->fortschritt = std::move(fortschritt);
  const bool mitFortschritt = static_cast<bool>(auftrag->fortschritt);
  // The thread posts to this object only: it is joined before the object goes.
  auftrag->faden = std::jthread([this, kennung, mitFortschritt, nebenbei = nebenbei_,
                                 arbeit = std::move(arbeit)](std::stop_token stopp) {
#if defined(Q_OS_LINUX)
    // Work nobody waits for yields to the window (and to a Tipp) when the processors are busy.
    if (nebenbei)
      ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#else
    Q_UNUSED(nebenbei);
#endif
    Lauf lauf{stopp, {}};
    if (mitFortschritt)
      lauf.fortschritt = [this, kennung](int promille) {
        QMetaObject::invokeMethod(this, [this, kennung, promille] { melde(kennung, promille); }, Qt::QueuedConnection);
      };
    std::function<void()> ergebnis = arbeit(lauf);
    QMetaObject::invokeMethod(this, [this, kennung, ergebnis = std::move(ergebnis)] { liefere(kennung, ergebnis); },
                              Qt::QueuedConnection);
  });
  auftraege_.push_back(std::move(auftrag));
  return kennung;
}

Auftraege::Auftrag* Auftraege::finde(Kennung kennung) const
{
  const auto it = std::find_if(auftraege_.begin(), auftraege_.end(), [kennung](const auto& a) { return a->kennung == kennung; });
  return it == auftraege_.end() ? nullptr : it->get();
}

void Auftraege::liefere(Kennung kennung, const std::function<void()>& ergebnis)
{
  const auto it = std::find_if(auftraege_.begin(), auftraege_.end(), [kennung](const auto& a) { return a->kennung == kennung; });
  if (it == auftraege_.end())
    return;
  // Posting the result was the thread's last act.
  std::unique_ptr<Auftrag> auftrag = std::move(*it);
  auftraege_.erase(it);
  auftrag->faden.join();
  const bool gilt = auftrag->bindung == Bindung::frei || auftrag->generation == generation_;
  if (gilt && ergebnis)
    ergebnis();
}

void Auftraege::melde(Kennung kennung, int promille)
{
  const Auftrag* auftrag = finde(kennung);
  if (auftrag == nullptr || (auftrag->bindung == Bindung::anDasSpiel && auftrag->generation != generation_))
    return;
  if (auftrag->fortschritt)
    auftrag->fortschritt(promille);
}

void Auftraege::brichAb(Kennung kennung)
{
  if (Auftrag* auftrag = finde(kennung))
    auftrag->faden.request_stop();
}

void Auftraege::brichAlleAb()
{
  for (const auto& auftrag : auftraege_)
    auftrag->faden.request_stop();
}

bool Auftraege::warte(int millisekunden)
{
  const QDeadlineTimer frist(millisekunden);
  while (!auftraege_.empty() && !frist.hasExpired()) {
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!auftraege_.empty())
      QThread::msleep(1);
  }
  return auftraege_.empty();
}
