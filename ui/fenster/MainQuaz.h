// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// MainQuaz.h: the main window. It shows the game on the board, the status bar and the
// clock, and builds its ribbon and menus from the groups of commands (files, play, the day's
// game, the statistics, help, the session), each of which talks to the game (Partie).
#pragma once

#include "kommandozeile.h"
#include "partie.h"
#include "rueckfrage.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class Aufzeichnung;
class Auswertungsbefehle;
class BrettPanel;
class Dateibefehle;
class Hilfebefehle;
class QMenu;
class Ribbon;
class Sitzung;
class Spielbefehle;
class Spielflaeche;
class Statusleiste;
class Tagesbefehle;
class Testzugang;
class ZiffernuebersichtAnzeige;

class Tfrm_main : public QMainWindow {
  Q_OBJECT
public:
  explicit Tfrm_main(std::unique_ptr<Fensterrueckfrage> frage = std::make_unique<QtRueckfrage>(),
                     QWidget* eltern = nullptr);
  ~Tfrm_main() override;

  // The game on the board: later features listen to what it reports.
  Partie& partie() { return partie_; }
  // Once the window is up and the splash gone (see Sitzung::nachDemStart).
  void nachDemStart(const Startwunsch& wunsch);
  // The session or the system ends the program (see Sitzung::beendeSofort).
  void beendeSofort();

  // Designed client size.
  static constexpr int kBreite = 473;
  static constexpr int kHoehe = 648;

protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
  friend class Testzugang;

  // Construction, in this order.
  void erzeugeBrett();
  void erzeugeBefehle();
  void erzeugeRibbon();
  void erzeugeKontextmenue();
  void FormCreate();

  // The one place that draws the game: board, clock, status bar, hints and the timer.
  void zeigeSpiel();
  void zeigeHilfen();
  // Which game is on the board: the day's in the title, the number in the status bar's tooltip.
  void zeigeHerkunft();

  void TimerTimer();
  void PanelDblClick();
  void AppException(const QString& meldung);
  void FormShow();

  void leseEinstellungen();
  // Writes the settings; a failure is shown once, or only logged when nobody may be asked.
  void schreibeEinstellungen(bool leise = false);
  // Places the window on a visible screen at a usable size.
  void sichtbarPlatzieren();

  std::unique_ptr<Fensterrueckfrage> frage_;
  Partie partie_;
  std::unique_ptr<Aufzeichnung> aufzeichnung_;  // every game into the statistics

  Ribbon* rib_knobelfux = nullptr;
  BrettPanel* Panel = nullptr;
  ZiffernuebersichtAnzeige* tafel_ = nullptr;    // the digit overview, with the hints only
  Spielflaeche* flaeche_ = nullptr;  // the board and the overview's place beside it
  Statusleiste* statusleiste_ = nullptr;
  QMenu* pop_menu = nullptr;
  QTimer Timer;

  Dateibefehle* datei_ = nullptr;
  Spielbefehle* spiel_ = nullptr;
  Tagesbefehle* tag_ = nullptr;
  Auswertungsbefehle* auswertung_ = nullptr;
  Hilfebefehle* hilfe_ = nullptr;
  Sitzung* sitzung_ = nullptr;

  bool gezeigt_ = false;
  int endZeile_ = -1;  // the row that ended the game, while its message is shown
  QString einstellungsFehler_;                // told once the window is up
  bool einstellungsFehlerGezeigt_ = false;    // a failed write of the settings is told once
};
