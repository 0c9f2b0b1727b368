// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// MainQuaz.h: the main window. It shows the game on the board, the status bar and the
// clock, and forwards the player's commands to the game (Partie), which decides.
#pragma once

#include "kommandozeile.h"
#include "partie.h"
#include "rueckfrage.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressDialog;
class Aufzeichnung;
class BrettPanel;
class Ribbon;
class Spielflaeche;
class Statusleiste;
class Tdlg_nummer;
class Tdlg_optionen;
class Sicherung;
class Tdlg_spiel;
class Testzugang;
class ZiffernTafel;

class Tfrm_main : public QMainWindow {
  Q_OBJECT
public:
  explicit Tfrm_main(std::unique_ptr<Fensterrueckfrage> frage = std::make_unique<QtRueckfrage>(),
                     QWidget* eltern = nullptr);
  ~Tfrm_main() override;

  // The game on the board: later features listen to what it reports.
  Partie& partie() { return partie_; }
  // Once the window is up and the splash gone: offers the game a program before this one
  // left behind (killed, crashed, ended by the system), then follows the command line: a
  // saved game (a double-clicked .kfd file), the game of the day or a numbered game.
  void nachDemStart(const Startwunsch& wunsch);
  void oeffneBeimStart(const QString& dateiname);
  // The session or the system ends the program (SIGTERM, SIGHUP, SIGINT): the game goes
  // into its recovery copy, the settings are written, and the program ends at once,
  // without a question. The next start brings the game back.
  void beendeSofort();
  // The desktop's session manager is about to log out: the game and the settings are
  // written now, without a question and without holding up the logout.
  void sichereFuerAbmeldung();
  // The Statistik and the Rückblick run in this program started again, in a process of
  // their own (see auswertungsprozess.h); without one (the tests) in this process.
  void setzeAuswertungsprogramm(const QString& programm);

  // Designed client size.
  static constexpr int kBreite = 473;
  static constexpr int kHoehe = 648;

protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
  friend class Testzugang;

  // Construction, in this order.
  void erzeugeAktionen();
  void erzeugeRibbon();
  void erzeugeBrett();
  void erzeugeStatusleiste();
  void erzeugeKontextmenue();
  void erzeugeDialoge();
  void FormCreate();

  // The one place that draws the game: board, clock, status bar, hints and the timer.
  void zeigeSpiel();
  void zeigeHilfen();
  // Which game is on the board: the day's in the title, the number in the status bar's tooltip.
  void zeigeSpielart();
  void zeigeSpielnummer();
  // The last rows for the guess dialog.
  QStringList letzteZeilen() const;

  // The commands: each asks its dialog, if any, and hands the result to the game.
  void act_neuExecute();
  void act_oeffnenExecute();
  void act_speichernExecute();
  void act_sp_unterExecute();
  void act_beendenExecute();
  void act_spielExecute();
  void act_optionenExecute();
  void act_hilfeExecute();
  void act_infoExecute();
  void kurz_spielExecute();
  void kurz_optionenExecute();
  void act_hilfenExecute();
  void act_tippExecute();
  void act_statistikExecute();
  void act_rueckblickExecute();
  // The Statistik (or the Rückblick) in the process of its own; false where it has to be
  // shown here.
  bool zeigeAuswertungExtern(bool statistik);
  void act_tagesspielExecute();
  void act_nummerExecute();
  void act_teilenExecute();
  void TimerTimer();
  void PanelDblClick();
  void AppException(const QString& meldung);
  // Every help request ends here: the topic by number (see hilfeThema), after closing a
  // help window that is still open.
  void AppHelp(qint64 anfrage);
  void schliesseHilfe();

  void FormShow();
  // Writes the settings, closes the help viewer and offers to save; false keeps the window
  // open (the player cancelled, or the game could not be written).
  bool FormClose();
  void leseEinstellungen();
  // Writes the settings; a failure is shown, or only logged when nobody may be asked.
  void schreibeEinstellungen(bool leise = false);
  // Places the window on a visible screen at a usable size.
  void sichtbarPlatzieren();

  std::unique_ptr<Fensterrueckfrage> frage_;
  Partie partie_;

  QAction* act_new = nullptr;
  QAction* act_open = nullptr;
  QAction* act_save = nullptr;
  QAction* act_save_as = nullptr;
  QAction* act_end = nullptr;
  QAction* act_play = nullptr;
  QAction* act_options = nullptr;
  QAction* act_help = nullptr;
  QAction* act_information = nullptr;
  QAction* kurz_spiel = nullptr;
  QAction* kurz_optionen = nullptr;
  QAction* act_hilfen = nullptr;  // checkable: the hints are shown
  QAction* act_tipp = nullptr;
  QAction* act_statistik = nullptr;
  QAction* act_rueckblick = nullptr;
  QAction* act_tagesspiel = nullptr;
  QAction* act_nummer = nullptr;
  QAction* act_teilen = nullptr;

  Ribbon* rib_knobelfux = nullptr;
  BrettPanel* Panel = nullptr;
  ZiffernTafel* tafel_ = nullptr;  // the digit overview, with the hints only
  Spielflaeche* flaeche_ = nullptr;  // the board and the overview's place beside it
  QMenu* pop_menu = nullptr;
  QTimer Timer;
  Statusleiste* statusleiste_ = nullptr;
  Tdlg_optionen* dlg_optionen_ = nullptr;
  Tdlg_spiel* dlg_spiel_ = nullptr;
  Tdlg_nummer* dlg_nummer_ = nullptr;  // made on first use
  QProgressDialog* fortschritt_ = nullptr;  // a Tipp that takes a while
  QTimer tippVerzug_;                       // ... shows it only after 250 ms
  bool gezeigt_ = false;
  int endZeile_ = -1;  // the row that ended the game, while its message is shown
  QPointer<QWidget> hilfefenster_;  // the help module's window
  std::unique_ptr<Aufzeichnung> aufzeichnung_;  // every game into the statistics
  QString auswertungsprogramm_;                 // the program the Statistik runs in, if any
  std::unique_ptr<Sicherung> sicherung_;        // the recovery copy of the game on the board
  bool sitzungEndet_ = false;                   // a logout or a signal: no more questions
  bool beendet_ = false;                        // beendeSofort() has run
  bool wiederhergestellt_ = false;              // the game came back from its recovery copy
  QString einstellungsFehler_;                  // told once the window is up
  bool einstellungsFehlerGezeigt_ = false;      // a failed write of the settings is told once
};
