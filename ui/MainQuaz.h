// MainQuaz.h: the main window. It owns the one game state, shows it on the board and
// drives it through the commands.
#pragma once

#include "loeser.h"
#include "rueckfrage.h"
#include "spiel.h"

#include <QString>

#include <QFrame>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressDialog;
class Hilfe;
class Hilfefenster;
class Ribbon;
class Tdlg_optionen;
class Tdlg_spiel;

// The board panel: a double-click on its free area minimises the window.
class BrettPanel : public QFrame {
  Q_OBJECT
public:
  using QFrame::QFrame;
Q_SIGNALS:
  void doppelklick();
protected:
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
};

class Tfrm_main : public QMainWindow {
  Q_OBJECT
public:
  explicit Tfrm_main(std::unique_ptr<Rueckfrage> frage = std::make_unique<QtRueckfrage>(),
                     QWidget* eltern = nullptr);
  ~Tfrm_main() override;

  // The two long-lived dialogs, created after the main window.
  void setzeDialoge(Tdlg_optionen* optionen, Tdlg_spiel* spiel);

  // Designed client size.
  static constexpr int kBreite = 473;
  static constexpr int kHoehe = 648;

  kf::Spiel spiel;

  // The commands.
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

  Ribbon* rib_knobelfux = nullptr;
  BrettPanel* Panel = nullptr;
  QMenu* pop_menu = nullptr;
  QTimer Timer;
  // The save and open dialogs, kept for the window's life once used.
  QFileDialog& dlg_save();
  QFileDialog& dlg_open();

  enum class Gespeichert { ja, abgebrochen, fehlgeschlagen };
  // The save rule: to the known file without a dialog, otherwise Save as.
  Gespeichert speichereNachRegel();
  // Writes the game; a failure is shown here. True when the file was written.
  bool SpielToFile(const QString& dateiname);
  // Reads a saved game and puts it on the board only when it is whole and playable; a
  // failure is shown here and changes nothing. True when the game was replaced.
  bool FileToSpiel(const QString& dateiname);

  QLineEdit* feld(int zeile, int spalte) const;
  QLabel* statusPanel(int index) const;

  // Shows or hides rows 12 to 14 and digit columns 4 and 5; texts are kept.
  void zeig(bool rows15, bool digits6);
  // Empties the board and resets the clock display.
  void loesch();
  // Starts a new game in place (no question).
  void neustart();

  // Command handlers.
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

  // The played rows as the solver sees them.
  std::vector<kf::Rateversuch> gespielteZeilen() const;
  kf::Aufbau aufbau() const;
  // While the hints are on: whether a guess could still be the secret, in words.
  QString urteil(const kf::Ziffern& tipp) const;
  // What is wrong with the rows of the game on the board; empty when nothing is. Rows that
  // contradict each other or the secret only come from a damaged saved game.
  QString schaden() const;
  // Called with the progress dialog of a suggestion before the work starts (for tests).
  std::function<void(QProgressDialog&)> beimTipp;

  void TimerTimer();
  void PanelDblClick();
  void AppException(const QString& meldung);

  // Every help request ends here: the topic by number (see hilfeThema), after closing a
  // help window that is still open.
  void AppHelp(qint64 anfrage);
  void AppHelpStichwort(const QString& stichwort);
  Hilfefenster* hilfefenster() const;
  void schliesseHilfe();

  // Opens a saved game given on the command line (a double-clicked .kfd file).
  void oeffneBeimStart(const QString& dateiname);

protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
  void FormCreate();
  void FormShow();
  // Writes the settings, closes the help viewer and offers to save; false keeps the window
  // open (the game could not be written).
  bool FormClose();
  void leseEinstellungen();
  void schreibeEinstellungen();
  // Places the window on a visible screen at a usable size.
  void sichtbarPlatzieren();
  // Before the game on the board is given up, asks whether to save it and saves on Yes.
  // False when the command must stop: the player cancelled, or the save they asked for
  // was cancelled or failed.
  enum class Anlass { neu, oeffnen, optionen, schliessen };
  bool frageUndSpeichere(Anlass anlass);
  void erzeugeAktionen();
  void erzeugeRibbon();
  void erzeugeBrett();
  void erzeugeStatusleiste();
  void erzeugeKontextmenue();
  QFileDialog& dateidialog(QPointer<QFileDialog>& dialog, bool speichern);
  Gespeichert speichernUnter();
  // Puts a game read from a file on the board; false (nothing changed) if it was refused.
  bool uebernimmDatei(const QString& dateiname);
  // Brings the board, the clock display and the timer in line with the game state.
  void zeigeSpiel();
  // The hints on the board and in the status bar, or none of them while they are off.
  void zeigeHilfen();
  // While the hints are on, shows what schaden() finds.
  void meldeSchaden();

  std::unique_ptr<Rueckfrage> frage_;
  Tdlg_optionen* dlg_optionen_ = nullptr;
  Tdlg_spiel* dlg_spiel_ = nullptr;
  std::array<std::array<QLineEdit*, kf::kSpalten>, kf::kZeilen> felder_{};
  std::array<std::array<QLabel*, 3>, kf::kZeilen> beschriftungen_{};
  std::array<QLabel*, 3> statusPanels_{};
  QLabel* moeglichPanel_ = nullptr;  // the count of possible secrets, shown with the hints
  QPalette feldFarben_;              // the board fields' own colours
  std::size_t moeglich_ = 0;
  std::future<void> vorrat_;  // builds the solver's secrets during the splash when hints are on
  bool gezeigt_ = false;
  std::shared_ptr<Hilfe> hilfe_;  // opened on the first help request
  QPointer<Hilfefenster> hilfefenster_;
  QPointer<QFileDialog> dlg_save_;
  QPointer<QFileDialog> dlg_open_;
};
