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

void Tfrm_main::erzeugeDateidialoge()
{
  // Made once and kept, so that each offers the name last chosen in it.
  dlg_save = new QFileDialog(this, QStringLiteral("Speichern"));
  dlg_save->setObjectName(QStringLiteral("dlg_save"));
  dlg_save->setAcceptMode(QFileDialog::AcceptSave);
  dlg_save->setFileMode(QFileDialog::AnyFile);
  dlg_save->setNameFilters(filter());
  dlg_save->setProperty("hilfeKontext", 8);

  dlg_open = new QFileDialog(this, QStringLiteral("Öffnen"));
  dlg_open->setObjectName(QStringLiteral("dlg_open"));
  dlg_open->setAcceptMode(QFileDialog::AcceptOpen);
  dlg_open->setFileMode(QFileDialog::ExistingFile);
  dlg_open->setNameFilters(filter());
  dlg_open->setProperty("hilfeKontext", 8);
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
  dlg_save->setWindowTitle(QStringLiteral("Speichern unter"));
  QString name = frage_->datei(*dlg_save);
  if (name.isEmpty())
    return Gespeichert::abgebrochen;
  dlg_save->selectFile(name);

  if (!name.contains(QLatin1String(".kfd"))) {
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

void Tfrm_main::frageUndSpeichere()
{
  // Only Yes saves; a cancelled Save as or a failed write does not stop the caller.
  if (spiel.offen && frage_->jaNein(this, kSpeichernFrage))
    speichereNachRegel();
}

void Tfrm_main::act_neuExecute()
{
  frageUndSpeichere();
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
  const QString name = frage_->datei(*dlg_open);
  if (name.isEmpty())
    return;
  dlg_open->selectFile(name);

  // Asked whatever the game's state; only No goes on without saving.
  if (frage_->jaNein(this, kSpeichernFrage))
    speichereNachRegel();

  // A refused file leaves the game on the board, its file name, offen and the clock.
  uebernimmDatei(name);
}

void Tfrm_main::oeffneBeimStart(const QString& dateiname)
{
  if (uebernimmDatei(dateiname))
    dlg_open->selectFile(dateiname);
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
  return true;
}
