// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// MainQuaz.cpp: the main window – its making, the one place that draws the game, its
// settings and its place on the screen.
#include "MainQuaz.h"

#include "anwendung.h"
#include "aufzeichnung.h"
#include "auswertungsbefehle.h"
#include "brett.h"
#include "dateibefehle.h"
#include "einstellungen.h"
#include "hilfebefehle.h"
#include "hilfethema.h"
#include "ribbon.h"
#include "sitzung.h"
#include "spielbefehle.h"
#include "spielflaeche.h"
#include "statusleiste.h"
#include "tagesbefehle.h"
#include "ziffernuebersicht_anzeige.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

Tfrm_main::Tfrm_main(std::unique_ptr<Fensterrueckfrage> frage, QWidget* eltern)
    : QMainWindow(eltern), frage_(std::move(frage)), partie_(*frage_),
      aufzeichnung_(std::make_unique<Aufzeichnung>(partie_, *frage_, kf::statistik::Speicher::standardDatei(),
                                                   kf::statistik::Speicher::standardErsatzliste()))
{
  setObjectName(QStringLiteral("frm_main"));
  setWindowTitle(QStringLiteral("Knobelfux"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/knobelfux.svg")));
  setzeHilfe(this, Hilfethema::uebersicht);
  frage_->setzeFenster(this);

  erzeugeBrett();
  erzeugeBefehle();
  erzeugeRibbon();
  erzeugeKontextmenue();

  Timer.setObjectName(QStringLiteral("Timer"));
  Timer.setInterval(1000);
  connect(&Timer, &QTimer::timeout, this, [this] { geschuetzt([this] { TimerTimer(); }); });
  connect(&partie_, &Partie::geaendert, this, &Tfrm_main::zeigeSpiel);
  connect(flaeche_->weiterKnopf(), &QPushButton::clicked, this, [this] { partie_.pausiere(false); });
  connect(&partie_, &Partie::herkunftGeaendert, this, &Tfrm_main::zeigeHerkunft);
  connect(&partie_, &Partie::uhrGetickt, statusleiste_, &Statusleiste::zeigeUhr);
  // A logout: everything is written at once, and nobody is asked any more.
  connect(qApp, &QGuiApplication::commitDataRequest, sitzung_, [this](QSessionManager&) { sitzung_->sichereFuerAbmeldung(); });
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
  // The session holds on to the statistics' recorder, a member that goes before the
  // window's children would.
  delete sitzung_;
  sitzung_ = nullptr;
}

void Tfrm_main::erzeugeBrett()
{
  Panel = new BrettPanel(this);
  setzeHilfe(Panel, Hilfethema::uebersicht);
  connect(Panel, &BrettPanel::doppelklick, this, [this] { geschuetzt([this] { PanelDblClick(); }); });

  // Beside the board the place of the digit overview, kept with the hints off as well.
  tafel_ = new ZiffernuebersichtAnzeige(this);
  setzeHilfe(tafel_, Hilfethema::spiel);
  flaeche_ = new Spielflaeche(Panel, tafel_, this);
  setzeHilfe(flaeche_->platzhalter(), Hilfethema::spiel);

  rib_knobelfux = new Ribbon(this);
  setzeHilfe(rib_knobelfux, Hilfethema::uebersicht);
  auto* mitte = new QWidget(this);
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addWidget(rib_knobelfux);
  spalte->addWidget(flaeche_, 1);
  setCentralWidget(mitte);

  statusleiste_ = new Statusleiste(this);
  setStatusBar(statusleiste_);
}

void Tfrm_main::erzeugeBefehle()
{
  datei_ = new Dateibefehle(partie_, this);
  spiel_ = new Spielbefehle(partie_, *frage_, this, Panel, statusleiste_);
  tag_ = new Tagesbefehle(partie_, *aufzeichnung_, *frage_, this, statusleiste_);
  auswertung_ = new Auswertungsbefehle(partie_, *aufzeichnung_, *frage_, this);
  hilfe_ = new Hilfebefehle(*frage_, this);
  sitzung_ = new Sitzung(partie_, *aufzeichnung_, *frage_, this);
  connect(spiel_, &Spielbefehle::hilfeAngefordert, hilfe_, &Hilfebefehle::zeige);
  connect(spiel_, &Spielbefehle::hilfenGeschaltet, this, [this] { schreibeEinstellungen(); });
  connect(sitzung_, &Sitzung::einstellungenSichern, this, &Tfrm_main::schreibeEinstellungen);
  connect(sitzung_, &Sitzung::nebenfensterSchliessen, hilfe_, &Hilfebefehle::schliesseHilfe);
  // Every command's shortcut works wherever the focus is in the window.
  for (QObject* gruppe : {static_cast<QObject*>(datei_), static_cast<QObject*>(spiel_), static_cast<QObject*>(tag_),
                          static_cast<QObject*>(auswertung_), static_cast<QObject*>(hilfe_)})
    addActions(gruppe->findChildren<QAction*>(Qt::FindDirectChildrenOnly));
}

void Tfrm_main::erzeugeRibbon()
{
  auto* menue = new QMenu(this);
  menue->setObjectName(QStringLiteral("rib_anwendungsmenue"));
  auto* datei = menue->addMenu(QStringLiteral("&Datei"));
  datei->addActions(datei_->dateiaktionen());
  datei->addSection(QStringLiteral("Spiel des Tages"));
  datei->addActions(tag_->aktionen());
  datei->addSeparator();
  datei->addAction(datei_->act_end);
  auto* extras = menue->addMenu(QStringLiteral("&Extras"));
  extras->addActions({spiel_->act_play, spiel_->act_options, spiel_->act_pause, spiel_->act_aufgeben});
  extras->addSection(QStringLiteral("Tipps"));
  extras->addActions({spiel_->act_hilfen, spiel_->act_tipp});
  extras->addSection(QStringLiteral("Auswertung"));
  extras->addActions({auswertung_->act_statistik, auswertung_->act_rueckblick});
  menue->addSeparator();
  menue->addAction(datei_->act_end);
  rib_knobelfux->setzeAnwendungsmenue(menue, QIcon(QStringLiteral(":/icons/menue.svg")));
  auto* menueTaste = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F), this);
  connect(menueTaste, &QShortcut::activated, rib_knobelfux->menueKnopf(), &QToolButton::showMenu);

  rib_knobelfux->fuegeSchnellzugriffHinzu(spiel_->kurz_spiel);
  rib_knobelfux->fuegeSchnellzugriffHinzu(spiel_->kurz_optionen);

  const int dateiSeite = rib_knobelfux->neueSeite(QStringLiteral("&Datei"), QStringLiteral("Spielinformationen"),
                                                 datei_->dateiaktionen(), Hilfethema::uebersicht,
                                                 QStringLiteral("rib_datei"));
  rib_knobelfux->neueGruppe(dateiSeite, QStringLiteral("Spiel des Tages"), tag_->aktionen(),
                            QStringLiteral("rib_tagesspiel"));
  const int anwendung = rib_knobelfux->neueSeite(QStringLiteral("&Anwendung"), QStringLiteral("Extras"),
                                                {spiel_->act_play, spiel_->act_options}, Hilfethema::spiel,
                                                QStringLiteral("rib_anwendung"));
  rib_knobelfux->neueGruppe(anwendung, QStringLiteral("Spiel"), {spiel_->act_pause, spiel_->act_aufgeben},
                            QStringLiteral("rib_spiel"));
  rib_knobelfux->neueGruppe(anwendung, QStringLiteral("Tipps"), {spiel_->act_hilfen, spiel_->act_tipp},
                            QStringLiteral("rib_tipps"));
  rib_knobelfux->neueGruppe(anwendung, QStringLiteral("Auswertung"),
                            {auswertung_->act_statistik, auswertung_->act_rueckblick}, QStringLiteral("rib_auswertung"));
  rib_knobelfux->neueSeite(QStringLiteral("&Hilfe"), QStringLiteral("Hilfe"), {hilfe_->act_help, hilfe_->act_information},
                           Hilfethema::info, QStringLiteral("rib_hilfe"));
  rib_knobelfux->zeigeSeite(2);
  connect(rib_knobelfux, &Ribbon::hilfeGeklickt, this, [this] { geschuetzt([this] { hilfe_->act_hilfeExecute(); }); });
}

void Tfrm_main::erzeugeKontextmenue()
{
  pop_menu = new QMenu(this);
  pop_menu->setObjectName(QStringLiteral("pop_menu"));
  pop_menu->addAction(spiel_->act_play);
  pop_menu->addSeparator();
  pop_menu->addActions({datei_->act_new, datei_->act_open, datei_->act_save});
  Panel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Panel, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& wo) { pop_menu->popup(Panel->mapToGlobal(wo)); });
}

void Tfrm_main::FormCreate()
{
  KfAnwendung::setzeMelder([this](const QString& meldung) { AppException(meldung); });
  // Every hint of the application goes to the first panel of the status bar.
  qApp->installEventFilter(this);
  leseEinstellungen();
}

void Tfrm_main::nachDemStart(const Startwunsch& wunsch)
{
  sitzung_->nachDemStart(wunsch, std::exchange(einstellungsFehler_, QString()));
}

void Tfrm_main::beendeSofort()
{
  sitzung_->beendeSofort();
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

void Tfrm_main::closeEvent(QCloseEvent* ereignis)
{
  // The session is ending: what is on the board is in its recovery copy.
  if (sitzung_->endet()) {
    sitzung_->beendeSofort();
    ereignis->accept();
    return;
  }
  bool schliessen = true;
  geschuetzt([&] { schliessen = sitzung_->schliesse(); });
  if (schliessen)
    ereignis->accept();
  else
    ereignis->ignore();
}

void Tfrm_main::changeEvent(QEvent* ereignis)
{
  QMainWindow::changeEvent(ereignis);
  // Minimised while the clock runs: the game waits, and the board with it.
  if (ereignis->type() == QEvent::WindowStateChange && isMinimized() && partie_.spiel().uhrLaeuft)
    partie_.pausiere(true);
}

void Tfrm_main::keyPressEvent(QKeyEvent* ereignis)
{
  // A digit typed on the board (or wherever the window's keys end unused) starts the guess:
  // the dialog opens with it, and the keys after it follow into the next fields.
  const int taste = ereignis->key();
  if ((ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && taste >= Qt::Key_0 && taste <= Qt::Key_9) {
    bool gespielt = false;
    geschuetzt([&] { gespielt = spiel_->tippeAufDemBrett(taste - Qt::Key_0); });
    if (gespielt)
      return;
  }
  QMainWindow::keyPressEvent(ereignis);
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
        geschuetzt([this, kontext] { hilfe_->AppHelp(kontext); });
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
  flaeche_->zeigePause(partie_.pausiert());
  statusleiste_->zeigeUhr(QString::fromStdString(spiel.uhrAnzeige));
  statusleiste_->setToolTip(QStringLiteral("Spielnummer %1").arg(partie_.spielnummer()));
  statusleiste_->zeigeNummer(partie_.spielnummer());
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
  statusleiste_->zeigeMoeglich(an ? std::optional(partie_.moeglich()) : std::nullopt);
  Panel->markiere(an ? partie_.widersprueche() : std::vector<QString>{});
  Panel->markiereTipps(partie_.mitschrift().tippZeilen);
  const auto uebersicht = partie_.ziffernuebersicht();
  if (uebersicht)
    tafel_->zeige(*uebersicht);
  flaeche_->zeigeTafel(uebersicht.has_value());
}

void Tfrm_main::zeigeHerkunft()
{
  const kf::Herkunft& art = partie_.herkunft();
  QString titel = QStringLiteral("Knobelfux");
  if (art.woher == kf::Herkunft::Woher::tag)
    titel += QStringLiteral(" – Spiel des Tages %1%2")
                 .arg(QString::fromStdString(kf::deutschesDatum(art.tag)),
                      art.uebung ? QStringLiteral(" (Übung)") : QString());
  else if (art.woher == kf::Herkunft::Woher::nummer)
    titel += QStringLiteral(" – Spiel Nr. %1").arg(partie_.spielnummer());
  setWindowTitle(titel);
}

void Tfrm_main::TimerTimer()
{
  partie_.tick();
}

void Tfrm_main::PanelDblClick()
{
  showMinimized();
}

void Tfrm_main::AppException(const QString& meldung)
{
  frage_->fehler(meldung + QStringLiteral(". Es ist ein Fehler in der Applikation aufgetreten."));
}

// ---------------------------------------------------------------------------------------
// Settings and the window's place: read when it is made, written when they change and when
// it closes.

void Tfrm_main::leseEinstellungen()
{
  const auto gelesen = kf::einstellungen::lese();
  const auto& w = gelesen.werte;
  if (w.links || w.oben)
    move(w.links.value_or(x()), w.oben.value_or(y()));
  if (w.breite || w.hoehe)
    resize(w.breite.value_or(width()), w.hoehe.value_or(height()));
  sichtbarPlatzieren();
  partie_.uebernimmEinstellungen(w.optionen, w.hilfen);
  einstellungsFehler_ = gelesen.fehler;
}

void Tfrm_main::sichtbarPlatzieren()
{
  const QSize kleinste = minimumSizeHint().expandedTo(QSize(kBreite / 2, kHoehe / 2));
  QScreen* bildschirm = QGuiApplication::screenAt(geometry().center());
  if (bildschirm == nullptr)
    bildschirm = QGuiApplication::primaryScreen();
  if (bildschirm == nullptr)
    return;
  const QRect frei = bildschirm->availableGeometry();
  // The frame counts too: before the first showing it is not known, so a title bar's worth.
  QSize rand = frameGeometry().size() - size();
  if (rand.height() <= 0)
    rand = QSize(8, 2 * fontMetrics().height() + 8);
  QSize groesse = size().expandedTo(kleinste).boundedTo(frei.size() - rand);
  resize(groesse);
  groesse += rand;
  // At least the top left part, with the title bar, lies on the screen.
  QPoint ecke = pos();
  if (!frei.contains(geometry().center()) && !frei.intersects(QRect(ecke, QSize(100, 40))))
    ecke = frei.center() - QPoint(groesse.width() / 2, groesse.height() / 2);
  ecke.setX(std::clamp(ecke.x(), frei.left(), std::max(frei.left(), frei.right() - groesse.width())));
  ecke.setY(std::clamp(ecke.y(), frei.top(), std::max(frei.top(), frei.bottom() - groesse.height())));
  move(ecke);
}

void Tfrm_main::schreibeEinstellungen(bool leise)
{
  const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
  const kf::einstellungen::Werte w{normal.top(), normal.left(), normal.width(), normal.height(),
                                   partie_.optionen(), partie_.hilfen()};
  const QString fehler = kf::einstellungen::schreibe(w);
  if (fehler.isEmpty())
    return;
  if (leise || einstellungsFehlerGezeigt_)
    qWarning().noquote() << fehler;
  else
    frage_->warnung(QStringLiteral("Einstellungen"), fehler);
  einstellungsFehlerGezeigt_ = einstellungsFehlerGezeigt_ || !leise;
}
