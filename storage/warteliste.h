// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// warteliste.h: games waiting for the statistics – kept in a file beside the store, never
// only in memory, until the store has taken them. Several programs may share it: every
// change is made under a lock file and written whole. A file at its place that is not such
// a list (another format, one that cannot be read, a link, a folder) is set aside, never
// written over.
#pragma once

#include "eintrag.h"

#include <QString>

#include <functional>
#include <vector>

namespace kf::statistik {

class Warteliste {
public:
  // The list's file; its lock file is the same name with ".lock".
  explicit Warteliste(QString datei);

  const QString& datei() const { return datei_; }

  // The games waiting, oldest first. Nothing when there is no list.
  std::vector<Eintrag> lies();
  std::size_t anzahl();

  // Adds a game, unless the list holds it already (the same identity): a game given up is
  // replaced by its result, a game decided stays as it is. Throws kf::Fehler (German) when
  // the list cannot be written; the game is then on it only if it was before.
  void fuegeHinzu(const Eintrag& eintrag);

  // Hands every waiting game, oldest first, to `nimm`, which counts in `genommen` how many
  // of them (from the first on) it took; those leave the list – also when it throws, which
  // is passed on after the list has been brought up to date. False when another program
  // holds the list just now.
  using Abnehmer = std::function<void(const std::vector<Eintrag>& spiele, std::size_t& genommen)>;
  bool arbeiteAb(const Abnehmer& nimm);

  // What the player should hear of: a file that was set aside on the way (German), once.
  QString nimmHinweis() { return std::exchange(hinweis_, QString()); }

  // The list's text and back (for the file, and a fuzzer). Lines that do not read as a
  // whole, usable game are kept as they are, never offered and never dropped. `verstanden`
  // is false for a text that is not a list of ours (another first line).
  struct Inhalt {
    bool verstanden = false;
    std::vector<Eintrag> eintraege;
    std::vector<QByteArray> unlesbar;
  };
  static QByteArray alsText(const std::vector<Eintrag>& eintraege, const std::vector<QByteArray>& unlesbar = {});
  static Inhalt ausText(const QByteArray& text);

private:
  // The list as it is on disk; a file that is not a list of ours is set aside first.
  Inhalt liesDatei();
  void schreibe(const Inhalt& inhalt) const;
  void legeBeiseite(const QString& warum);

  QString datei_;
  QString hinweis_;
};

}  // namespace kf::statistik
