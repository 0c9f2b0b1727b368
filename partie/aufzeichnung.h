// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// aufzeichnung.h: records every game in the statistics. It listens to what the game on the
// board reports – a game won or lost, a game given up – and puts it on the store's waiting
// list, which the store takes up when it is read (the Statistik) and when the program closes.
// A fault of the store is told once, in German; the game goes on and the record waits.
#pragma once

#include "auftraege.h"
#include "partie.h"
#include "statistik.h"

class Sicherung;

#include <QObject>

#include <optional>

class Aufzeichnung : public QObject {
  Q_OBJECT
public:
  // The store `datei`; games that cannot wait beside it wait in `ersatzliste` (none if empty).
  Aufzeichnung(Partie& partie, Rueckfrage& frage, const QString& datei, const QString& ersatzliste = {},
               QObject* eltern = nullptr);
  ~Aufzeichnung() override;

  kf::statistik::Speicher& speicher() { return speicher_; }
  // The recovery copy of the game on the board: marked as over before the game is
  // recorded, so that a stop in between never offers it as interrupted.
  void setzeSicherung(Sicherung* sicherung) { sicherung_ = sicherung; }
  // The last game won or lost in this run, whether or not the store took it.
  const std::optional<kf::statistik::Eintrag>& letztesBeendetes() const { return letztes_; }
  // The game on the board as it would be recorded now.
  kf::statistik::Eintrag eintrag(kf::statistik::Ergebnis ergebnis) const;
  // A game brought back from a recovery copy that the player did not want to go on with:
  // given up, by the same rule as a game left on the board.
  void zeichneAufgegebenAuf(const kf::sicherung::Stand& stand);
  // A recovery copy of a game that had ended (won, lost, or recorded as given up) when its
  // program stopped: recorded as it ended, unless it was already (its identity decides).
  void zeichneNachAuf(const kf::sicherung::Stand& stand);
  // Whether leaving this game records it: a game saved as it stands lives on in its file –
  // but a day's try counts as that day's from its first row, wherever it goes on.
  static bool wirdAufgezeichnet(const kf::sicherung::Stand& stand);
  // Tries the games that wait (for a locked or full store); they stay on the waiting list
  // beside the store if it still cannot take them.
  void schreibeAusstehende();
  // For the closing: how many games still wait after a last try, in German; empty if none.
  QString ausstehendText();

Q_SIGNALS:
  // A game went into the store (or waits for it).
  void aufgezeichnet();

private:
  void zeichneAuf(kf::statistik::Ergebnis ergebnis);
  void zeichneAuf(const kf::statistik::Eintrag& eintrag);
  static kf::statistik::Eintrag eintragVon(const kf::sicherung::Stand& stand, kf::statistik::Ergebnis ergebnis,
                                           const QDateTime& ende = QDateTime::currentDateTime());
  void melde(const kf::statistik::Stoerung& stoerung);
  // Takes the games that waited at the start into the store, in the background.
  void nimmWartendeAuf();
  // Whether a try of this day in the setup on the board counted already.
  bool tagGespielt(const kf::Datum& tag);
  bool nummerGespielt();

  Partie& partie_;
  Rueckfrage& frage_;
  kf::statistik::Speicher speicher_;
  std::optional<kf::statistik::Eintrag> letztes_;
  Sicherung* sicherung_ = nullptr;
  bool gemeldet_ = false;
  Auftraege aufnahme_;  // last: a job still running is stopped before what it reports to
};
