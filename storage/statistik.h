// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik.h: the statistics of every game – a SQLite database (Qt Sql, QSQLITE) in the
// user's data folder. One transaction per game (or per batch of waiting games), WAL, a
// schema version with a migration step per older version; the figures are kept up to date
// in the same transaction (statistik_summe.h), so that reading them costs the same whatever
// the store holds. A fault of the database never costs a game: what cannot be written is
// kept and written with the next one.
#pragma once

#include "eintrag.h"
#include "fehler.h"
#include "statistik_summe.h"
#include "warteliste.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <stop_token>
#include <vector>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace kf::statistik {

// The version of the layout this program writes (PRAGMA user_version).
inline constexpr int kSchema = 4;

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

// The game of the day in one setup (digits and repeats; the rows do not change the secret).
struct Tageswerte {
  int tage = 0;        // days with a try that counted
  int serie = 0;       // days in a row up to today, or up to yesterday while today is open
  int laengsteSerie = 0;
  std::optional<Ergebnis> heute;  // today's result, none while today is open
  int heuteZeilen = 0;
  int uebungen = 0;    // practice tries, counted apart
};

// What went wrong with the store, in German; the game goes on in every case. Every
// operation of the store that fails throws it.
struct Stoerung : Fehler {
  // verweigert: the file reads but refuses every game; warteliste: a waiting list that was
  // not ours was set aside.
  enum class Grund { keiner, ordner, beschaedigt, fremd, verweigert, gesperrt, voll, schreibgeschuetzt, neuer, warteliste, sonstiger };
  Stoerung() : Fehler({}) {}
  Stoerung(Grund g, QString t) : Fehler(t.toStdString()), grund(g), text(std::move(t)) {}
  Grund grund = Grund::keiner;
  QString text;  // German, for the player
  explicit operator bool() const { return grund != Grund::keiner; }
};

class Speicher {
public:
  // The database file is opened on first use, not here. The games waiting for it are kept
  // in a file beside it (see Warteliste), or where that cannot be written in `ersatzliste`
  // (a list in another folder; none if empty).
  explicit Speicher(QString datei, const QString& ersatzliste = {});
  ~Speicher();
  Speicher(const Speicher&) = delete;
  Speicher& operator=(const Speicher&) = delete;

  // statistik.sqlite in the user's data folder (QStandardPaths::AppDataLocation).
  static QString standardDatei();
  // The second place for waiting games: statistik.warteliste in the settings folder.
  static QString standardErsatzliste();
  const QString& datei() const { return datei_; }
  // How long a write waits for another program that holds the database (default 1 s).
  void setzeWartezeit(int millisekunden) { wartezeit_ = millisekunden; }

  // Records a game (one transaction), after any that are still waiting. A game recorded
  // before (the same identity; for a game opened from a saved one, the same secret and
  // saved rows) is recorded once: its result replaces "given up", and a game decided
  // already adds nothing. On a fault the game goes on the waiting list (on disk) and the
  // fault is thrown; a damaged file, one that is not a statistics file of ours, or one that
  // refuses every game is renamed aside and a new one begun.
  void zeichneAuf(const Eintrag& eintrag);
  // Records a game for later: it goes on the waiting list beside the store (on disk, written
  // whole), and into the store when the store is next read or the program closes – a program
  // that only plays never loads SQLite. Straight into the store (zeichneAuf) only where the
  // list cannot be written.
  void merkeVor(const Eintrag& eintrag);
  // Games on the waiting lists and in memory.
  std::size_t ausstehend();
  // Whether a waiting list is there at all (without reading it).
  bool listeDa() const;
  QString ersatzliste() const { return ersatzliste_ ? ersatzliste_->datei() : QString(); }
  // Writing many waiting games stops between two batches once this is asked to stop; the
  // rest wait on.
  void setzeStopp(std::stop_token stopp) { stopp_ = std::move(stopp); }
  // Games that wait in this process only, because no list could take them, and why.
  std::size_t nurImSpeicher() const { return notfall_.size(); }
  const QString& nurImSpeicherGrund() const { return notfallGrund_; }
  // Writes the waiting games, if any; throws the fault that stopped it.
  void schreibeAusstehende();
  // What the player should hear of something that happened on the way although the
  // operation itself succeeded (a damaged or foreign file, or a waiting list not of ours, set
  // aside); Grund::keiner if nothing. Each is handed out once.
  Stoerung nimmHinweis();
  // The file a damaged or foreign database was renamed to (empty if none was).
  const QString& beiseitegelegt() const { return beiseite_; }
  // Opens the database now: a damaged or foreign file is set aside (see nimmHinweis), an
  // older layout brought up to date and its figures worked out, the games still waiting
  // written. Throws the fault that stopped the opening.
  void oeffneVorab() { oeffneZumLesen(); }
  // Closes the database; the next operation opens it again. A program that records a game
  // now and then holds no connection, and none of SQLite's caches, between games.
  void gibFrei() { schliesse(); }

  // Reading. Games still waiting go into the store first, where it takes them (otherwise
  // they wait on). Every value is checked before it is used: a game whose setup, outcome,
  // counts, times, secret or rows are out of range is left out of everything.
  Uebersicht werte(const Optionen& optionen);
  // The figures of the game of the day, as seen on the day `heute`.
  Tageswerte tageswerte(const Optionen& optionen, const QDate& heute);
  // Whether a try of this day in this setup counted already (recorded, or waiting to be):
  // a new one is practice.
  bool tagGespielt(const QDate& tag, const Optionen& optionen);
  // Whether a game of this setup and secret was recorded (or waits to be): its end showed
  // the secret, so a game by the same number is practice.
  bool geheimGesehen(const Optionen& optionen, const Ziffern& geheim);
  // The newest games first, rows included.
  std::vector<Eintrag> letzte(int anzahl);
  std::optional<Eintrag> spiel(qint64 id);
  std::optional<Eintrag> letztesBeendetes();
  // Games that can be used / records that were left out because they cannot.
  std::size_t anzahl();
  std::size_t unbrauchbar();
  // All games as CSV for a German spreadsheet: `;`, UTF-8 with byte-order mark, CR LF.
  // Written whole or not at all.
  void exportiere(const QString& dateiname);
  // Deletes every recorded game.
  void setzeZurueck();

private:
  friend struct StatistikZugang;  // tests

  QSqlDatabase db();
  void oeffne();
  void richteEin(QSqlDatabase& db);
  void schliesse();
  void schreibe(const Eintrag& eintrag);
  // Writes games in transactions of many, the figures with them; `genommen` counts those
  // written so far (also when a fault stops the rest).
  void schreibeAlle(const std::vector<Eintrag>& spiele, std::size_t& genommen);
  // The record of the same game recorded before, if any (see zeichneAuf): a game given up is
  // taken over and removed (`alt`); false when that game was decided already.
  bool loeseAb(QSqlQuery& q, Eintrag& eintrag, std::optional<Eintrag>& alt);
  // Inserts the game; its id, its end as recorded and its identity are set.
  void fuegeEin(QSqlQuery& q, Eintrag& eintrag);
  bool tagGespielt(QSqlQuery& q, const QDate& tag, const Optionen& optionen);
  // The first record of the query's rows that passes pruefe().
  std::optional<Eintrag> erstesBrauchbares(QSqlQuery& q);
  // The waiting lists, the one beside the store first.
  std::vector<Warteliste*> listen();
  // Onto the first list that takes it, else into memory.
  void legeInDieListe(const Eintrag& eintrag);
  [[noreturn]] void wirf(const QSqlError& fehler, const QString& was);
  bool legeBeiseite(Stoerung::Grund warum);
  std::vector<Eintrag> eintraege(QSqlQuery& q);
  // The figures beside the games: checked when the store is opened and worked out anew
  // from the games where they cannot be trusted; read, changed and written with each game.
  void pruefeSummen();
  Zusammenfassung rechneSummen();
  Zusammenfassung leseSummen(QSqlQuery& q, const std::optional<Eintrag>& fuer);
  void leseTage(QSqlQuery& q, Zusammenfassung& z, int ziffern, bool doppelt, const std::optional<QDate>& nur);
  void schreibeSummen(QSqlQuery& q, Zusammenfassung& z, qint64 aenderungen);
  void rechneGruppeNach(QSqlQuery& q, Zusammenfassung& z, const Gruppe& g);
  void rechneTagNach(QSqlQuery& q, Zusammenfassung& z, const std::tuple<int, bool, QDate>& schluessel);
  // Writes what a reading worked out anew, where the store takes it.
  void schreibeNachgerechnetes(Zusammenfassung& z);
  // Opens the store and writes the games still waiting, where it can; a fault there keeps
  // them waiting and is no fault of the reading.
  void oeffneZumLesen();

  QString datei_;
  QString verbindung_;
  int wartezeit_ = 1000;
  bool offen_ = false;
  bool nurLesen_ = false;  // a newer program's layout: read, never written
  Zusammenfassung summe_;  // a newer program's store, summed in memory
  std::stop_token stopp_;
  QString beiseite_;
  Stoerung hinweis_;
  Warteliste warteliste_;
  std::optional<Warteliste> ersatzliste_;
  // Games no waiting list could take (the disk is full): kept here as the last resort, and
  // tried again with every write; with the reason the last list gave.
  std::vector<Eintrag> notfall_;
  QString notfallGrund_;
};

}  // namespace kf::statistik
