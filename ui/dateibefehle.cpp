// dateibefehle.cpp: the main window's file commands – New, Open, Save, Save as – and the
// save rule they share with closing.
#include "MainQuaz.h"

#include "fehler.h"
#include "spieldatei.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace {

const QStringList& filter()
{
  static const QStringList f{QStringLiteral("Knobelfux Daten (*.kfd)"),
                             QStringLiteral("Alle Dateien (*)")};
  return f;
}

const QString kSpeichernFrage = QStringLiteral("Soll das bestehende Spiel zuerst gespeichert werden");

}  // namespace

QFileDialog& Tfrm_main::dateidialog(QPointer<QFileDialog>& dialog, bool speichern)
{
  // Made on first use, not at start-up, and kept, so that each offers the name last
  // chosen in it.
  if (!dialog) {
    dialog = new QFileDialog(this, speichern ? QStringLiteral("Speichern") : QStringLiteral("Öffnen"));
    dialog->setObjectName(speichern ? QStringLiteral("dlg_save") : QStringLiteral("dlg_open"));
    dialog->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters(filter());
    dialog->setProperty("hilfeKontext", 8);
  }
  return *dialog;
}

QFileDialog& Tfrm_main::dlg_save()
{
  return dateidialog(dlg_save_, true);
}

QFileDialog& Tfrm_main::dlg_open()
{
  return dateidialog(dlg_open_, false);
}

bool Tfrm_main::SpielToFile(const QString& dateiname)
{
  try {
    kf::datei::schreibeSpiel(dateiname, spiel);
    return true;
  } catch (const kf::Fehler& e) {
    frage_->fehler(this, QString::fromUtf8(e.what()) + QStringLiteral(" Spiel kann nicht gespeichert werden."));
    return false;
  }
}

bool Tfrm_main::FileToSpiel(const QString& dateiname)
{
  try {
    spiel = kf::datei::leseSpiel(dateiname, spiel);
    return true;
  } catch (const kf::datei::KeineSpieldatei& e) {
    frage_->fehler(this, QString::fromUtf8(e.what()));
  } catch (const kf::Fehler& e) {
    frage_->fehler(this, QString::fromUtf8(e.what()) + QStringLiteral(" Spiel kann nicht eingelesen werden."));
  }
  return false;
}

Tfrm_main::Gespeichert Tfrm_main::speichereNachRegel()
{
  if (spiel.dateiname.empty())
    return speichernUnter();
  return SpielToFile(QString::fromStdString(spiel.dateiname)) ? Gespeichert::ja
                                                              : Gespeichert::fehlgeschlagen;
}

Tfrm_main::Gespeichert Tfrm_main::speichernUnter()
{
  dlg_save().setWindowTitle(QStringLiteral("Speichern unter"));
  QString name = frage_->datei(dlg_save());
  if (name.isEmpty())
    return Gespeichert::abgebrochen;
  dlg_save().selectFile(name);

  // Only the file's own name counts: a folder called "alt.kfd.d" says nothing about it.
  if (!QFileInfo(name).fileName().contains(QLatin1String(".kfd"))) {
    name += QLatin1String(".kfd");
    // The dialog asked about the name it showed; ask again before replacing another file.
    if (QFileInfo::exists(name)
        && !frage_->jaNein(this, QStringLiteral("Die Datei „%1“ ist schon vorhanden. Soll sie ersetzt werden?")
                                     .arg(QFileInfo(name).fileName())))
      return Gespeichert::abgebrochen;
  }
  spiel.dateiname = name.toStdString();
  if (!SpielToFile(name))
    return Gespeichert::fehlgeschlagen;  // still unsaved: New and closing ask again
  spiel.offen = false;
  return Gespeichert::ja;
}

bool Tfrm_main::frageUndSpeichere(Anlass anlass)
{
  // Open asks whatever the game's state; the others only while it is unsaved.
  if (anlass != Anlass::oeffnen && !spiel.offen)
    return true;
  const QString text = anlass == Anlass::schliessen
                           ? QStringLiteral("Soll das angefangene Spiel gespeichert werden?")
                           : kSpeichernFrage;
  switch (frage_->jaNeinAbbrechen(this, text)) {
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

void Tfrm_main::act_neuExecute()
{
  if (frageUndSpeichere(Anlass::neu))
    neustart();
}

void Tfrm_main::act_speichernExecute()
{
  speichereNachRegel();
}

void Tfrm_main::act_sp_unterExecute()
{
  speichernUnter();
}

void Tfrm_main::act_oeffnenExecute()
{
  const QString name = frage_->datei(dlg_open());
  if (name.isEmpty())
    return;
  dlg_open().selectFile(name);

  if (!frageUndSpeichere(Anlass::oeffnen))
    return;

  // A refused file leaves the game on the board, its file name, offen and the clock.
  uebernimmDatei(name);
}

void Tfrm_main::oeffneBeimStart(const QString& dateiname)
{
  if (uebernimmDatei(dateiname))
    dlg_open().selectFile(dateiname);
}

bool Tfrm_main::uebernimmDatei(const QString& name)
{
  if (!FileToSpiel(name))
    return false;
  spiel.dateiname = name.toStdString();
  spiel.offen = false;
  spiel.uhrLaeuft = spiel.zeit;
  spiel.uhrAnzeige = spiel.sekunden == 0 ? std::string(kf::kUhrNull) : kf::IntToTime(spiel.sekunden);
  zeig(spiel.spiele > 14, spiel.ziffern > 5);
  zeigeSpiel();
  meldeSchaden();
  return true;
}
