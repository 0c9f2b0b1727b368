// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_dlg.h: the statistics window – the figures of one setup with help and without,
// the rows needed to a win beside the solver's own, the last games (each opens its review),
// the CSV export and the reset.
#pragma once

#include "auftraege.h"
#include "rueckfrage.h"
#include "statistik.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class Verteilungsdiagramm;

class Tdlg_statistik : public QDialog {
  Q_OBJECT
public:
  // `optionen`: the game on the board, whose group is shown first.
  Tdlg_statistik(kf::statistik::Speicher& speicher, Fensterrueckfrage& frage, const kf::Optionen& optionen,
                 QWidget* eltern = nullptr);

  // The eight groups games are compared in (the options without the clock), in the order of
  // the choice box.
  static std::vector<kf::Optionen> spielarten();

  QComboBox* spielart() const { return spielart_; }
  QTableWidget* werteTabelle() const { return werte_; }
  QTableWidget* spieleTabelle() const { return spiele_; }
  Verteilungsdiagramm* diagramm() const { return diagramm_; }
  const std::vector<kf::statistik::Eintrag>& letzte() const { return letzte_; }

  // The figures are read on a thread of their own, with a connection of its own, so that
  // the window stands at once whatever the store holds – opening it, bringing an older
  // layout up to date and taking in games that wait happen there too; until they come it
  // says so. One reading at a time: a group chosen meanwhile is read after it.
  bool liest() const { return liest_; }
  // Waits for them, at most `millisekunden`, events going on meanwhile; false if they did
  // not come.
  bool warteAufWerte(int millisekunden = 10000);
  // An export or a reset runs (in the background too).
  bool arbeitet() const { return arbeit_ != 0; }
  bool warteAufArbeit(int millisekunden = 10000)
  {
    arbeiter_.warte(millisekunden);
    return !arbeitet();
  }

  // The commands of its buttons.
  void zeigeRueckblick(int zeile);

Q_SIGNALS:
  // The figures read are on show.
  void werteGezeigt();

public:
  void exportiere();
  void setzeZurueck();

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

private:
  // What the window shows of one group, as read.
  struct Gelesen {
    kf::statistik::Uebersicht werte;
    std::optional<kf::statistik::Tageswerte> tag;
    std::vector<kf::statistik::Eintrag> letzte;
    std::size_t unbrauchbar = 0;
    QString fehler;                   // German: the store could not be read
    kf::statistik::Stoerung hinweis;  // a file set aside on the way
  };
  static Gelesen lies(const QString& datei, const kf::Optionen& gruppe, const QDate& heute);
  // The window's parts, built once.
  struct Knoepfe {
    QPushButton* zuruecksetzen = nullptr;
    QPushButton* exportieren = nullptr;
    QPushButton* schliessen = nullptr;
  };
  void baueSpielart(const kf::Optionen& optionen);
  void baueWerte();
  void baueSpiele();
  Knoepfe baueKnoepfe();
  void ordneAn(const Knoepfe& knoepfe);
  void lade();
  void zeige(const Gelesen& g);
  void zeigeWerte(const kf::statistik::Uebersicht& u);
  void zeigeVerteilung(const kf::statistik::Uebersicht& u);
  void zeigeLetzte();
  // Runs `was` with a store of its own in the background; its German error, if any, is
  // shown with `wofuer` after it; `danach` runs once it is done.
  void arbeite(std::function<void(kf::statistik::Speicher&)> was, const QString& wofuer, std::function<void()> danach);

  kf::statistik::Speicher& speicher_;
  Fensterrueckfrage& frage_;
  QComboBox* spielart_ = nullptr;
  QTableWidget* werte_ = nullptr;
  QTableWidget* spiele_ = nullptr;
  Verteilungsdiagramm* diagramm_ = nullptr;
  QLabel* leer_ = nullptr;
  QLabel* tag_ = nullptr;  // the figures of the game of the day
  QPushButton* rueckblick_ = nullptr;
  std::vector<kf::statistik::Eintrag> letzte_;
  std::optional<Gelesen> gezeigt_;  // the last figures read, for a change of colours
  Auftraege leser_;
  Auftraege arbeiter_;
  Auftraege::Kennung arbeit_ = 0;
  bool liest_ = false;    // the figures on show are not those of the chosen group yet
  bool laeuft_ = false;   // a reading runs
  bool nochmal_ = false;  // and another group was chosen, or the store changed, meanwhile
};
