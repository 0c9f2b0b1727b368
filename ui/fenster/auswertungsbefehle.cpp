// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// auswertungsbefehle.cpp: the Statistik and the Rückblick.
#include "auswertungsbefehle.h"

#include "aufzeichnung.h"
#include "befehl.h"
#include "partie.h"
#include "rueckblick_dlg.h"
#include "rueckfrage.h"
#include "speicherpflege.h"
#include "statistik_dlg.h"

#include <QAction>
#include <QApplication>


namespace {

// What the reading thread found for the Rückblick.
struct Gefunden {
  std::optional<kf::statistik::Eintrag> spiel;
  QString fehler;
  kf::statistik::Stoerung hinweis;
};

}  // namespace

Auswertungsbefehle::Auswertungsbefehle(Partie& partie, Aufzeichnung& aufzeichnung, Fensterrueckfrage& frage,
                                       QWidget* fenster)
    : QObject(fenster), partie_(partie), aufzeichnung_(aufzeichnung), frage_(frage), fenster_(fenster)
{
  // clang-format off
  act_statistik = macheBefehl(this, {"act_statistik", "St&atistik...", "Extras", "Statistik |Siege, Serien und Zeiten aller Spiele", "14-statistik", Hilfethema::statistik}, [this] { act_statistikExecute(); });
  act_rueckblick = macheBefehl(this, {"act_rueckblick", "&Rückblick...", "Extras", "Rückblick |Was jede Zeile des letzten Spiels verriet", "15-rueckblick", Hilfethema::rueckblick}, [this] { act_rueckblickExecute(); });
  // clang-format on
}

void Auswertungsbefehle::act_statistikExecute()
{
  {
    Tdlg_statistik dlg(aufzeichnung_.speicher(), frage_, partie_.optionen(), fenster_);
    frage_.modal(dlg);
  }
  gibSpeicherZurueck();
}

void Auswertungsbefehle::act_rueckblickExecute()
{
  if (lesen_ != 0)
    return;  // on its way
  if (const auto& letztes = aufzeichnung_.letztesBeendetes()) {
    zeigeRueckblick(letztes);
    return;
  }
  lesen_ = leser_.starte(
      [datei = aufzeichnung_.speicher().datei()](const Auftraege::Lauf&) {
        // A store, and so a connection, of this thread's own.
        Gefunden g;
        kf::statistik::Speicher leser(datei);
        try {
          g.spiel = leser.letztesBeendetes();
        } catch (const kf::Fehler& e) {
          g.fehler = QString::fromUtf8(e.what());
        }
        g.hinweis = leser.nimmHinweis();
        return g;
      },
      [this](const Gefunden& g) {
        lesen_ = 0;
        if (g.hinweis)
          frage_.fehler(g.hinweis.text);  // a damaged file set aside on the way
        if (!g.fehler.isEmpty()) {
          frage_.fehler(g.fehler + QStringLiteral(" Der Rückblick kann nicht gezeigt werden."));
          return;
        }
        // Another window opened meanwhile has the keyboard: the Rückblick waits for the
        // next time it is asked for.
        if (QApplication::activeModalWidget() != nullptr)
          return;
        zeigeRueckblick(g.spiel);
      },
      {}, Auftraege::Bindung::frei);
}

void Auswertungsbefehle::zeigeRueckblick(const std::optional<kf::statistik::Eintrag>& spiel)
{
  if (!spiel) {
    frage_.information(QStringLiteral("Es gibt noch kein beendetes Spiel für einen Rückblick."));
    return;
  }
  {
    Tdlg_rueckblick dlg(*spiel, fenster_);
    frage_.modal(dlg);
  }
  gibSpeicherZurueck();
}
