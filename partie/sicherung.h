// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// sicherung.h: keeps the recovery copy of the game on the board up to date – after every
// change of the game, written in the background so that no row waits for the disk. A
// crash, a kill or a logout then costs nothing: the next start offers the game back.
#pragma once

#include "auftraege.h"
#include "partie.h"
#include "sicherung_ablage.h"

#include <QObject>
#include <QString>

#include <optional>

class Sicherung : public QObject {
  Q_OBJECT
public:
  explicit Sicherung(Partie& partie, const QString& ordner = kf::sicherung::standardOrdner(), QObject* eltern = nullptr);
  // The program ends normally: the copy goes, unless behalte() kept it.
  ~Sicherung() override;

  // At start: the game a program before this one left behind when it did not end
  // normally (see Ablage::findeVerwaiste). It stays where it is until the player decides:
  // taken over (the game goes on in this program's copy), marked as over and taken away, or
  // let go for the next start.
  std::optional<kf::sicherung::Ablage::Fund> findeVerwaiste() { return ablage_.findeVerwaiste(); }
  void uebernimmVerwaiste();
  // Writes the game found as recorded over (given up), so that a stop between recording it
  // and taking it away never offers it again; false when that could not be written.
  bool markiereVerwaiste(const kf::sicherung::Stand& stand, kf::sicherung::Schluss schluss);
  void entferneVerwaiste() { ablage_.entferneVerwaiste(); }
  void lasseVerwaiste() { ablage_.lasseVerwaiste(); }

  // The game on the board is about to be recorded as over: its copy says so first, written
  // at once, so that it is never offered as interrupted. It stays so until the game changes.
  void markiereEnde(kf::sicherung::Schluss schluss);

  // Brings the copy up to the game on the board (after every change; also by hand).
  void aktualisiere();
  // Writes the game as it stands now and waits for it (a logout is under way).
  void schreibeJetzt();
  // The session ends: the game as it stands now is written and the copy stays for the next
  // start; nothing changes it any more.
  void behalte();

  // This program's copy (empty until there was a game worth one).
  QString datei() const { return datei_; }
  // Waits for the writes under way, at most `millisekunden`.
  bool warte(int millisekunden) { return auftraege_.warte(millisekunden); }

Q_SIGNALS:
  // A copy could not be written; German, once per run.
  void fehlgeschlagen(const QString& meldung);

private:
  QByteArray text() const;
  void schreibeNaechste();
  void melde(const QString& fehler);

  Partie& partie_;
  QString ordner_;
  kf::sicherung::Ablage ablage_;
  QString datei_;
  Auftraege auftraege_;
  Auftraege::Kennung schreiben_ = 0;  // the write under way
  std::optional<QByteArray> wartet_;  // the newest copy not written yet; empty: none is needed
  QByteArray zuletzt_;                // what the last write was given: the same is not written again
  // The game recorded as over, by its identity, and how.
  QString beendet_;
  kf::sicherung::Schluss schluss_ = kf::sicherung::Schluss::offen;
  std::int64_t schlussZeit_ = 0;
  int sekunden_ = 0;
  bool behalten_ = false;
  bool gemeldet_ = false;
};
