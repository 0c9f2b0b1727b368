// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik.h: the statistics of every game – a SQLite database (Qt Sql, QSQLITE) in the
// user's data folder. One transaction per game, WAL, a schema version with a migration step
// per older version; the figures are worked out in SQL. A fault of the database never
// costs a game: what cannot be written is kept and written with the next one.
#pragma once

#include "loeser.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QSqlDatabase;
class QSqlError;

namespace kf::statistik {

// The version of the layout this program writes (PRAGMA user_version).
inline constexpr int kSchema = 2;

enum class Ergebnis { aufgegeben = 0, verloren = 1, gewonnen = 2 };

// A setup: what games are compared by.
struct Art {
  int ziffern = 6;   // 6 or 4
  int spiele = 15;   // rows, 15 or 12
  bool doppelt = true;
  friend bool operator==(const Art&, const Art&) = default;
};

// One recorded game.
struct Eintrag {
  qint64 id = 0;              // given by the store
  QDateTime ende;             // when it ended or was given up
  Art art;
  Ergebnis ergebnis = Ergebnis::aufgegeben;
  std::uint32_t sekunden = 0;  // play time, also when the clock was hidden
  bool hilfen = false;        // the hints were on at some time during the game
  int tipps = 0;              // Tipps the solver gave
  Ziffern geheim{};
  std::vector<Rateversuch> zeilen;
  // The rows it had when it was opened from a saved game; 0 for a game played from the start.
  int ausDatei = 0;

  bool mitHilfe() const { return hilfen || tipps > 0; }
};

// The figures of one setup, with or without help.
struct Werte {
  int spiele = 0;
  int gewonnen = 0;
  int verloren = 0;
  int aufgegeben = 0;
  std::optional<double> mittelZeilen;   // rows to a win
  std::optional<double> medianZeilen;
  std::optional<int> besteZeilen;
  int serie = 0;          // wins since the last game that was not won
  int laengsteSerie = 0;
  std::optional<std::uint32_t> besteZeit;  // of the wins, in seconds
  std::optional<double> mittelZeit;
  std::map<int, int> verteilung;  // rows -> wins

  double quote() const { return spiele == 0 ? 0.0 : static_cast<double>(gewonnen) / spiele; }
};

struct Uebersicht {
  Werte ohneHilfe;
  Werte mitHilfe;
};

// What went wrong with the database; the game goes on in every case.
struct Stoerung {
  enum class Art { keine, ordner, beschaedigt, gesperrt, voll, neuer, sonstige };
  Art art = Art::keine;
  QString text;  // German, for the player
  explicit operator bool() const { return art != Art::keine; }
};

class Speicher {
public:
  // The database file is opened on first use, not here.
  explicit Speicher(QString datei);
  ~Speicher();
  Speicher(const Speicher&) = delete;
  Speicher& operator=(const Speicher&) = delete;

  // statistik.sqlite in the user's data folder (QStandardPaths::AppDataLocation).
  static QString standardDatei();
  const QString& datei() const { return datei_; }
  // How long a write waits for another program that holds the database (default 1 s).
  void setzeWartezeit(int millisekunden) { wartezeit_ = millisekunden; }

  // Records a game (one transaction), after any that are still waiting. A game opened
  // from a saved one replaces the record of the same game that was given up; if that game
  // was decided already, nothing is added. On a fault the game waits in memory and the
  // fault comes back; a damaged file is renamed aside and a new one begun.
  Stoerung zeichneAuf(const Eintrag& eintrag);
  // Games not written yet.
  std::size_t ausstehend() const { return ausstehend_.size(); }
  // Writes the waiting games, if any.
  Stoerung schreibeAusstehende();
  // The file a damaged database was renamed to (empty if none was).
  const QString& beiseitegelegt() const { return beiseite_; }

  // Reading: these throw kf::Fehler with a German message when the database cannot be read.
  Uebersicht werte(const Art& art);
  // The newest games first, rows included.
  std::vector<Eintrag> letzte(int anzahl);
  std::optional<Eintrag> spiel(qint64 id);
  std::optional<Eintrag> letztesBeendetes();
  std::size_t anzahl();
  // All games as CSV for a German spreadsheet: `;`, UTF-8 with byte-order mark, CR LF.
  void exportiere(const QString& dateiname);
  // Deletes every recorded game.
  void setzeZurueck();

private:
  friend struct StatistikZugang;  // tests

  bool oeffne(Stoerung& stoerung);
  bool richteEin(QSqlDatabase& db, Stoerung& stoerung);
  void schliesse();
  Stoerung schreibe(const Eintrag& eintrag);
  Stoerung stoerungAus(const QSqlError& fehler, const QString& was);
  bool legeBeiseite();
  void pruefeLesen();
  [[noreturn]] void leseFehler(const QSqlError& fehler);

  QString datei_;
  QString verbindung_;
  int wartezeit_ = 1000;
  bool offen_ = false;
  bool nurLesen_ = false;  // a newer program's layout: read, never written
  QString beiseite_;
  std::vector<Eintrag> ausstehend_;
};

// The rows as the store keeps them ("123456-21;" per row: digits, richtig, gut) and back.
QString verlaufText(const std::vector<Rateversuch>& zeilen, int ziffern);
std::vector<Rateversuch> verlaufAus(const QString& text, int ziffern);

// "6 Ziffern, 15 Zeilen, mit Doppelten"
QString artText(const Art& art);
QString ergebnisText(Ergebnis ergebnis);
// 75 seconds as "1:15", an hour and more as "1:02:03".
QString zeitText(std::uint32_t sekunden);

}  // namespace kf::statistik
