// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// partie.cpp: the game's policy – what each command does to the game on the board.
#include "partie.h"

#include "fehler.h"
#include "gespielt.h"
#include "spieldatei.h"

#include <QFileInfo>
#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <span>

namespace {

// Carries out the player's commands on the one game in spiel_ and reports the results by signals.
// A command that leaves a game first settles the question of saving, then lets gibAuf() report the
// game while it is still on the board, and only then replaces it. After a replacement,
// neueGeneration() drops background work for the old rows, beginneMitschrift() starts fresh notes
// and melde() clears the cached hints before the windows redraw. The hints are worked out from the
// played rows on demand, while the Tipp is searched for in the background and comes back through
// beendeSuche().
const QString kSpeichernFrage = QStringLiteral("Soll das bestehende Spiel zuerst gespeichert werden");
const QString kSchliessenFrage = QStringLiteral("Soll das angefangene Spiel gespeichert werden?");

QString zuQ(const std::string& text)
{
  return QString::fromStdString(text);
}

// Rows are named by their index from zero, so the first row on the board is „Spiel 0“.
QString zeilenName(std::size_t r)
{
  return QStringLiteral("„Spiel %1“").arg(r);
}

// In the board's order: gut, then richtig.
QString bewertungText(const kf::Bewertung& b)
{
  return QStringLiteral("%1 gut und %2 richtig").arg(b.gut).arg(b.richtig);
}

// Compares each pair among the first `stellen` places; whatever the array holds beyond them does
// not count. With three places, 1 2 1 is found at i = 0, j = 2.
bool wiederholtZiffer(const kf::Ziffern& code, int stellen)
{
  for (int i = 0; i < stellen; ++i)
    for (int j = i + 1; j < stellen; ++j)
      if (code[static_cast<std::size_t>(i)] == code[static_cast<std::size_t>(j)])
        return true;
  return false;
}

// German digit grouping whatever the system's locale: 5040 becomes "5.040".
QString anzahl(std::size_t n)
{
  return QLocale(QLocale::German).toString(static_cast<qulonglong>(n));
}

}  // namespace

Partie::Partie(Rueckfrage& frage, QObject* eltern) : QObject(eltern), frage_(frage) {}

Partie::~Partie() = default;

void Partie::uebernimmEinstellungen(const kf::Optionen& optionen, bool hilfen)
{
  spiel_.setzeOptionen(optionen);
  hilfen_ = hilfen;
  // Set outright here, not added to what was noted before as in setzeHilfen(): at start-up no game
  // has a past to keep.
  mitschrift_.hilfen = hilfen;
  Q_EMIT optionenGeaendert(optionen);
  melde();
}

void Partie::start()
{
  spiel_.start();
  beginneMitschrift(0);
  melde();
}

// The new game must already be in spiel_, because the seconds a file brought are read from it. A
// file with 3 rows and 90 seconds counts on from 90 at once; with no rows the stopwatch stays
// invalid until rate() starts it.
void Partie::beginneMitschrift(int ausDatei)
{
  kennung_ = QUuid::createUuid().toString(QUuid::Id128);
  mitschrift_ = {hilfen_, 0, ausDatei, {}};
  pausiert_ = laeuftNachPause_ = false;
  mitgebracht_ = ausDatei > 0 ? spiel_.sekunden : 0;
  if (ausDatei > 0)
    gespielt_.start();
  else
    gespielt_.invalidate();
}

// The shown clock wins; otherwise whole seconds only are added: 90 brought along and 12.7 s
// measured give 102.
std::uint32_t Partie::spielzeit() const
{
  if (spiel_.zeit)
    return spiel_.sekunden;
  return mitgebracht_ + (gespielt_.isValid() ? static_cast<std::uint32_t>(gespielt_.elapsed() / 1000) : 0);
}

kf::sicherung::Stand Partie::sicherungsstand() const
{
  kf::sicherung::Stand stand;
  stand.spiel = spiel_;
  stand.hilfen = mitschrift_.hilfen;
  stand.tipps = mitschrift_.tipps;
  stand.ausDatei = mitschrift_.ausDatei;
  stand.spielzeit = spielzeit();
  stand.herkunft = herkunft_;
  stand.kennung = kennung_;
  return stand;
}

// Puts the copy on the board without gibAuf(), so the game it replaces is not reported as given up
// here.
void Partie::stelleWiederHer(const kf::sicherung::Stand& stand)
{
  // Kept before spiel_ is overwritten, since the options are part of the game and the comparison
  // below needs the old ones.
  const kf::Optionen vorher = optionen();
  spiel_ = stand.spiel;
  neueGeneration();
  // The clock runs again where it stopped, if it is shown; otherwise the time played so
  // far is brought along and counted on.
  spiel_.uhrLaeuft = spiel_.zeit && spiel_.zeile > 0;
  spiel_.uhrAnzeige = spiel_.sekunden == 0 ? std::string(kf::kUhrNull) : kf::IntToTime(spiel_.sekunden);
  // Hints that are on now count for the restored game too, even if it was played without them so
  // far.
  mitschrift_ = {hilfen_ || stand.hilfen, stand.tipps, stand.ausDatei, {}};  // which rows came from a Tipp is not kept
  kennung_ = stand.kennung.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : stand.kennung;
  // With the clock shown, spielzeit() reads the game's own seconds, so nothing needs to be brought
  // along.
  mitgebracht_ = spiel_.zeit ? 0 : stand.spielzeit;
  pausiert_ = laeuftNachPause_ = false;
  if (spiel_.zeile > 0)
    gespielt_.start();
  else
    gespielt_.invalidate();
  if (optionen() != vorher)
    Q_EMIT optionenGeaendert(optionen());
  setzeHerkunft(stand.herkunft);
  melde();
  meldeDatei();
}

void Partie::setzeHerkunft(const kf::Herkunft& art)
{
  if (art == herkunft_)
    return;
  herkunft_ = art;
  Q_EMIT herkunftGeaendert(herkunft_);
}

// Must run before spiel_ is replaced or its options change, because listeners read the game from
// the board. A game without a row is left silently.
void Partie::gibAuf()
{
  if (spiel_.zeile > 0)
    Q_EMIT spielAufgegeben();
}

void Partie::neueGeneration()
{
  auftraege_.spielGeaendert();
  if (tipp_ != 0) {
    // Cleared before the signal, so that a listener asking suchtTipp() already hears false.
    tipp_ = 0;
    Q_EMIT tippBeendet();
  }
}

void Partie::melde()
{
  // Both go before the signal, or a window redrawing in response would read numbers of the earlier
  // state. Any change to spiel_ that affects the rows or options has to end here, as hinweise()
  // has no other way to notice it.
  hinweise_.reset();
  vorschlag_.reset();
  Q_EMIT geaendert();
}

void Partie::meldeDatei()
{
  Q_EMIT dateiGeaendert(zuQ(spiel_.dateiname), spiel_.offen);
}

kf::Ausgang Partie::rate(const kf::Ziffern& versuch)
{
  pausiere(false);  // a guess is played on the board the player sees
  const int stellen = spiel_.optionen().stellen();
  // Must come before the guess is played: spiel_.zeile is still the index of the row about to be
  // filled, and melde() below forgets the suggestion. Only the places in play are compared.
  if (vorschlag_ && std::equal(versuch.begin(), versuch.begin() + stellen, vorschlag_->begin()))
    mitschrift_.tippZeilen.push_back(static_cast<int>(spiel_.zeile));
  const kf::Zug zug = spiel_.rate(versuch);
  // A Tipp still being searched for was based on the rows without this guess.
  neueGeneration();
  if (!gespielt_.isValid())
    gespielt_.start();
  melde();
  meldeDatei();
  if (spiel_.zeile <= static_cast<std::uint32_t>(kf::kZeilen))
    Q_EMIT zeileGespielt(static_cast<int>(spiel_.zeile) - 1, kf::Rateversuch{versuch, {zug.gut, zug.richtig}});
  if (zug.ausgang == kf::Ausgang::weiter)
    return zug.ausgang;

  // The clock has stopped already; the message shows the final time beside it.
  Q_EMIT spielBeendet(zug.ausgang, static_cast<int>(spiel_.zeile));
  // Shown before neustart(), so the finished game stays on the board while the player reads the
  // message.
  frage_.information(zuQ(zug.meldung));
  neustart();
  return zug.ausgang;
}

void Partie::tick()
{
  // Reports the clock alone rather than calling melde(), which would throw away the cached hints
  // and the Tipp's suggestion every second.
  Q_EMIT uhrGetickt(zuQ(spiel_.tick()));
}

void Partie::pausiere(bool an)
{
  // A second pause in a row would otherwise store the already stopped clock in uhrVorDerPause_,
  // and going on would not start it again.
  if (an == pausiert_)
    return;
  pausiert_ = an;
  if (an) {
    uhrVorDerPause_ = spiel_.uhrLaeuft;
    spiel_.uhrLaeuft = false;
    // The time played with the clock hidden stops too.
    if (!spiel_.zeit && gespielt_.isValid()) {
      // Banks the time in whole seconds: 12.7 s add 12. The stopwatch is then invalid, so
      // spielzeit() stands still until the pause ends.
      mitgebracht_ += static_cast<std::uint32_t>(gespielt_.elapsed() / 1000);
      gespielt_.invalidate();
      laeuftNachPause_ = true;
    }
  } else {
    spiel_.uhrLaeuft = uhrVorDerPause_;
    // A pause before the first row found no stopwatch running, so none is started; rate() does
    // that.
    if (laeuftNachPause_)
      gespielt_.start();
    laeuftNachPause_ = false;
  }
  melde();
}

bool Partie::aufgeben()
{
  if (spiel_.zeile == 0)
    return false;
  if (!frage_.jaNein(QStringLiteral("Wollen Sie das Spiel aufgeben?\nDie Ziffern werden gezeigt, und das Spiel "
                                    "zählt in der Statistik als aufgegeben.")))
    return false;
  // Ending the pause restores the clock's earlier state, so it has to come before the clock is
  // stopped for good.
  pausiere(false);
  spiel_.uhrLaeuft = false;
  // Reported before the digits are shown and before neustart() replaces the rows and the secret.
  gibAuf();
  QString text = QStringLiteral("Sie haben aufgegeben.\nDie Ziffern waren");
  for (int i = 0; i < spiel_.optionen().stellen(); ++i)
    text += QLatin1Char(' ') + QString::number(spiel_.gesucht[static_cast<std::size_t>(i)]);
  frage_.information(text);
  neustart();
  return true;
}

// Does not report the old game as given up: commands that leave a game call gibAuf() first, and in
// rate() the game has already reported its end.
void Partie::neustart()
{
  setzeHerkunft({});
  spiel_.neustart();
  neueGeneration();
  beginneMitschrift(0);
  melde();
  meldeDatei();
}

// ---------------------------------------------------------------------------------------
// Files

bool Partie::SpielToFile(const QString& dateiname)
{
  // Returns false after showing the error, so callers need only decide whether to go on.
  try {
    kf::datei::schreibeSpiel(dateiname, spiel_);
    return true;
  } catch (const kf::Fehler& e) {
    frage_.fehler(QString::fromUtf8(e.what()) + QStringLiteral(" Spiel kann nicht gespeichert werden."));
    return false;
  }
}

bool Partie::FileToSpiel(const QString& dateiname)
{
  try {
    // Read into a separate game: if reading throws, spiel_ is untouched and the game on the board
    // was not given up.
    kf::Spiel gelesen = kf::datei::leseSpiel(dateiname, spiel_);
    gibAuf();  // the game on the board is left only for a file that can be played
    spiel_ = std::move(gelesen);
    setzeHerkunft({});  // a saved game keeps no day or number: it goes on as a game of its own
    neueGeneration();
    return true;
  } catch (const kf::datei::KeineSpieldatei& e) {
    frage_.fehler(QString::fromUtf8(e.what()));
  } catch (const kf::Fehler& e) {
    frage_.fehler(QString::fromUtf8(e.what()) + QStringLiteral(" Spiel kann nicht eingelesen werden."));
  }
  return false;
}

// Can return abgebrochen only by way of the save dialog; a known file is either written or fails.
Partie::Gespeichert Partie::speichereNachRegel()
{
  // To the known file without a dialog, otherwise Save as.
  if (spiel_.dateiname.empty())
    return speichereUnterNeuemNamen();
  return SpielToFile(zuQ(spiel_.dateiname)) ? Gespeichert::ja : Gespeichert::fehlgeschlagen;
}

Partie::Gespeichert Partie::speichereUnterNeuemNamen()
{
  QString name = frage_.speichernDatei(zuQ(spiel_.dateiname));
  if (name.isEmpty())
    return Gespeichert::abgebrochen;

  // Only the file's own name counts: a folder called "alt.kfd.d" says nothing about it.
  if (!QFileInfo(name).fileName().contains(QLatin1String(".kfd"))) {
    // "alt" becomes "alt.kfd", while "alt.kfd.bak" already contains the ending and is left as
    // chosen.
    name += QLatin1String(".kfd");
    // The dialog asked about the name it showed; ask again before replacing another file.
    if (QFileInfo::exists(name)
        && !frage_.jaNein(QStringLiteral("Die Datei „%1“ ist schon vorhanden. Soll sie ersetzt werden?")
                              .arg(QFileInfo(name).fileName())))
      return Gespeichert::abgebrochen;
  }
  // Set before writing and kept if that fails, so the next save tries this name without a dialog.
  spiel_.dateiname = name.toStdString();
  const bool geschrieben = SpielToFile(name);
  if (geschrieben)
    spiel_.offen = false;  // a failed write leaves it unsaved: New and closing ask again
  meldeDatei();
  return geschrieben ? Gespeichert::ja : Gespeichert::fehlgeschlagen;
}

// True means the command may go on: nothing to save, the player said No, or the file was written.
bool Partie::frageUndSpeichere(Anlass anlass)
{
  // Open asks whatever the game's state; the others only while it is unsaved.
  if (anlass != Anlass::oeffnen && !spiel_.offen)
    return true;
  switch (frage_.jaNeinAbbrechen(anlass == Anlass::schliessen ? kSchliessenFrage : kSpeichernFrage)) {
  case Antwort::nein:
    return true;
  case Antwort::abbrechen:
    return false;
  case Antwort::ja:
    break;
  }
  // The player asked to keep the game: unless it was really written, the command stops
  // and the game stays on the board, still unsaved.
  return speichereNachRegel() == Gespeichert::ja;
}

void Partie::neu()
{
  if (!frageUndSpeichere(Anlass::neu))
    return;
  gibAuf();
  neustart();
}

void Partie::speichern()
{
  speichereNachRegel();
}

void Partie::speichernUnter()
{
  speichereUnterNeuemNamen();
}

void Partie::waehleUndOeffne()
{
  const QString name = frage_.oeffnenDatei(zuQ(spiel_.dateiname));
  // The file is chosen first, so cancelling the open dialog never leads to the question about
  // saving.
  if (name.isEmpty() || !frageUndSpeichere(Anlass::oeffnen))
    return;
  // A refused file leaves the game on the board, its file name, offen and the clock.
  uebernimmDatei(name);
}

bool Partie::oeffneDatei(const QString& dateiname, bool zuerstFragen)
{
  if (zuerstFragen && !frageUndSpeichere(Anlass::oeffnen))
    return false;
  return uebernimmDatei(dateiname);
}

bool Partie::uebernimmDatei(const QString& name)
{
  const kf::Optionen vorher = optionen();
  if (!FileToSpiel(name))
    return false;
  // The game takes the name it was opened under, so a later save goes back to that file.
  spiel_.dateiname = name.toStdString();
  spiel_.offen = false;
  spiel_.uhrLaeuft = spiel_.zeit;
  spiel_.uhrAnzeige = spiel_.sekunden == 0 ? std::string(kf::kUhrNull) : kf::IntToTime(spiel_.sekunden);
  // Capped at the rows the setup allows: a counter of 12 in a game of 10 rows notes 10. The
  // seconds must already be in spiel_ by now.
  beginneMitschrift(static_cast<int>(std::min(spiel_.zeile, spiel_.zeilenImSpiel())));
  if (optionen() != vorher)
    Q_EMIT optionenGeaendert(optionen());
  melde();
  meldeDatei();
  // Last, so that the loaded game is on display behind the error message.
  meldeSchaden();
  return true;
}

void Partie::wechsleOptionen(const kf::Optionen& optionen)
{
  // The game that ends is saved with its own options, so ask before applying the new ones.
  if (!frageUndSpeichere(Anlass::optionen))
    return;
  // Before setzeOptionen(), so that the game being left is reported with the options it was played
  // with.
  gibAuf();
  spiel_.setzeOptionen(optionen);
  Q_EMIT optionenGeaendert(optionen);
  neustart();
}

bool Partie::schliessen()
{
  if (!frageUndSpeichere(Anlass::schliessen))
    return false;
  gibAuf();
  return true;
}

// ---------------------------------------------------------------------------------------
// Hints

void Partie::setzeHilfen(bool an)
{
  hilfen_ = an;
  // Stays true once set: switching the hints off later does not undo that this game had them.
  mitschrift_.hilfen = mitschrift_.hilfen || an;
  melde();
  meldeSchaden();
}

// Filled on first use and kept until melde() resets it; the returned reference must not be held
// beyond that.
const kf::Ziffernuebersicht& Partie::hinweise() const
{
  if (!hinweise_) {
    const kf::Vorrat& vorrat = kf::Vorrat::von(spiel_.optionen().aufbau());
    hinweise_ = kf::ziffernuebersicht(vorrat, kf::moeglicheGeheimzahlen(vorrat, kf::gespielteZeilen(spiel_)));
  }
  return *hinweise_;
}

// Works with the hints off as well, unlike ziffernuebersicht(); urteil() relies on that.
std::size_t Partie::moeglich() const
{
  return hinweise().zahlen;
}

std::optional<kf::Ziffernuebersicht> Partie::ziffernuebersicht() const
{
  if (!hilfen_)
    return std::nullopt;
  return hinweise();
}

std::vector<QString> Partie::widersprueche() const
{
  const auto zeilen = kf::gespielteZeilen(spiel_);
  const int n = spiel_.optionen().stellen();
  std::vector<QString> texte(zeilen.size());
  // Row 0 has nothing before it to contradict. Row r is checked against rows 0 to r - 1 only, so
  // later answers are not held against an earlier guess.
  for (std::size_t r = 1; r < zeilen.size(); ++r)
    if (const auto w = kf::widerspruch(zeilen[r].ziffern, n, std::span(zeilen).first(r)))
      texte[r] = QStringLiteral("Diese Zahl konnte nicht mehr die gesuchte sein: %1 hat %2, "
                                "mit ihr als gesuchter Zahl wären es %3.")
                     .arg(zeilenName(w->zeile), bewertungText(w->dort), bewertungText(w->waere));
  return texte;
}

// Looks for a reason against the guess first: a forbidden repeat, then a contradiction with a
// played row. Only a guess that passes both is described by the count of secrets left.
QString Partie::urteil(const kf::Ziffern& versuch) const
{
  const auto zeilen = kf::gespielteZeilen(spiel_);
  const int stellen = spiel_.optionen().stellen();
  QString nein;
  if (!spiel_.doppelt && wiederholtZiffer(versuch, stellen))
    nein = QStringLiteral("Diese Zahl kann nicht die gesuchte sein: Ohne doppelte Ziffern kommt in der "
                          "gesuchten Zahl keine Ziffer zweimal vor.");
  else if (const auto w = kf::widerspruch(versuch, stellen, zeilen))
    nein = QStringLiteral("Diese Zahl kann nicht die gesuchte sein: %1 hat %2, mit ihr als gesuchter "
                          "Zahl wären es %3.")
               .arg(zeilenName(w->zeile), bewertungText(w->dort), bewertungText(w->waere));
  if (!nein.isEmpty()) {
    // The Tipp may propose a guess that cannot be the secret; without the added sentence this
    // verdict would seem to contradict it.
    const bool vorgeschlagen = vorschlag_ && std::equal(versuch.begin(), versuch.begin() + stellen, vorschlag_->begin());
    if (vorgeschlagen)
      nein += QStringLiteral(" Der Tipp schlägt diesen Versuch trotzdem vor, weil er die möglichen Zahlen am "
                             "besten eingrenzt.");
    return nein;
  }
  if (moeglich() == 1)
    return QStringLiteral("Diese Zahl kann die gesuchte sein – es ist die einzige, die noch passt.");
  return QStringLiteral("Diese Zahl kann die gesuchte sein (eine von %1, die noch passen).").arg(anzahl(moeglich()));
}

QString Partie::schaden() const
{
  const auto zeilen = kf::gespielteZeilen(spiel_);
  const kf::Aufbau aufbau = spiel_.optionen().aufbau();
  // Tests the rows against each other without the stored secret; *r is the row at which no number
  // fits any more, so *r = 2 reads „Spiel 0“ bis „Spiel 2“.
  if (const auto r = kf::ersteUnmoeglicheZeile(kf::Vorrat::von(aufbau), zeilen))
    return QStringLiteral("Die Zeilen dieses Spielstands widersprechen sich: Keine Zahl passt zu "
                          "%1 bis %2. Die Datei ist beschädigt.")
        .arg(zeilenName(0), zeilenName(*r));
  // Rows that agree with each other may still belong to another secret, so each score is worked
  // out again from the stored one and compared.
  const auto geheim = kf::packe(spiel_.gesucht, aufbau.ziffern);
  for (std::size_t r = 0; r < zeilen.size(); ++r)
    if (kf::bewerte(kf::packe(zeilen[r].ziffern, aufbau.ziffern), geheim) != zeilen[r].bewertung)
      return QStringLiteral("Die Bewertung in %1 passt nicht zur gesuchten Zahl dieses Spielstands. "
                            "Die Datei ist beschädigt.")
          .arg(zeilenName(r));
  return {};
}

void Partie::meldeSchaden()
{
  // With the hints off a damaged file opens without this message; setzeHilfen() makes up for it
  // when they are switched on.
  if (!hilfen_)
    return;
  if (const QString text = schaden(); !text.isEmpty())
    frage_.fehler(text);
}

// ---------------------------------------------------------------------------------------
// Tipp

void Partie::sucheTipp()
{
  if (tipp_ != 0)
    return;
  // The search gets its own copies of the setup and the rows, so it does not touch spiel_ while
  // the player goes on. One search runs at a time.
  tipp_ = auftraege_.starte(
      [aufbau = spiel_.optionen().aufbau(), zeilen = kf::gespielteZeilen(spiel_)](const Auftraege::Lauf& lauf) {
        kf::Loeseroptionen optionen;
        optionen.fortschritt = lauf.fortschritt;
        return kf::schlageVor(aufbau, zeilen, lauf.stopp, optionen);
      },
      [this](const kf::Vorschlag& vorschlag) { beendeSuche(vorschlag); },
      [this](int promille) { Q_EMIT tippFortschritt(promille); });
}

// Leaves tipp_ set; beendeSuche() clears it and recognises a cancelled result by its flag.
void Partie::brichTippAb()
{
  if (tipp_ != 0)
    auftraege_.brichAb(tipp_);
}

void Partie::beendeSuche(const kf::Vorschlag& vorschlag)
{
  // Cleared first, and tippBeendet() is sent for every outcome, so the windows leave the searching
  // state before an error or a suggestion appears.
  tipp_ = 0;
  Q_EMIT tippBeendet();
  if (vorschlag.abgebrochen)
    return;
  if (!vorschlag.tipp) {
    frage_.fehler(QStringLiteral("Es gibt keinen Tipp: Keine Zahl passt zu allen Zeilen. "
                                 "Der Spielstand ist beschädigt."));
    return;
  }
  // No melde() after this: it would discard the suggestion that rate() and urteil() compare
  // guesses with.
  vorschlag_ = vorschlag.tipp;
  ++mitschrift_.tipps;
  Q_EMIT tippGefunden(*vorschlag.tipp);
}
