// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// partie.h: the game on the board and everything it decides – playing a guess, a new game,
// the save rule, opening a file, the options, the clock, the hints and the Tipp. It owns the
// one game state; the windows show it, forward the player's commands and listen to what
// it reports. No widget in sight: it is tested on its own.
#pragma once

#include "auftraege.h"
#include "frage.h"
#include "loeser.h"
#include "optionen.h"
#include "sicherung_ablage.h"
#include "spiel.h"
#include "spielnummer.h"
#include "tagesspiel.h"
#include "ziffernuebersicht.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class Testzugang;

class Partie : public QObject {
  Q_OBJECT
public:
  explicit Partie(Rueckfrage& frage, QObject* eltern = nullptr);
  ~Partie() override;

  const kf::Spiel& spiel() const { return spiel_; }
  kf::Optionen optionen() const { return spiel_.optionen(); }
  bool hilfen() const { return hilfen_; }

  // What the statistics note of the game on the board besides its rows.
  struct Mitschrift {
    bool hilfen = false;  // the hints were on at some time during this game
    int tipps = 0;        // suggestions the Tipp delivered
    int ausDatei = 0;     // the rows it had when it was opened from a saved game; 0 otherwise
    std::vector<int> tippZeilen;  // rows played just as the Tipp suggested them
  };
  const Mitschrift& mitschrift() const { return mitschrift_; }
  // The game's own identity, new with every game (New, Open, a day's or a numbered game),
  // kept by its recovery copy: its record in the statistics carries it, so that the same
  // game is never recorded twice.
  const QString& kennung() const { return kennung_; }
  // The play time of this game in seconds: the clock when it is shown, otherwise measured
  // from the first row (plus what a saved game brought along).
  std::uint32_t spielzeit() const;

  // The game on the board as its recovery copy keeps it, and back: a game put back from
  // its copy is the same game (rows, clock, file name, unsaved state, help and Tipps).
  kf::sicherung::Stand sicherungsstand() const;
  void stelleWiederHer(const kf::sicherung::Stand& stand);

  // Start-up: the stored options and hints switch, then the first game once the window shows.
  void uebernimmEinstellungen(const kf::Optionen& optionen, bool hilfen);
  void start();

  // Plays a guess into the next row. A game that ends reports its end, shows the message
  // and is replaced by a new one.
  kf::Ausgang rate(const kf::Ziffern& versuch);
  // One second of play.
  void tick();
  // A new game in place, without a question.
  void neustart();

  // Pause: the clock stops (shown or not) and the windows hide the board until the player
  // goes on. Any new game, file or restored game ends it.
  void pausiere(bool an);
  bool pausiert() const { return pausiert_; }
  // The player gives up the game on the board, after a question: the secret is shown, the
  // game is recorded as given up (a saved game as when it is left for another) and a new
  // game starts. False when no row was played yet or the player said No.
  bool aufgeben();

  // How the game on the board came about, and its number (eight digits; every game has one).
  const kf::Herkunft& herkunft() const { return herkunft_; }
  QString spielnummer() const;
  // The game of a day and a game by its number start as New does, after the same question
  // (at start-up only when asked to, as for oeffne()). A number of another setup brings
  // its digits, repeats and rows along, as an opened file does. False when the player kept
  // the game on the board.
  bool spielDesTages(const kf::Datum& tag, bool zuerstFragen = true);
  bool spielNachNummer(const kf::Nummernspiel& nummer, bool zuerstFragen = true);
  // The day's result was decided before (the statistics know): this try is practice.
  void markiereUebung();

  // The file commands. Each asks before the game on the board is given up; Cancel, or a
  // save that was asked for and did not happen, stops the command and keeps the game.
  void neu();
  // Open: the player chooses a file in the open dialog.
  void waehleUndOeffne();
  // Opens a saved game given on the command line: without a question while nothing was
  // played yet, otherwise (a game was brought back from its recovery copy) after the same
  // question as Open.
  bool oeffneDatei(const QString& dateiname, bool zuerstFragen = false);
  void speichern();
  void speichernUnter();
  // The options dialog's result: applied with a new game, after the question.
  void wechsleOptionen(const kf::Optionen& optionen);
  // At closing: the question for an unsaved game. False keeps the window open.
  bool schliessen();

  // The hints: only worked out while they are on.
  void setzeHilfen(bool an);
  // The count of secrets the rows still allow.
  std::size_t moeglich() const;
  // Which digits each place can still hold and how often each digit can occur, from the
  // same secrets as the count; none while the hints are off.
  std::optional<kf::Ziffernuebersicht> ziffernuebersicht() const;
  // Per played row, what makes its guess impossible by then (the earlier row it
  // contradicts, with both scores), or an empty text.
  std::vector<QString> widersprueche() const;
  // Whether a guess could still be the secret, in words.
  QString urteil(const kf::Ziffern& versuch) const;
  // What is wrong with the rows of the game (only damaged files bring that); empty if nothing.
  QString schaden() const;

  // The Tipp runs in the background; it reports its progress and then either a suggestion
  // or its end without one (cancelled, or nothing fits the rows).
  void sucheTipp();
  void brichTippAb();
  bool suchtTipp() const { return tipp_ != 0; }

Q_SIGNALS:
  // The board, the clock or the flags changed: redraw from spiel().
  void geaendert();
  void uhrGetickt(const QString& anzeige);
  void zeileGespielt(int zeile, const kf::Rateversuch& versuch);
  // Before the end message is shown; the board still holds the game.
  void spielBeendet(kf::Ausgang ausgang, int zeilen);
  // A game with at least one row is left for another: New, Open, the options or closing,
  // after the question. The board still holds it.
  void spielAufgegeben();
  void optionenGeaendert(const kf::Optionen& optionen);
  // A day's game, a numbered game or one drawn at random is on the board now.
  void herkunftGeaendert(const kf::Herkunft& art);
  void dateiGeaendert(const QString& dateiname, bool offen);
  void tippFortschritt(int promille);
  void tippGefunden(const kf::Ziffern& tipp);
  void tippBeendet();

private:
  friend class Testzugang;
  enum class Anlass { neu, oeffnen, optionen, schliessen };
  enum class Gespeichert { ja, abgebrochen, fehlgeschlagen };

  bool frageUndSpeichere(Anlass anlass);
  Gespeichert speichereNachRegel();
  Gespeichert speichereUnterNeuemNamen();
  // Write and read a saved game; a failure is shown here. Reading puts the game on the
  // board only when it is whole and playable.
  bool SpielToFile(const QString& dateiname);
  bool FileToSpiel(const QString& dateiname);
  bool uebernimmDatei(const QString& dateiname);
  void beendeSuche(const kf::Vorschlag& vorschlag);
  void meldeSchaden();
  // The count and the digit overview, worked out together from one filtering of the
  // secrets on first use after a change.
  const kf::Ziffernuebersicht& hinweise() const;
  // The game itself changed (a row, New, Open, the options): what background jobs were
  // working out for the game before is dropped; a Tipp under way ends without result.
  void neueGeneration();
  // After every change: the cached hint numbers go, and the windows hear of it.
  void melde();
  void meldeDatei();
  // A new game on the board: its own notes begin.
  void beginneMitschrift(int ausDatei);
  void setzeHerkunft(const kf::Herkunft& art);
  bool beginneBesonderes(const kf::Herkunft& art, const kf::Ziffern& gesucht, const kf::Optionen& optionen,
                         bool zuerstFragen);
  void gibAuf();

  Rueckfrage& frage_;
  kf::Spiel spiel_;
  bool hilfen_ = false;
  mutable std::optional<kf::Ziffernuebersicht> hinweise_;
  std::optional<kf::Ziffern> vorschlag_;  // the Tipp's last suggestion, until the game changes
  Auftraege auftraege_;
  Auftraege::Kennung tipp_ = 0;    // the Tipp under way
  Mitschrift mitschrift_;
  kf::Herkunft herkunft_;
  QElapsedTimer gespielt_;       // since the first row, or since opening a game with rows
  std::uint32_t mitgebracht_ = 0;  // seconds a saved game brought along
  QString kennung_;
  bool pausiert_ = false;
  bool uhrVorDerPause_ = false;   // the shown clock ran when the pause began
  bool laeuftNachPause_ = false;  // the hidden clock ran when the pause began
};
