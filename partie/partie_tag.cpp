// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// partie_tag.cpp: the game of the day and games by number – started through New's path,
// with the secret the day or the number gives.
#include "partie.h"

QString Partie::spielnummer() const
{
  const auto nummer = kf::spielnummer(spiel_.ziffern, spiel_.doppelt, spiel_.spiele, spiel_.gesucht);
  return nummer ? QString::fromStdString(*nummer) : QString();
}

bool Partie::beginneBesonderes(const kf::Herkunft& art, const kf::Ziffern& gesucht, const kf::Optionen& optionen,
                               bool zuerstFragen)
{
  // An untouched board holds nothing to keep: no question for it.
  if (zuerstFragen && spiel_.zeile > 0 && !frageUndSpeichere(Anlass::neu))
    return false;
  gibAuf();
  if (optionen != this->optionen()) {
    spiel_.setzeOptionen(optionen);
    Q_EMIT optionenGeaendert(optionen);
  }
  neustart();
  // The new game is drawn as every new game is, then given its secret: all else as New.
  spiel_.gesucht = gesucht;
  setzeHerkunft(art);
  melde();
  return true;
}

bool Partie::spielDesTages(const kf::Datum& tag, bool zuerstFragen)
{
  // The player's own setup; the rows do not change the secret.
  const kf::Optionen o = optionen();
  return beginneBesonderes({kf::Herkunft::Woher::tag, tag, false}, kf::tagesgeheimzahl(tag, o.ziffern, o.doppelt), o,
                           zuerstFragen);
}

bool Partie::spielNachNummer(const kf::Nummernspiel& nummer, bool zuerstFragen)
{
  kf::Optionen o = optionen();
  o.ziffern = nummer.ziffern;
  o.doppelt = nummer.doppelt;
  o.spiele = nummer.spiele;
  return beginneBesonderes({kf::Herkunft::Woher::nummer, {}, false},
                           kf::geheimzahlAusIndex(nummer.index, nummer.ziffern, nummer.doppelt), o, zuerstFragen);
}

void Partie::markiereUebung()
{
  if (herkunft_.woher == kf::Herkunft::Woher::zufall || herkunft_.uebung)
    return;
  kf::Herkunft art = herkunft_;
  art.uebung = true;
  setzeHerkunft(art);
}
