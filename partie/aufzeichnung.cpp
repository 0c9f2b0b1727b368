// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// aufzeichnung.cpp: every game into the statistics.
#include "aufzeichnung.h"

#include "gespielt.h"
#include "sicherung.h"

#include <QDir>
#include <QStringList>
#include <QTimer>

#include <algorithm>

using kf::statistik::Ergebnis;

Aufzeichnung::Aufzeichnung(Partie& partie, Rueckfrage& frage, const QString& datei, const QString& ersatzliste,
                           QObject* eltern)
    : QObject(eltern), partie_(partie), frage_(frage), speicher_(datei, ersatzliste)
{
  connect(&partie_, &Partie::spielBeendet, this, [this](kf::Ausgang ausgang, int) {
    zeichneAuf(ausgang == kf::Ausgang::gewonnen ? Ergebnis::gewonnen : Ergebnis::verloren);
  });
  connect(&partie_, &Partie::spielAufgegeben, this, [this] {
    // A game saved as it stands lives on in its file: it is recorded when it is finished
    // or given up after being opened again, not now.
    if (wirdAufgezeichnet(partie_.sicherungsstand()))
      zeichneAuf(Ergebnis::aufgegeben);
  });
  // A day's game whose day was decided before is practice from its start.
  connect(&partie_, &Partie::herkunftGeaendert, this, [this](const kf::Herkunft& art) {
    if (art.woher == kf::Herkunft::Woher::tag && !art.uebung && tagGespielt(art.tag))
      partie_.markiereUebung();
    // A game by its number whose game was recorded before: its end showed the secret.
    if (art.woher == kf::Herkunft::Woher::nummer && !art.uebung && nummerGespielt())
      partie_.markiereUebung();
  });
  // Games that waited when the last run ended go in, on a thread of their own: however
  // many they are, the window never waits for them.
  aufnahme_.setzeNebenbei(true);
  if (speicher_.listeDa())
    nimmWartendeAuf();
}

void Aufzeichnung::nimmWartendeAuf()
{
  struct Aufgenommen {
    kf::statistik::Stoerung hinweis;
    kf::statistik::Stoerung stoerung;
  };
  aufnahme_.starte(
      [datei = speicher_.datei(), ersatz = speicher_.ersatzliste()](const Auftraege::Lauf& lauf) {
        Aufgenommen a;
        kf::statistik::Speicher speicher(datei, ersatz);
        speicher.setzeStopp(lauf.stopp);
        try {
          speicher.schreibeAusstehende();
        } catch (const kf::statistik::Stoerung& s) {
          a.stoerung = s;  // they wait on; the player hears of them when the program closes
        }
        a.hinweis = speicher.nimmHinweis();
        return a;
      },
      [this](const Aufgenommen& a) {
        melde(a.hinweis);  // a damaged file set aside on the way
        // A newer program's store never takes them from this one: the player hears why.
        if (a.stoerung.grund == kf::statistik::Stoerung::Grund::neuer)
          melde(a.stoerung);
      },
      {}, Auftraege::Bindung::frei);
}

Aufzeichnung::~Aufzeichnung() = default;

bool Aufzeichnung::tagGespielt(const kf::Datum& datum)
{
  const QDate tag(static_cast<int>(datum.year()), static_cast<int>(static_cast<unsigned>(datum.month())),
                  static_cast<int>(static_cast<unsigned>(datum.day())));
  const kf::Optionen o = partie_.optionen();
  const kf::Optionen art = o.ohneUhr();
  // This run's last game counts too, should the store not have taken it.
  if (letztes_ && letztes_->tag == tag && letztes_->optionen.ziffern == art.ziffern && letztes_->optionen.doppelt == art.doppelt)
    return true;
  bool gespielt = false;
  try {
    gespielt = speicher_.tagGespielt(tag, art);
  } catch (const kf::statistik::Stoerung&) {
    // the store decides again when the game is recorded
  }
  speicher_.gibFrei();
  melde(speicher_.nimmHinweis());  // a damaged file set aside on the way
  return gespielt;
}

bool Aufzeichnung::nummerGespielt()
{
  const kf::Optionen art = partie_.optionen().ohneUhr();
  const kf::Ziffern& geheim = partie_.spiel().gesucht;
  const auto stellen = static_cast<std::ptrdiff_t>(art.stellen());
  if (letztes_ && letztes_->optionen == art && std::equal(geheim.begin(), geheim.begin() + stellen, letztes_->geheim.begin()))
    return true;
  bool gesehen = false;
  try {
    gesehen = speicher_.geheimGesehen(art, geheim);
  } catch (const kf::statistik::Stoerung&) {
    // counted as a fresh game: the store could not say
  }
  speicher_.gibFrei();
  melde(speicher_.nimmHinweis());
  return gesehen;
}

void Aufzeichnung::schreibeAusstehende()
{
  if (speicher_.ausstehend() == 0)
    return;
  kf::statistik::Stoerung stoerung;
  try {
    speicher_.schreibeAusstehende();
  } catch (const kf::statistik::Stoerung& s) {
    stoerung = s;  // they wait on; the player hears of them when the program closes
  }
  speicher_.gibFrei();
  melde(speicher_.nimmHinweis());  // a damaged file set aside on the way
  // A newer program's store never takes them from this one: the player hears why.
  if (stoerung.grund == kf::statistik::Stoerung::Grund::neuer)
    melde(stoerung);
}

QString Aufzeichnung::ausstehendText()
{
  // Games the intake of this start still takes in go on waiting: they are safe on disk.
  aufnahme_.brichAlleAb();
  aufnahme_.warte(3000);
  schreibeAusstehende();
  const std::size_t verloren = speicher_.nurImSpeicher();
  const std::size_t n = speicher_.ausstehend() - verloren;
  QStringList text;
  if (n > 0)
    text << (n == 1 ? QStringLiteral("Ein Spiel wartet noch darauf, in die Statistik geschrieben zu werden. Es bleibt "
                                     "aufbewahrt, bis die Statistik es aufnehmen kann.")
                    : QStringLiteral("%1 Spiele warten noch darauf, in die Statistik geschrieben zu werden. Sie bleiben "
                                     "aufbewahrt, bis die Statistik sie aufnehmen kann.")
                          .arg(n));
  // Nothing could take them, not even a list in the settings folder: said as it is.
  if (verloren > 0)
    text << (verloren == 1 ? QStringLiteral("Ein Spiel kann nirgends aufbewahrt werden und fehlt deshalb in der Statistik.")
                           : QStringLiteral("%1 Spiele können nirgends aufbewahrt werden und fehlen deshalb in der Statistik.")
                                 .arg(verloren))
             + (speicher_.nurImSpeicherGrund().isEmpty() ? QString() : QStringLiteral(" Grund: ") + speicher_.nurImSpeicherGrund());
  return text.join(QStringLiteral("\n\n"));
}

bool Aufzeichnung::wirdAufgezeichnet(const kf::sicherung::Stand& stand)
{
  if (stand.spiel.zeile == 0)
    return false;  // a game without rows is no game
  const bool tagesversuch = stand.herkunft.woher == kf::Herkunft::Woher::tag && !stand.herkunft.uebung;
  return stand.spiel.dateiname.empty() || stand.spiel.offen || tagesversuch;
}

kf::statistik::Eintrag Aufzeichnung::eintragVon(const kf::sicherung::Stand& stand, Ergebnis ergebnis, const QDateTime& ende)
{
  const kf::Optionen o = stand.spiel.optionen();
  kf::statistik::Eintrag e;
  e.ende = kf::statistik::aufzeichnungszeit(ende);
  e.kennung = stand.kennung;
  e.optionen = o.ohneUhr();
  e.ergebnis = ergebnis;
  e.sekunden = stand.spielzeit;
  e.hilfen = stand.hilfen;
  e.tipps = stand.tipps;
  e.geheim = stand.spiel.gesucht;
  e.zeilen = kf::gespielteZeilen(stand.spiel);
  e.ausDatei = stand.ausDatei;
  if (stand.herkunft.woher == kf::Herkunft::Woher::tag) {
    const kf::Datum& t = stand.herkunft.tag;
    e.tag = QDate(static_cast<int>(t.year()), static_cast<int>(static_cast<unsigned>(t.month())),
                  static_cast<int>(static_cast<unsigned>(t.day())));
  }
  e.nachNummer = stand.herkunft.woher == kf::Herkunft::Woher::nummer;
  e.uebung = stand.herkunft.uebung && (e.tag || e.nachNummer);
  return e;
}

kf::statistik::Eintrag Aufzeichnung::eintrag(Ergebnis ergebnis) const
{
  return eintragVon(partie_.sicherungsstand(), ergebnis);
}

void Aufzeichnung::zeichneAufgegebenAuf(const kf::sicherung::Stand& stand)
{
  if (wirdAufgezeichnet(stand))
    zeichneAuf(eintragVon(stand, Ergebnis::aufgegeben));
}

void Aufzeichnung::zeichneNachAuf(const kf::sicherung::Stand& stand)
{
  using kf::sicherung::Schluss;
  const Schluss wie = stand.ausgang();
  if (wie == Schluss::offen || (wie == Schluss::aufgegeben && !wirdAufgezeichnet(stand)))
    return;
  const Ergebnis ergebnis = wie == Schluss::gewonnen ? Ergebnis::gewonnen
                            : wie == Schluss::verloren ? Ergebnis::verloren
                                                       : Ergebnis::aufgegeben;
  const QDateTime ende = stand.schlussZeit != 0 ? QDateTime::fromSecsSinceEpoch(stand.schlussZeit) : QDateTime::currentDateTime();
  zeichneAuf(eintragVon(stand, ergebnis, ende));
}

void Aufzeichnung::zeichneAuf(Ergebnis ergebnis)
{
  using kf::sicherung::Schluss;
  // The copy first: a stop between here and its going never brings the game back.
  if (sicherung_ != nullptr)
    sicherung_->markiereEnde(ergebnis == Ergebnis::gewonnen  ? Schluss::gewonnen
                             : ergebnis == Ergebnis::verloren ? Schluss::verloren
                                                              : Schluss::aufgegeben);
  const kf::statistik::Eintrag e = eintrag(ergebnis);
  if (ergebnis != Ergebnis::aufgegeben)
    letztes_ = e;
  zeichneAuf(e);
}

void Aufzeichnung::zeichneAuf(const kf::statistik::Eintrag& e)
{
  try {
    speicher_.merkeVor(e);
  } catch (const kf::statistik::Stoerung& stoerung) {
    melde(stoerung);
  }
  speicher_.gibFrei();
  melde(speicher_.nimmHinweis());
  Q_EMIT aufgezeichnet();
}

void Aufzeichnung::melde(const kf::statistik::Stoerung& stoerung)
{
  using Grund = kf::statistik::Stoerung::Grund;
  if (!stoerung || gemeldet_)
    return;
  gemeldet_ = true;
  // A file set aside on the way: the game went into a new one.
  if ((stoerung.grund == Grund::beschaedigt || stoerung.grund == Grund::fremd || stoerung.grund == Grund::verweigert)
      && !speicher_.beiseitegelegt().isEmpty()
      && speicher_.ausstehend() == 0) {
    frage_.fehler(stoerung.text);
    return;
  }
  // A newer program's statistics are never written by this one, and a waiting list that was
  // set aside keeps its games where it now lies: nothing to promise.
  if (stoerung.grund == Grund::neuer || stoerung.grund == Grund::warteliste) {
    frage_.fehler(stoerung.text);
    return;
  }
  frage_.fehler(stoerung.text + QStringLiteral(" Das Spiel geht weiter; es wird aufgezeichnet, sobald die Statistik "
                                               "wieder geschrieben werden kann."));
}
