// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// eintrag.h: one game as the statistics keep it, its texts, and the check every game read
// back from a file has to pass before anything is done with it.
#pragma once

#include "loeser.h"
#include "optionen.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace kf::statistik {

enum class Ergebnis { aufgegeben = 0, verloren = 1, gewonnen = 2 };

// One recorded game.
struct Eintrag {
  qint64 id = 0;              // given by the store
  QDateTime ende;             // when it ended or was given up
  Optionen optionen;           // as ohneUhr() gives them: what games are compared by
  Ergebnis ergebnis = Ergebnis::aufgegeben;
  std::uint32_t sekunden = 0;  // play time, also when the clock was hidden
  bool hilfen = false;        // the hints were on at some time during the game
  int tipps = 0;              // Tipps the solver gave
  Ziffern geheim{};
  std::vector<Rateversuch> zeilen;
  // The rows it had when it was opened from a saved game; 0 for a game played from the start.
  int ausDatei = 0;
  // The game of this day, or none; a later try of the same day and setup is practice, and
  // so is a game by a number whose game was recorded before (its end showed the secret).
  std::optional<QDate> tag;
  bool uebung = false;
  bool nachNummer = false;    // started by its number
  // The game's own identity, made at random when it began (32 hex digits): the same game
  // is never recorded twice, two games are never taken for one. Empty in records from
  // before it was kept.
  QString kennung;

  // Hints, Tipps, or a game by a number whose secret the player had seen: counted apart.
  bool mitHilfe() const { return hilfen || tipps > 0 || (nachNummer && uebung && !tag); }
  // Its number (eight digits), from its setup and secret; empty if they make none.
  QString spielnummer() const;
};

// The values of one game as a file gave them, unchecked: integers, texts, anything.
struct Rohwerte {
  QVariant id, ende, ziffern, spiele, doppelt, ergebnis, sekunden, hilfen, tipps, geheim, verlauf, ausDatei;
  QVariant tag, nummer, uebung;  // null in records from before the game of the day
  QVariant kennung;              // null in records from before the identity
  // What the store keeps beside the rows and must agree with them; null where the source
  // has no such column (the waiting list).
  QVariant zeilen, mitHilfe;
  // Read from the store, which has every column: none of them may be null there.
  bool ausDemSpeicher = false;
};

// The game, when every value can be used: integers where integers belong, a time within
// the years 1 to 9999, 4 or 6 digits, 12 or 15 rows, an outcome, flags 0 or 1, seconds
// within 32 bits, Tipps and rows brought from a file within reason, the secret of exactly
// its digits, every row of its digits and two one-digit counts, no more rows than the board
// has, and a won game ending on a hit; a day as "YYYY-MM-DD" (years 1 to 9999) or nothing,
// practice 0 or 1 and only with a day, the number of its own setup and secret or nothing,
// an identity of 32 lower-case hex digits or nothing; the count of rows and the help flag,
// where given, as the rows and the flags say. Nothing otherwise.
// This is the one test of a record: the store's SQL function kf_brauchbar calls it too.
std::optional<Eintrag> pruefe(const Rohwerte& werte);

// The earliest and the latest time a record may carry (seconds since 1970, UTC): the first
// second of the year 1 and the last of the year 9999.
inline constexpr qint64 kFruehesteSekunde = -62135596800;
inline constexpr qint64 kSpaetesteSekunde = 253402300799;
// A time a game is recorded with: the clock's, brought within those years, so that a
// clock set far wrong never costs a record.
QDateTime aufzeichnungszeit(const QDateTime& zeit);

// A new identity for a game: 128 random bits as 32 lower-case hex digits.
QString neueKennung();
// Whether a text is such an identity.
bool istKennung(QStringView text);

// The first `ziffern` digits as a text ("?" for any that is not a digit).
QString ziffernText(const Ziffern& ziffern, int anzahl);
// The rows as the store keeps them ("123456-21;" per row: digits, richtig, gut).
QString zeilenText(const std::vector<Rateversuch>& zeilen, int ziffern);

// "6 Ziffern, 15 Zeilen, mit Doppelten"
QString optionenText(const Optionen& optionen);
QString ergebnisText(Ergebnis ergebnis);
// 75 seconds as "1:15", an hour and more as "1:02:03".
QString zeitText(std::uint32_t sekunden);

}  // namespace kf::statistik
