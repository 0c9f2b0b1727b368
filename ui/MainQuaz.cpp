// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// MainQuaz.cpp: the main window – its making, and the one place that draws the game.
#include "MainQuaz.h"

#include "anwendung.h"
#include "aufzeichnung.h"
#include "brett.h"
#include "hilfethema.h"
#include "hinweis.h"
#include "optionen_dlg.h"
#include "ribbon.h"
#include "sicherung.h"
#include "spiel_dlg.h"
#include "spielflaeche.h"
#include "statusleiste.h"
#include "zifferntafel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QSessionManager>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

struct Befehl {
  QAction* Tfrm_main::*aktion;
  const char* name;
  const char* text;
  const char* kategorie;
  const char* hinweis;  // "short|long"
  const char* bild;     // resources/icons/<bild>.svg
  Hilfethema hilfe;
  void (Tfrm_main::*handler)();
};


QIcon bild(const char* name)
{
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

}  // namespace

Tfrm_main::Tfrm_main(std::unique_ptr<Fensterrueckfrage> frage, QWidget* eltern)
    : QMainWindow(eltern), frage_(std::move(frage)), partie_(*frage_),
      aufzeichnung_(std::make_unique<Aufzeichnung>(partie_, *frage_, kf::statistik::Speicher::standardDatei(),
                                                   kf::statistik::Speicher::standardErsatzliste())),
      sicherung_(std::make_unique<Sicherung>(partie_))
{
  aufzeichnung_->setzeSicherung(sicherung_.get());
  setObjectName(QStringLiteral("frm_main"));
  setWindowTitle(QStringLiteral("Knobelfux"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/knobelfux.svg")));
  setzeHilfe(this, Hilfethema::uebersicht);
  frage_->setzeFenster(this);

  erzeugeAktionen();
  erzeugeRibbon();
  erzeugeBrett();
  erzeugeStatusleiste();
  erzeugeKontextmenue();
  erzeugeDialoge();

  Timer.setObjectName(QStringLiteral("Timer"));
  Timer.setInterval(1000);
  connect(&Timer, &QTimer::timeout, this, [this] { geschuetzt([this] { TimerTimer(); }); });
  connect(&partie_, &Partie::geaendert, this, &Tfrm_main::zeigeSpiel);
  connect(&partie_, &Partie::spielartGeaendert, this, &Tfrm_main::zeigeSpielart);
  connect(sicherung_.get(), &Sicherung::fehlgeschlagen, this, [this](const QString& meldung) { frage_->fehler(meldung); });
  // A logout: everything is written at once, and nobody is asked any more.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { sichereFuerAbmeldung(); });
  connect(&partie_, &Partie::uhrGetickt, statusleiste_, &Statusleiste::zeigeUhr);
  // While the end message is shown, the row that ended the game stands out.
  connect(&partie_, &Partie::spielBeendet, this, [this](kf::Ausgang, int zeilen) {
    endZeile_ = zeilen - 1;
    zeigeSpiel();
  });

  // The designed size, or what the UI font needs of it.
  const QSize mitte = centralWidget()->sizeHint();
  resize(std::max(kBreite, mitte.width()), std::max(kHoehe, mitte.height() + statusBar()->sizeHint().height()));
  FormCreate();
  // From now on every change of the options is written at once: a program that is killed
  // later keeps them.
  connect(&partie_, &Partie::optionenGeaendert, this, [this] { geschuetzt([this] { schreibeEinstellungen(); }); });
}

Tfrm_main::~Tfrm_main()
{
  qApp->removeEventFilter(this);
  KfAnwendung::setzeMelder({});
}

void Tfrm_main::erzeugeAktionen()
{
// clang-format off
  static const Befehl kBefehle[] = {
  {&Tfrm_main::act_new, "act_new", "&Neu", "Datei", "Neus Spiel |Neues Spiel Beginnen", "00-neu", Hilfethema::datei, &Tfrm_main::act_neuExecute},
  {&Tfrm_main::act_open, "act_open", "&Öffnen...", "Datei", "Öffnen |Öffnet ein bestehendes Spiel", "08-oeffnen", Hilfethema::datei, &Tfrm_main::act_oeffnenExecute},
  {&Tfrm_main::act_save, "act_save", "&Speichern", "Datei", "Speichern |Speichern des Spiels", "03-speichern", Hilfethema::datei, &Tfrm_main::act_speichernExecute},
  {&Tfrm_main::act_save_as, "act_save_as", "Speichern &unter...", "Datei", "Speichern unter |Speichert das Spiel unter einem neuen Namen", "04-speichern-unter", Hilfethema::datei, &Tfrm_main::act_sp_unterExecute},
  {&Tfrm_main::act_end, "act_end", "&Beenden", "Datei", "Beenden |Beendet das Spiel", "01-beenden", Hilfethema::beenden, &Tfrm_main::act_beendenExecute},
  {&Tfrm_main::act_play, "act_play", "&Spiel...", "Extras", "Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben", "05-spiel", Hilfethema::spiel, &Tfrm_main::act_spielExecute},
  {&Tfrm_main::act_options, "act_options", "&Optionen...", "Extras", "Optionen |Optionen bearbeiten", "09-optionen", Hilfethema::optionen, &Tfrm_main::act_optionenExecute},
  {&Tfrm_main::act_help, "act_help", "&Hilfe", "Hilfe", "Hilfe |Hilfe aufrufen", "07-hilfe", Hilfethema::info, &Tfrm_main::act_hilfeExecute},
  {&Tfrm_main::act_information, "act_information", "&Info...", "Hilfe", "Information |Information über das Programm", "06-info", Hilfethema::info, &Tfrm_main::act_infoExecute},
  {&Tfrm_main::kurz_spiel, "kurz_spiel", "Spiel...", "Extras", "Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben", "10-kurz-spiel", Hilfethema::datei, &Tfrm_main::kurz_spielExecute},
  {&Tfrm_main::kurz_optionen, "kurz_optionen", "Optionen...", "Extras", "Optionen |Optionen bearbeiten", "11-kurz-optionen", Hilfethema::optionen, &Tfrm_main::kurz_optionenExecute},
  {&Tfrm_main::act_hilfen, "act_hilfen", "Hilfen anzeigen", "Extras", "Hilfen anzeigen |Zeigt mögliche Zahlen und Widersprüche", "13-hilfen", Hilfethema::spiel, &Tfrm_main::act_hilfenExecute},
  {&Tfrm_main::act_tipp, "act_tipp", "&Tipp", "Extras", "Tipp |Schlägt einen guten nächsten Versuch vor", "12-tipp", Hilfethema::spiel, &Tfrm_main::act_tippExecute},
  {&Tfrm_main::act_statistik, "act_statistik", "St&atistik...", "Extras", "Statistik |Siege, Serien und Zeiten aller Spiele", "14-statistik", Hilfethema::spiel, &Tfrm_main::act_statistikExecute},
  {&Tfrm_main::act_tagesspiel, "act_tagesspiel", "Spiel des &Tages", "Datei", "Spiel des Tages |Heute für alle dieselbe gesuchte Zahl", "16-tagesspiel", Hilfethema::datei, &Tfrm_main::act_tagesspielExecute},
  {&Tfrm_main::act_nummer, "act_nummer", "Spiel nach N&ummer...", "Datei", "Spiel nach Nummer |Spielt das Spiel einer Spielnummer", "17-nummer", Hilfethema::datei, &Tfrm_main::act_nummerExecute},
  {&Tfrm_main::act_teilen, "act_teilen", "Ergebnis &teilen", "Datei", "Ergebnis teilen |Kopiert das Ergebnis des letzten Spiels ohne Ziffern in die Zwischenablage", "18-teilen", Hilfethema::datei, &Tfrm_main::act_teilenExecute},
  {&Tfrm_main::act_rueckblick, "act_rueckblick", "&Rückblick...", "Extras", "Rückblick |Was jede Zeile des letzten Spiels verriet", "15-rueckblick", Hilfethema::spiel, &Tfrm_main::act_rueckblickExecute},
};
// clang-format on
  for (const Befehl& b : kBefehle) {
    auto* aktion = new QAction(bild(b.bild), QString::fromUtf8(b.text), this);
    aktion->setObjectName(QLatin1String(b.name));
    setzeHinweis(aktion, QString::fromUtf8(b.hinweis));
    aktion->setProperty("kategorie", QString::fromUtf8(b.kategorie));
    setzeHilfe(aktion, b.hilfe);
    const auto handler = b.handler;
    connect(aktion, &QAction::triggered, this, [this, handler] { geschuetzt([this, handler] { (this->*handler)(); }); });
    this->*b.aktion = aktion;
    addAction(aktion);  // so that shortcuts work wherever the focus is in the window
  }
  // Qt's standard keys for the file commands; Ctrl+A and Ctrl+T are the game's own.
  act_new->setShortcut(QKeySequence::New);
  act_open->setShortcut(QKeySequence::Open);
  act_save->setShortcut(QKeySequence::Save);
  act_save_as->setShortcut(QKeySequence::SaveAs);
  act_end->setShortcut(QKeySequence::Quit);
  for (QAction* aktion : {act_new, act_open, act_save, act_save_as, act_end})
    aktion->setShortcutContext(Qt::WindowShortcut);
  act_play->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  act_play->setShortcutContext(Qt::WindowShortcut);
  act_hilfen->setCheckable(true);
  act_tipp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  act_tipp->setShortcutContext(Qt::WindowShortcut);
}

void Tfrm_main::erzeugeRibbon()
{
  rib_knobelfux = new Ribbon(this);
  setzeHilfe(rib_knobelfux, Hilfethema::uebersicht);

  auto* menue = new QMenu(this);
  menue->setObjectName(QStringLiteral("rib_anwendungsmenue"));
  auto* datei = menue->addMenu(QStringLiteral("&Datei"));
  datei->addActions({act_new, act_open, act_save, act_save_as});
  datei->addSection(QStringLiteral("Spiel des Tages"));
  datei->addActions({act_tagesspiel, act_nummer, act_teilen});
  datei->addSeparator();
  datei->addAction(act_end);
  auto* extras = menue->addMenu(QStringLiteral("&Extras"));
  extras->addActions({act_play, act_options});
  extras->addSection(QStringLiteral("Tipps"));
  extras->addActions({act_hilfen, act_tipp});
  extras->addSection(QStringLiteral("Auswertung"));
  extras->addActions({act_statistik, act_rueckblick});
  menue->addSeparator();
  menue->addAction(act_end);
  rib_knobelfux->setzeAnwendungsmenue(menue, QIcon(QStringLiteral(":/icons/menue.svg")));
  auto* menueTaste = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F), this);
  connect(menueTaste, &QShortcut::activated, rib_knobelfux->menueKnopf(), &QToolButton::showMenu);

  rib_knobelfux->fuegeSchnellzugriffHinzu(kurz_spiel);
  rib_knobelfux->fuegeSchnellzugriffHinzu(kurz_optionen);

  const int dateiSeite = rib_knobelfux->neueSeite(QStringLiteral("&Datei"), QStringLiteral("Spielinformationen"),
                                                 {act_new, act_open, act_save, act_save_as}, Hilfethema::uebersicht,
                                                 QStringLiteral("rib_datei"));
  rib_knobelfux->neueGruppe(dateiSeite, QStringLiteral("Spiel des Tages"), {act_tagesspiel, act_nummer, act_teilen},
                            QStringLiteral("rib_tagesspiel"));
  const int anwendung = rib_knobelfux->neueSeite(QStringLiteral("&Anwendung"), QStringLiteral("Extras"),
                                                {act_play, act_options}, Hilfethema::spiel,
                                                QStringLiteral("rib_anwendung"));
  rib_knobelfux->neueGruppe(anwendung, QStringLiteral("Tipps"), {act_hilfen, act_tipp},
                            QStringLiteral("rib_tipps"));
  rib_knobelfux->neueGruppe(anwendung, QStringLiteral("Auswertung"), {act_statistik, act_rueckblick},
                            QStringLiteral("rib_auswertung"));
  rib_knobelfux->neueSeite(QStringLiteral("&Hilfe"), QStringLiteral("Hilfe"),
                           {act_help, act_information}, Hilfethema::info, QStringLiteral("rib_hilfe"));
  rib_knobelfux->zeigeSeite(2);
  connect(rib_knobelfux, &Ribbon::hilfeGeklickt, this,
          [this] { geschuetzt([this] { act_hilfeExecute(); }); });
}

void Tfrm_main::erzeugeBrett()
{
  Panel = new BrettPanel(this);
  setzeHilfe(Panel, Hilfethema::uebersicht);
  connect(Panel, &BrettPanel::doppelklick, this, [this] { geschuetzt([this] { PanelDblClick(); }); });

  // Beside the board the place of the digit overview, kept with the hints off as well.
  tafel_ = new ZiffernTafel(this);
  setzeHilfe(tafel_, Hilfethema::spiel);
  flaeche_ = new Spielflaeche(Panel, tafel_, this);
  setzeHilfe(flaeche_->platzhalter(), Hilfethema::spiel);

  auto* mitte = new QWidget(this);
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addWidget(rib_knobelfux);
  spalte->addWidget(flaeche_, 1);
  setCentralWidget(mitte);
}

void Tfrm_main::erzeugeStatusleiste()
{
  statusleiste_ = new Statusleiste(this);
  setStatusBar(statusleiste_);
}

void Tfrm_main::erzeugeKontextmenue()
{
  pop_menu = new QMenu(this);
  pop_menu->setObjectName(QStringLiteral("pop_menu"));
  pop_menu->addAction(act_play);
  pop_menu->addSeparator();
  pop_menu->addActions({act_new, act_open, act_save});
  Panel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Panel, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& wo) { pop_menu->popup(Panel->mapToGlobal(wo)); });
}

void Tfrm_main::erzeugeDialoge()
{
  dlg_optionen_ = new Tdlg_optionen(this);
  dlg_spiel_ = new Tdlg_spiel(this);
  const auto hilfe = [this](Hilfethema thema) { geschuetzt([this, thema] { AppHelp(static_cast<int>(thema)); }); };
  connect(dlg_optionen_, &Tdlg_optionen::hilfeAngefordert, this, hilfe);
  connect(dlg_spiel_, &Tdlg_spiel::hilfeAngefordert, this, hilfe);

  // A Tipp that takes a while shows its progress; the game goes on computing meanwhile.
  fortschritt_ = new QProgressDialog(QStringLiteral("Der Tipp wird berechnet …"), QStringLiteral("&Abbrechen"),
                                     0, 1000, this);
  fortschritt_->setObjectName(QStringLiteral("dlg_tipp"));
  fortschritt_->setWindowTitle(QStringLiteral("Tipp"));
  fortschritt_->setWindowModality(Qt::WindowModal);
  fortschritt_->setAutoClose(false);
  fortschritt_->setAutoReset(false);
  fortschritt_->setMinimumDuration(std::numeric_limits<int>::max());  // shown by tippVerzug_ only
  fortschritt_->reset();
  tippVerzug_.setSingleShot(true);
  tippVerzug_.setInterval(250);
  connect(&tippVerzug_, &QTimer::timeout, fortschritt_, [this] { fortschritt_->open(); });
  connect(fortschritt_, &QProgressDialog::canceled, &partie_, &Partie::brichTippAb);
  connect(&partie_, &Partie::tippFortschritt, this, [this](int promille) {
    if (fortschritt_->isVisible())
      fortschritt_->setValue(promille);
  });
  connect(&partie_, &Partie::tippBeendet, this, [this] {
    tippVerzug_.stop();
    fortschritt_->hide();
  });
  connect(&partie_, &Partie::tippGefunden, this, [this](const kf::Ziffern& tipp) {
    geschuetzt([this, &tipp] {
      dlg_spiel_->setzeTipp(tipp, partie_.optionen().stellen());
      act_spielExecute();
    });
  });
}

void Tfrm_main::FormCreate()
{
  KfAnwendung::setzeMelder([this](const QString& meldung) { AppException(meldung); });
  // Every hint of the application goes to the first panel of the status bar.
  qApp->installEventFilter(this);

  leseEinstellungen();
}

void Tfrm_main::showEvent(QShowEvent* ereignis)
{
  QMainWindow::showEvent(ereignis);
  if (!gezeigt_) {
    gezeigt_ = true;
    geschuetzt([this] { FormShow(); });
  }
}

void Tfrm_main::FormShow()
{
  partie_.start();
  sichtbarPlatzieren();  // now with the real frame
}

bool Tfrm_main::eventFilter(QObject* objekt, QEvent* ereignis)
{
  if (ereignis->type() == QEvent::StatusTip) {  // eventHint
    statusleiste_->panel(0)->setText(static_cast<QStatusTipEvent*>(ereignis)->tip());
    return true;
  }
  if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F1) {
    // F1: the help of the focused element (keys go to it) or the first of its parents that
    // has one.
    QWidget* w = objekt->isWidgetType() ? static_cast<QWidget*>(objekt) : QApplication::focusWidget();
    for (; w != nullptr; w = w->parentWidget()) {
      if (const int kontext = w->property("hilfeKontext").toInt(); kontext != 0) {
        geschuetzt([this, kontext] { AppHelp(kontext); });
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

void Tfrm_main::zeigeSpiel()
{
  const kf::Spiel& spiel = partie_.spiel();
  const kf::Optionen optionen = spiel.optionen();
  Panel->zeig(optionen.langesBrett(), optionen.sechsStellen());
  Panel->zeigeTexte(spiel.brett);
  // The row the next guess fills; none while a game that has ended is still on show.
  if (endZeile_ >= 0 && spiel.zeile > static_cast<std::uint32_t>(endZeile_))
    Panel->setzeZeilen(-1, endZeile_);
  else {
    endZeile_ = -1;
    Panel->setzeZeilen(spiel.zeile < spiel.zeilenImSpiel() ? static_cast<int>(spiel.zeile) : -1, -1);
  }
  statusleiste_->zeigeUhr(QString::fromStdString(spiel.uhrAnzeige));
  zeigeSpielnummer();
  zeigeHilfen();
  if (spiel.uhrLaeuft && !Timer.isActive())
    Timer.start();
  else if (!spiel.uhrLaeuft)
    Timer.stop();
}

void Tfrm_main::zeigeHilfen()
{
  // Without hints the board and the status bar look exactly as they always have.
  const bool an = partie_.hilfen();
  act_hilfen->setChecked(an);
  statusleiste_->zeigeMoeglich(an ? std::optional(partie_.moeglich()) : std::nullopt);
  Panel->markiere(an ? partie_.widersprueche() : std::vector<QString>{});
  Panel->markiereTipps(partie_.mitschrift().tippZeilen);
  const auto uebersicht = partie_.ziffernuebersicht();
  if (uebersicht)
    tafel_->zeige(*uebersicht);
  flaeche_->zeigeTafel(uebersicht.has_value());
}
