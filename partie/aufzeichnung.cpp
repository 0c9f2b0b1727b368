// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// aufzeichnung.cpp: every game into the statistics.
#include "aufzeichnung.h"

#include "gespielt.h"

#include <QDir>

using kf::statistik::Ergebnis;

Aufzeichnung::Aufzeichnung(Partie& partie, Rueckfrage& frage, const QString& datei, QObject* eltern)
    : QObject(eltern), partie_(partie), frage_(frage), speicher_(datei)
{
  connect(&partie_, &Partie::spielBeendet, this, [this](kf::Ausgang ausgang, int) {
    zeichneAuf(ausgang == kf::Ausgang::gewonnen ? Ergebnis::gewonnen : Ergebnis::verloren);
  });
  connect(&partie_, &Partie::spielAufgegeben, this, [this] {
    // A game saved as it stands lives on in its file: it is recorded when it is finished
    // or given up after being opened again, not now.
    const kf::Spiel& spiel = partie_.spiel();
    if (!spiel.dateiname.empty() && !spiel.offen)
      return;
    zeichneAuf(Ergebnis::aufgegeben);
  });
}

Aufzeichnung::~Aufzeichnung()
{
  // A last try for games that waited; nobody is told any more.
  speicher_.schreibeAusstehende();
}

kf::statistik::Eintrag Aufzeichnung::eintrag(Ergebnis ergebnis) const
{
  const kf::Spiel& spiel = partie_.spiel();
  const kf::Optionen o = spiel.optionen();
  kf::statistik::Eintrag e;
  e.ende = QDateTime::currentDateTime();
  e.art = {o.stellen(), o.langesBrett() ? 15 : 12, o.doppelt};
  e.ergebnis = ergebnis;
  e.sekunden = partie_.spielzeit();
  e.hilfen = partie_.verlauf().hilfen;
  e.tipps = partie_.verlauf().tipps;
  e.geheim = spiel.gesucht;
  e.zeilen = kf::gespielteZeilen(spiel);
  e.ausDatei = partie_.verlauf().ausDatei;
  return e;
}

void Aufzeichnung::zeichneAuf(Ergebnis ergebnis)
{
  const kf::statistik::Eintrag e = eintrag(ergebnis);
  if (ergebnis != Ergebnis::aufgegeben)
    letztes_ = e;
  melde(speicher_.zeichneAuf(e));
  Q_EMIT aufgezeichnet();
}

void Aufzeichnung::melde(const kf::statistik::Stoerung& stoerung)
{
  if (!stoerung || gemeldet_)
    return;
  gemeldet_ = true;
  QString text = stoerung.text;
  if (stoerung.art == kf::statistik::Stoerung::Art::beschaedigt && !speicher_.beiseitegelegt().isEmpty()) {
    text += QStringLiteral(" Sie wurde als „%1“ beiseitegelegt; die Statistik beginnt neu.")
                .arg(QDir::toNativeSeparators(speicher_.beiseitegelegt()));
    if (speicher_.ausstehend() == 0) {
      frage_.fehler(text);
      return;
    }
  }
  frage_.fehler(text + QStringLiteral(" Das Spiel geht weiter; es wird aufgezeichnet, sobald die Statistik "
                                      "wieder geschrieben werden kann."));
}
