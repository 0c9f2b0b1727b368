// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// sicherung.cpp: the recovery copy kept up to date.
#include "sicherung.h"

#include "dateien.h"
#include "fehler.h"

#include <QDateTime>
#include <QFile>

namespace {

// While the clock runs, the copy follows it this often (seconds).
constexpr int kUhrTakt = 30;
// How long the end of the program waits for a write under way.
constexpr int kWarteMs = 1000;

}  // namespace

Sicherung::Sicherung(Partie& partie, const QString& ordner, QObject* eltern)
    : QObject(eltern), partie_(partie), ordner_(ordner), ablage_(ordner)
{
  connect(&partie_, &Partie::geaendert, this, &Sicherung::aktualisiere);
  connect(&partie_, &Partie::dateiGeaendert, this, &Sicherung::aktualisiere);
  connect(&partie_, &Partie::uhrGetickt, this, [this] {
    if (++sekunden_ % kUhrTakt == 0)
      aktualisiere();
  });
}

Sicherung::~Sicherung()
{
  if (behalten_)
    return;
  behalten_ = true;  // nothing more is started
  auftraege_.warte(kWarteMs);
  ablage_.entferne();
}

void Sicherung::uebernimmVerwaiste()
{
  auftraege_.warte(kWarteMs);
  ablage_.uebernimmVerwaiste();
  datei_ = ablage_.datei();  // its place is this program's now
  zuletzt_.clear();
}

bool Sicherung::markiereVerwaiste(const kf::sicherung::Stand& stand, kf::sicherung::Schluss schluss)
{
  kf::sicherung::Stand ende = stand;
  ende.schluss = schluss;
  ende.schlussZeit = QDateTime::currentSecsSinceEpoch();
  try {
    ablage_.schreibeVerwaiste(kf::sicherung::alsText(ende));
    return true;
  } catch (const kf::Fehler&) {
    return false;  // recorded all the same: its identity keeps it from being counted twice
  }
}

void Sicherung::markiereEnde(kf::sicherung::Schluss schluss)
{
  if (behalten_)
    return;
  beendet_ = partie_.kennung();
  schluss_ = schluss;
  schlussZeit_ = QDateTime::currentSecsSinceEpoch();
  // Only a game that has a copy needs it marked; one that never had a copy gets none now.
  if (!datei_.isEmpty())
    schreibeJetzt();
}

QByteArray Sicherung::text() const
{
  // A board without a row holds nothing to lose: no copy. A day's or a numbered game has
  // one from the start, so that which game it is can be looked up.
  kf::sicherung::Stand stand = partie_.sicherungsstand();
  const bool leer = stand.spiel.zeile == 0 && stand.herkunft.woher == kf::Herkunft::Woher::zufall;
  if (leer)
    return {};
  if (!beendet_.isEmpty() && stand.kennung == beendet_) {
    stand.schluss = schluss_;
    stand.schlussZeit = schlussZeit_;
  }
  return kf::sicherung::alsText(stand);
}

void Sicherung::aktualisiere()
{
  if (behalten_)
    return;
  QByteArray neu = text();
  // The board and the file name report one row twice: what was written is not written again.
  if (!wartet_ && neu == zuletzt_)
    return;
  wartet_ = std::move(neu);
  if (schreiben_ == 0)
    schreibeNaechste();
}

void Sicherung::schreibeNaechste()
{
  if (!wartet_)
    return;
  const QByteArray bytes = std::move(*wartet_);
  wartet_.reset();
  if (bytes.isEmpty() && datei_.isEmpty())
    return;  // no copy yet, and none needed
  if (datei_.isEmpty()) {
    datei_ = ablage_.datei();
    if (datei_.isEmpty()) {
      melde(ablage_.grund());
      return;
    }
  }
  zuletzt_ = bytes;
  schreiben_ = auftraege_.starte(
      [ziel = datei_, bytes](const Auftraege::Lauf&) -> QString {
        try {
          if (bytes.isEmpty())
            QFile::remove(ziel);
          else
            kf::datei::schreibeGanz(ziel, bytes);
          return {};
        } catch (const kf::Fehler& e) {
          return QString::fromUtf8(e.what());
        }
      },
      [this](const QString& fehler) {
        schreiben_ = 0;
        if (!fehler.isEmpty())
          melde(fehler);
        if (!behalten_)
          schreibeNaechste();
      },
      {}, Auftraege::Bindung::frei);
}

void Sicherung::schreibeJetzt()
{
  auftraege_.warte(kWarteMs);
  wartet_.reset();
  const QByteArray bytes = text();
  zuletzt_ = bytes;
  if (bytes.isEmpty()) {
    ablage_.entferne();
    return;
  }
  if (datei_.isEmpty())
    datei_ = ablage_.datei();
  if (datei_.isEmpty()) {
    melde(ablage_.grund());
    return;
  }
  try {
    kf::datei::schreibeGanz(datei_, bytes);
  } catch (const kf::Fehler& e) {
    melde(QString::fromUtf8(e.what()));
  }
}

void Sicherung::behalte()
{
  if (behalten_)
    return;
  schreibeJetzt();
  behalten_ = true;
}

void Sicherung::melde(const QString& fehler)
{
  if (gemeldet_)
    return;
  gemeldet_ = true;
  Q_EMIT fehlgeschlagen(QStringLiteral("Die Sicherung des Spiels kann nicht geschrieben werden. %1 Das Spiel geht "
                                       "weiter; endet das Programm jetzt unerwartet, ist es aber nicht gesichert.")
                            .arg(fehler));
}
