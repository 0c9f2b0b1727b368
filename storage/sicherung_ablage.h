// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// sicherung_ablage.h: the recovery copy of the game on the board, on disk – written after every change,
// removed when the program ends normally, offered back at the next start when it did not.
// Each running program has a copy of its own (spiel-N.kfw beside a lock file), so two
// programs never write the same one.
#pragma once

#include "spiel.h"
#include "tagesspiel.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace kf::sicherung {

// How a game left the board, once it has: the copy then only waits to be taken away.
enum class Schluss { offen, aufgegeben, verloren, gewonnen };

// What a game on the board is, besides its saved-game lines: the file it belongs to and
// whether it is saved (both in `spiel`), and what the statistics need of it.
struct Stand {
  Spiel spiel;
  bool hilfen = false;         // the hints were on at some time during the game
  int tipps = 0;               // Tipps the solver gave
  int ausDatei = 0;            // rows it had when it was opened from a saved game
  std::uint32_t spielzeit = 0; // seconds played, also with the clock hidden
  Herkunft herkunft;           // a day's or a numbered game; never in the saved game
  QString kennung;             // the game's own identity (see kf::statistik::Eintrag)
  Schluss schluss = Schluss::offen;  // set once the game is recorded as won, lost or given up
  std::int64_t schlussZeit = 0;      // when, in seconds since 1970

  // The game has ended: recorded as over, or a board that shows a win or every row used.
  // Such a copy is never offered to go on with.
  bool beendet() const;
  // How it ended, for the record: the marked end, else what the board shows.
  Schluss ausgang() const;
};

// The copy's text: a few lines of ours, then the game as a saved game (.kfd) holds it.
QByteArray alsText(const Stand& stand);
// The copy read back; kf::Fehler with a German reason when it is damaged.
Stand ausText(const QByteArray& text);

// The folder of the copies: "sicherung" in the user's data folder.
QString standardOrdner();

// This program's place for its copy, and the copies programs before it left.
class Ablage {
public:
  explicit Ablage(QString ordner);
  // Lets go of the copy; the file stays (entferne() takes it away).
  ~Ablage();
  Ablage(const Ablage&) = delete;
  Ablage& operator=(const Ablage&) = delete;

  // The newest copy that no running program holds: a program that was killed, crashed or
  // was ended by the system left it. This program holds it (no other one offers it) until
  // it is taken over, taken away or let go. A copy that does not read is renamed aside (its
  // new name in `beiseite`).
  struct Fund {
    std::optional<Stand> stand;
    QString beiseite;
    QString grund;  // why it did not read
  };
  std::optional<Fund> findeVerwaiste();
  // The copy found becomes this program's copy (the game goes on).
  void uebernimmVerwaiste();
  // Writes the copy found anew (its game is marked as over), whole or not at all.
  void schreibeVerwaiste(const QByteArray& text);
  // Takes the copy found away.
  void entferneVerwaiste();
  // Lets go of the copy found: it stays for the next start.
  void lasseVerwaiste();

  // This program's place for its copy: a free place is taken on first use. Empty when none
  // can be had; grund() then says why, in German.
  QString datei();
  const QString& grund() const { return grund_; }
  // Takes the copy away (the program ends normally, or its game is no longer worth one).
  void entferne();

private:
  std::unique_ptr<QLockFile> sperre(const QString& datei, bool auchWennDa);

  QString ordner_;
  QString datei_;
  std::unique_ptr<QLockFile> sperre_;
  QString verwaist_;  // the copy found, held
  std::unique_ptr<QLockFile> verwaistSperre_;
  QString grund_;
};

}  // namespace kf::sicherung
