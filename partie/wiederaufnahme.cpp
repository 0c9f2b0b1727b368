// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// wiederaufnahme.cpp: the interrupted game offered back.
#include "wiederaufnahme.h"

#include "aufzeichnung.h"
#include "frage.h"
#include "partie.h"
#include "sicherung.h"

#include <QFileInfo>

namespace {

QString frageText(const kf::sicherung::Stand& stand)
{
  const QString datei = QString::fromStdString(stand.spiel.dateiname);
  const QString name = QFileInfo(datei).fileName();
  const QString zustand = datei.isEmpty()    ? QStringLiteral("nicht gespeichert")
                          : stand.spiel.offen ? QStringLiteral("zu „%1“ gehörig, mit Änderungen, die nicht gespeichert sind").arg(name)
                                              : QStringLiteral("gespeichert als „%1“").arg(name);
  const QString zeilen = stand.spiel.zeile == 1 ? QStringLiteral("Eine Zeile gespielt")
                                                : QStringLiteral("%1 Zeilen gespielt").arg(stand.spiel.zeile);
  const QString nein = Aufzeichnung::wirdAufgezeichnet(stand)
                           ? QStringLiteral("Nein: Es wird als aufgegeben in die Statistik aufgenommen.")
                           : QStringLiteral("Nein: Die Sicherung wird verworfen; das Spiel bleibt in „%1“.").arg(name);
  return QStringLiteral("Knobelfux wurde beim letzten Mal nicht regulär beendet. Soll das unterbrochene Spiel "
                        "fortgesetzt werden?\n\n%1, %2.\n\nJa: Das Spiel geht weiter.\n%3\nAbbrechen: Es bleibt "
                        "aufbewahrt, und Knobelfux fragt beim nächsten Start wieder.")
      .arg(zeilen, zustand, nein);
}

}  // namespace

Wiederaufnahme bieteWiederAn(Partie& partie, Sicherung& sicherung, Aufzeichnung& aufzeichnung, Rueckfrage& frage,
                             const std::function<bool()>& endet)
{
  using kf::sicherung::Schluss;
  const auto fund = sicherung.findeVerwaiste();
  if (!fund)
    return Wiederaufnahme::keine;
  if (!fund->stand) {
    frage.fehler(fund->grund
                 + (fund->beiseite.isEmpty()
                        ? QString()
                        : QStringLiteral(" Sie wurde als „%1“ beiseitegelegt.").arg(QFileInfo(fund->beiseite).fileName())));
    return Wiederaufnahme::beschaedigt;
  }
  const kf::sicherung::Stand& stand = *fund->stand;
  if (stand.spiel.zeile == 0) {
    sicherung.entferneVerwaiste();  // nothing to go on with
    return Wiederaufnahme::keine;
  }
  // A game that had ended goes where it belongs, once, without a question.
  if (stand.beendet()) {
    aufzeichnung.zeichneNachAuf(stand);
    sicherung.entferneVerwaiste();
    return Wiederaufnahme::aufgezeichnet;
  }
  const Antwort antwort = frage.jaNeinAbbrechen(frageText(stand));
  if (endet()) {
    sicherung.lasseVerwaiste();  // the program ends meanwhile: nothing is decided
    return Wiederaufnahme::spaeter;
  }
  switch (antwort) {
  case Antwort::ja:
    sicherung.uebernimmVerwaiste();
    partie.stelleWiederHer(stand);
    return Wiederaufnahme::fortgesetzt;
  case Antwort::nein:
    // Marked as over before it is recorded: a stop in between never offers it again.
    sicherung.markiereVerwaiste(stand, Schluss::aufgegeben);
    aufzeichnung.zeichneAufgegebenAuf(stand);
    sicherung.entferneVerwaiste();
    return Wiederaufnahme::aufgezeichnet;
  case Antwort::abbrechen:
    break;
  }
  sicherung.lasseVerwaiste();
  return Wiederaufnahme::spaeter;
}
