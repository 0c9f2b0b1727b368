// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// auswertungsprozess.h: the Statistik and the Rückblick in a process of their own. The
// program starts itself again with --auswertung and writes on its standard input what to
// show; everything those windows bring along – Qt Charts and its OpenGL stack, SQLite, the
// code of tables and charts – goes with that process when the window closes, and the game's
// process stays as small as it was. The game's windows take no input meanwhile, as under a
// modal dialog.
#pragma once

#include "eintrag.h"
#include "optionen.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>

class Fensterrueckfrage;
class QDialog;
class QWidget;
namespace kf::statistik {
class Speicher;
}

struct Auswertungsauftrag {
  enum class Art { statistik, rueckblick };
  Art art = Art::statistik;
  QString datei;        // the statistics store
  kf::Optionen optionen;  // the setup the Statistik shows first
  QRect ueber;          // the main window: the new window is centred on it
  quint64 fenster = 0;  // its native window, so that the window system keeps ours above it
  // The Rückblick's game when the main window has it (the last game of its run); without
  // it, the newest finished game in the store.
  std::optional<kf::statistik::Eintrag> spiel;

  QByteArray alsText() const;
  // Nothing when the text is not an order of this program.
  static std::optional<Auswertungsauftrag> ausText(const QByteArray& text);
};

enum class Auswertungsende {
  geschlossen,     // the window was shown and closed (or the program is ending)
  abgestuerzt,     // the process ended abnormally
  nichtGestartet,  // the program could not be started: show the window here instead
};

// Runs `programm --auswertung` with the order and waits for it to end; the events of this
// process go on meanwhile (the clock, painting), the player's input to its windows does not.
// The process is named "auswertung" among the children of `fenster` while it runs, and has
// the property "gezeigt" once its window is on the screen ("werte" once the Statistik's
// figures are).
Auswertungsende zeigeImEigenenProzess(const QString& programm, const Auswertungsauftrag& auftrag, QWidget* fenster);

// The other side: the process started with --auswertung shows what the order on its
// standard input asks for and returns the exit code. Writes "gezeigt" on its standard
// output once its window is on the screen, "werte" once the Statistik's figures are, and
// "ablage <Base64>" for what it puts on the clipboard.
int fuehreAuswertungAus();

// What both sides do, in this process or in the other one.
// The Statistik window over the store, until it is closed.
void zeigeStatistik(kf::statistik::Speicher& speicher, Fensterrueckfrage& frage, const kf::Optionen& optionen,
                    QWidget* eltern, const Auswertungsauftrag* platz = nullptr);
// The Rückblick on `spiel`, or without it on the newest finished game in the store; tells
// what stands in the way.
void zeigeRueckblick(kf::statistik::Speicher& speicher, Fensterrueckfrage& frage,
                     std::optional<kf::statistik::Eintrag> spiel, QWidget* eltern,
                     const Auswertungsauftrag* platz = nullptr);
