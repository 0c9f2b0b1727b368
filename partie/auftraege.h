// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// auftraege.h: background jobs – the one place outside game/ that starts threads. A job
// runs on a thread of its own; its progress and its result come back on this object's
// thread, and a job bound to the game delivers them only while the game is still the one
// it was started for.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <stop_token>
#include <thread>
#include <type_traits>

class Auftraege : public QObject {
  Q_OBJECT
public:
  // What a job sees of its run: whether to stop, and where to report progress (thousandths).
  struct Lauf {
    std::stop_token stopp;
    std::function<void(int promille)> fortschritt;
  };
  enum class Bindung {
    anDasSpiel,  // dropped once the game changes (New, Open, the options, a played row)
    frei,        // delivered whatever the game does
  };
  using Kennung = std::uint64_t;

  explicit Auftraege(QObject* eltern = nullptr);
  // Asks every job to stop and waits for it; jobs look at their stop token often, so this
  // takes a moment at most.
  ~Auftraege() override;

  // The game has changed: jobs bound to it are asked to stop, and whatever they still
  // deliver is dropped.
  void spielGeaendert();
  // Jobs started from now on are work nobody waits for: their threads run at a lower
  // priority, so that the window stays quick while they run.
  void setzeNebenbei(bool nebenbei) { nebenbei_ = nebenbei; }

  // Runs arbeit(lauf) on a thread of its own and hands its result to fertig(ergebnis) and
  // its progress to `fortschritt`, both on this object's thread.
  template <class Arbeit, class Fertig>
  Kennung starte(Arbeit arbeit, Fertig fertig, std::function<void(int)> fortschritt = {},
                 Bindung bindung = Bindung::anDasSpiel)
  {
    using Ergebnis = std::invoke_result_t<Arbeit&, const Lauf&>;
    return starteRoh(
        [arbeit = std::move(arbeit), fertig = std::move(fertig)](const Lauf& lauf) mutable -> std::function<void()> {
          if constexpr (std::is_void_v<Ergebnis>) {
            arbeit(lauf);
            return [fertig] { fertig(); };
          } else {
            auto ergebnis = std::make_shared<Ergebnis>(arbeit(lauf));
            return [fertig, ergebnis] { fertig(std::move(*ergebnis)); };
          }
        },
        std::move(fortschritt), bindung);
  }

  // The same with the result already turned into the call that delivers it.
  Kennung starteRoh(std::function<std::function<void()>(const Lauf&)> arbeit, std::function<void(int)> fortschritt,
                    Bindung bindung);

  void brichAb(Kennung kennung);
  // Asks every job to stop (they deliver what they have, or nothing, as they end).
  void brichAlleAb();
  // Waits until no job runs any more, at most `millisekunden`; results are delivered on
  // the way. False if some still run.
  bool warte(int millisekunden);

private:
  struct Auftrag;
  void liefere(Kennung kennung, const std::function<void()>& ergebnis);
  void melde(Kennung kennung, int promille);
  Auftrag* finde(Kennung kennung) const;

  std::list<std::unique_ptr<Auftrag>> auftraege_;
  Kennung naechste_ = 1;
  std::uint64_t generation_ = 0;  // the game's generation
  bool nebenbei_ = false;
};
