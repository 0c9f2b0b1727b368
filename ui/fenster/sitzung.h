// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// sitzung.h: the game at the edges of a session – the recovery copy kept after every change,
// the game a killed or crashed program left behind offered back at the start, what the
// command line asks for, closing with its questions, and the end the system asks for
// (SIGTERM, SIGHUP, SIGINT, a logout), which writes everything and asks nothing.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Aufzeichnung;
class Fensterrueckfrage;
class Partie;
class Sicherung;
struct Startwunsch;

class Sitzung : public QObject {
  Q_OBJECT
public:
  Sitzung(Partie& partie, Aufzeichnung& aufzeichnung, Fensterrueckfrage& frage, QObject* eltern);
  ~Sitzung() override;

  Sicherung& sicherung() { return *sicherung_; }

  // Once the window is up: tells what could not be read of the settings, offers the game a
  // program before this one left behind, then follows the command line – a saved game (a
  // double-clicked .kfd file), the game of the day or a numbered game.
  void nachDemStart(const Startwunsch& wunsch, const QString& einstellungsFehler);
  // The session or the system ends the program: the game goes into its recovery copy, the
  // settings are written, and the program ends at once, without a question. The next start
  // brings the game back.
  void beendeSofort();
  // The desktop's session manager is about to log out: the game and the settings are written
  // now, without a question and without holding up the logout.
  void sichereFuerAbmeldung();
  // A logout or a signal: nobody is asked any more.
  bool endet() const { return endet_; }
  // The window is asked to close: the question for an unsaved game, then what waits for the
  // statistics. False keeps the window open (Cancel, or the game could not be written).
  bool schliesse();

Q_SIGNALS:
  // The settings are to be written now (quietly: nobody is asked any more).
  void einstellungenSichern(bool leise);
  // Every window of ours but the main window closes.
  void nebenfensterSchliessen();

private:
  Partie& partie_;
  Aufzeichnung& aufzeichnung_;
  Fensterrueckfrage& frage_;
  std::unique_ptr<Sicherung> sicherung_;
  bool endet_ = false;       // a logout or a signal: no more questions
  bool beendet_ = false;     // beendeSofort() has run
  bool wiederhergestellt_ = false;  // the game came back from its recovery copy
};
