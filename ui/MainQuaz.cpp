// MainQuaz.cpp: the main window – its commands, board, status bar and clock.
#include "MainQuaz.h"

#include "anwendung.h"
#include "hinweis.h"
#include "hilfe.h"
#include "optionen_dlg.h"
#include "ribbon.h"
#include "spiel_dlg.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

struct Befehl {
  QAction* Tfrm_main::*aktion;
  const char* name;
  const char* text;
  const char* kategorie;
  const char* hinweis;  // "short|long"
  int bild;
  int hilfeKontext;
  void (Tfrm_main::*handler)();
};

// clang-format off
const Befehl kBefehle[] = {
  {&Tfrm_main::act_new, "act_new", "&Neu", "Datei", "Neus Spiel |Neues Spiel Beginnen", 0, 103, &Tfrm_main::act_neuExecute},
  {&Tfrm_main::act_open, "act_open", "&Öffnen...", "Datei", "Öffnen |Öffnet ein bestehendes Spiel", 8, 103, &Tfrm_main::act_oeffnenExecute},
  {&Tfrm_main::act_save, "act_save", "&Speichern", "Datei", "Speichern |Speichern des Spiels", 3, 103, &Tfrm_main::act_speichernExecute},
  {&Tfrm_main::act_save_as, "act_save_as", "Speichern &unter...", "Datei", "Speichern unter |Speichert das Spiel unter einem neuen Namen", 4, 103, &Tfrm_main::act_sp_unterExecute},
  {&Tfrm_main::act_end, "act_end", "&Beenden", "Datei", "Beenden |Beendet das Spiel", 1, 101, &Tfrm_main::act_beendenExecute},
  {&Tfrm_main::act_play, "act_play", "&Spiel...", "Extras", "Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben", 5, 102, &Tfrm_main::act_spielExecute},
  {&Tfrm_main::act_options, "act_options", "&Optionen...", "Extras", "Optionen |Optionen bearbeiten", 9, 104, &Tfrm_main::act_optionenExecute},
  {&Tfrm_main::act_help, "act_help", "&Hilfe", "Hilfe", "Hilfe |Hilfe aufrufen", 7, 106, &Tfrm_main::act_hilfeExecute},
  {&Tfrm_main::act_information, "act_information", "&Info...", "Hilfe", "Information |Information über das Programm", 6, 106, &Tfrm_main::act_infoExecute},
  {&Tfrm_main::kurz_spiel, "kurz_spiel", "Spiel...", "Extras", "Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben", 10, 103, &Tfrm_main::kurz_spielExecute},
  {&Tfrm_main::kurz_optionen, "kurz_optionen", "Optionen...", "Extras", "Optionen |Optionen bearbeiten", 11, 104, &Tfrm_main::kurz_optionenExecute},
  {&Tfrm_main::act_hilfen, "act_hilfen", "Hilfen anzeigen", "Extras", "Hilfen anzeigen |Zeigt, wie viele Zahlen noch möglich sind, und markiert Zeilen, die früheren widersprechen", 13, 102, &Tfrm_main::act_hilfenExecute},
  {&Tfrm_main::act_tipp, "act_tipp", "&Tipp", "Extras", "Tipp |Berechnet einen guten nächsten Versuch und trägt ihn in das Fenster „Spiel eingeben“ ein", 12, 102, &Tfrm_main::act_tippExecute},
};
// clang-format on

const char* const kBilder[] = {
    "00-neu", "01-beenden", "02-leer", "03-speichern", "04-speichern-unter", "05-spiel",
    "06-info", "07-hilfe", "08-oeffnen", "09-optionen", "10-kurz-spiel", "11-kurz-optionen",
    "12-tipp", "13-hilfen"};

QIcon bild(int index)
{
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kBilder[index])));
}

QString zeilenName(int r)
{
  // "Spiel 14" ... "Spiel 10", then "Spiel  9" ... "Spiel  0"
  return QStringLiteral("Spiel %1").arg(r, 2);
}

}  // namespace

void BrettPanel::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
  // Only the panel's own free area: labels pass their clicks on, so look what is there.
  if (childAt(ereignis->position().toPoint()) == nullptr)
    Q_EMIT doppelklick();
  QFrame::mouseDoubleClickEvent(ereignis);
}

Tfrm_main::Tfrm_main(std::unique_ptr<Rueckfrage> frage, QWidget* eltern)
    : QMainWindow(eltern), frage_(std::move(frage))
{
  setObjectName(QStringLiteral("frm_main"));
  setWindowTitle(QStringLiteral("Knobelfux"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/knobelfux.svg")));
  setProperty("hilfeKontext", 100);

  erzeugeAktionen();
  erzeugeRibbon();
  erzeugeBrett();
  erzeugeStatusleiste();
  erzeugeKontextmenue();

  Timer.setObjectName(QStringLiteral("Timer"));
  Timer.setInterval(1000);
  connect(&Timer, &QTimer::timeout, this, [this] { geschuetzt([this] { TimerTimer(); }); });

  resize(std::max(kBreite, minimumSizeHint().width()), std::max(kHoehe, minimumSizeHint().height()));
  FormCreate();
}

Tfrm_main::~Tfrm_main()
{
  qApp->removeEventFilter(this);
  KfAnwendung::setzeMelder({});
}

void Tfrm_main::setzeDialoge(Tdlg_optionen* optionen, Tdlg_spiel* spielDialog)
{
  dlg_optionen_ = optionen;
  dlg_spiel_ = spielDialog;
  connect(optionen, &Tdlg_optionen::hilfeAngefordert, this,
          [this](int kontext) { geschuetzt([this, kontext] { AppHelp(kontext); }); });
  connect(spielDialog, &Tdlg_spiel::hilfeAngefordert, this,
          [this](int kontext) { geschuetzt([this, kontext] { AppHelp(kontext); }); });
}

void Tfrm_main::erzeugeAktionen()
{
  for (const Befehl& b : kBefehle) {
    auto* aktion = new QAction(bild(b.bild), QString::fromUtf8(b.text), this);
    aktion->setObjectName(QLatin1String(b.name));
    setzeHinweis(aktion, QString::fromUtf8(b.hinweis));
    aktion->setProperty("kategorie", QString::fromUtf8(b.kategorie));
    aktion->setProperty("hilfeKontext", b.hilfeKontext);
    const auto handler = b.handler;
    connect(aktion, &QAction::triggered, this, [this, handler] { geschuetzt([this, handler] { (this->*handler)(); }); });
    this->*b.aktion = aktion;
    addAction(aktion);  // so that shortcuts work wherever the focus is in the window
  }
  act_play->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  act_play->setShortcutContext(Qt::WindowShortcut);
  act_hilfen->setCheckable(true);
  act_tipp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  act_tipp->setShortcutContext(Qt::WindowShortcut);
}

void Tfrm_main::erzeugeRibbon()
{
  rib_knobelfux = new Ribbon(this);
  rib_knobelfux->setProperty("hilfeKontext", 100);

  auto* menue = new QMenu(this);
  menue->setObjectName(QStringLiteral("rib_anwendungsmenue"));
  auto* datei = menue->addMenu(QStringLiteral("&Datei"));
  datei->addActions({act_new, act_open, act_save, act_save_as, act_end});
  auto* extras = menue->addMenu(QStringLiteral("&Extras"));
  extras->addActions({act_play, act_options});
  extras->addSection(QStringLiteral("Tipps"));
  extras->addActions({act_hilfen, act_tipp});
  menue->addSeparator();
  menue->addAction(act_end);
  rib_knobelfux->setzeAnwendungsmenue(menue, QIcon(QStringLiteral(":/icons/menue.svg")));
  auto* menueTaste = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F), this);
  connect(menueTaste, &QShortcut::activated, rib_knobelfux->menueKnopf(), &QToolButton::showMenu);

  rib_knobelfux->fuegeSchnellzugriffHinzu(kurz_spiel);
  rib_knobelfux->fuegeSchnellzugriffHinzu(kurz_optionen);

  rib_knobelfux->neueSeite(QStringLiteral("&Datei"), QStringLiteral("Spielinformationen"),
                           {act_new, act_open, act_save, act_save_as}, 100,
                           QStringLiteral("rib_datei"));
  const int anwendung = rib_knobelfux->neueSeite(QStringLiteral("&Anwendung"), QStringLiteral("Extras"),
                                                {act_play, act_options}, 102, QStringLiteral("rib_anwendung"));
  rib_knobelfux->neueGruppe(anwendung, QStringLiteral("Tipps"), {act_hilfen, act_tipp},
                            QStringLiteral("rib_tipps"));
  rib_knobelfux->neueSeite(QStringLiteral("&Hilfe"), QStringLiteral("Hilfe"),
                           {act_help, act_information}, 106, QStringLiteral("rib_hilfe"));
  rib_knobelfux->zeigeSeite(2);
  connect(rib_knobelfux, &Ribbon::hilfeGeklickt, this,
          [this] { geschuetzt([this] { act_hilfeExecute(); }); });
}

void Tfrm_main::erzeugeBrett()
{
  Panel = new BrettPanel(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setFrameShape(QFrame::Panel);
  Panel->setFrameShadow(QFrame::Sunken);
  Panel->setProperty("hilfeKontext", 100);
  Panel->setFocusPolicy(Qt::ClickFocus);  // so that F1 on the board asks for its help
  connect(Panel, &BrettPanel::doppelklick, this, [this] { geschuetzt([this] { PanelDblClick(); }); });

  // The board is laid out by the design's pixel table. If the UI font needs more room
  // than the design gave its labels and fields, the whole table grows with it.
  const QFontMetricsF fm(Panel->font());
  const double f = std::max({1.0, fm.horizontalAdvance(QStringLiteral("Spiel 14")) / 54.0,
                             fm.horizontalAdvance(QStringLiteral("gut")) / 20.0,
                             fm.horizontalAdvance(QStringLiteral("richtig")) / 39.0,
                             (fm.height() + 6.0) / 21.0});
  const auto px = [f](int wert) { return static_cast<int>(std::lround(wert * f)); };
  feldFarben_ = QLineEdit().palette();
  feldFarben_.setColor(QPalette::Base, palette().color(QPalette::Inactive, QPalette::Window));

  for (int r = 0; r < kf::kZeilen; ++r) {
    const int k = kf::kZeilen - 1 - r;
    const auto feldAn = [&](const QString& name, int links, int oben, const QString& sprechName) {
      auto* feld = new QLineEdit(Panel);
      feld->setObjectName(name);
      feld->setReadOnly(true);
      feld->setAlignment(Qt::AlignCenter);
      feld->setFocusPolicy(Qt::NoFocus);
      feld->setContextMenuPolicy(Qt::NoContextMenu);
      feld->setGeometry(px(links), px(oben), px(30), px(21));
      feld->setAccessibleName(sprechName);
      feld->setTextMargins(0, 0, 0, 0);
      feld->setPalette(feldFarben_);
      return feld;
    };
    const auto schildAn = [&](const QString& name, const QString& text, int links, int oben) {
      auto* schild = new QLabel(text, Panel);
      schild->setObjectName(name);
      schild->move(px(links), px(oben) - (schild->sizeHint().height() - px(13)) / 2);
      schild->adjustSize();
      return schild;
    };

    const QString zeile = zeilenName(r);
    for (int c = 0; c < kf::kZiffernMax; ++c)
      felder_[r][c] = feldAn(QStringLiteral("edt_sp_%1%2").arg(r).arg(c), 72 + 32 * c, 12 + 28 * k,
                             QStringLiteral("%1, Ziffer %2").arg(zeile.simplified()).arg(c + 1));
    felder_[r][kf::kSpalteGut] = feldAn(QStringLiteral("edt_w_%1").arg(r), 312, 11 + 28 * k,
                                        QStringLiteral("%1, gut").arg(zeile.simplified()));
    felder_[r][kf::kSpalteRichtig] = feldAn(QStringLiteral("edt_s_%1").arg(r), 408, 11 + 28 * k,
                                            QStringLiteral("%1, richtig").arg(zeile.simplified()));

    beschriftungen_[r][0] = schildAn(r == 7 ? QStringLiteral("lpl_spiel_7") : QStringLiteral("lbl_spiel_%1").arg(r),
                                     zeile, 16, 16 + 28 * k);
    beschriftungen_[r][1] = schildAn((r >= 12 ? QStringLiteral("lbl_weiss_%1") : QStringLiteral("lbl_wiess_%1")).arg(r),
                                     QStringLiteral("gut"), 291, 14 + 28 * k);
    beschriftungen_[r][2] = schildAn(QStringLiteral("lbl_schwarz_%1").arg(r), QStringLiteral("richtig"), 368, 14 + 28 * k);
  }
  Panel->setMinimumSize(px(kBreite), px(12 + 28 * 14 + 21 + 12));

  auto* mitte = new QWidget(this);
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addWidget(rib_knobelfux);
  spalte->addWidget(Panel, 1);
  setCentralWidget(mitte);
}

void Tfrm_main::erzeugeStatusleiste()
{
  auto* leiste = statusBar();
  leiste->setObjectName(QStringLiteral("StatusBar"));
  leiste->setSizeGripEnabled(false);
  const int breiten[] = {300, 100, 50};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(leiste);
    panel->setObjectName(QStringLiteral("StatusBar_panel_%1").arg(i));
    panel->setMinimumWidth(breiten[i]);
    statusPanels_[static_cast<std::size_t>(i)] = panel;
  }
  statusPanels_[0]->setText(QStringLiteral("Mögliche Ziffern : 0 - 9"));
  statusPanels_[1]->setText(QString::fromUtf8(kf::kUhrNull.data(), static_cast<qsizetype>(kf::kUhrNull.size())));
  statusPanels_[1]->setAccessibleName(QStringLiteral("Spielzeit"));
  statusPanels_[2]->setFixedWidth(50);
  moeglichPanel_ = new QLabel(leiste);
  moeglichPanel_->setObjectName(QStringLiteral("StatusBar_moeglich"));
  moeglichPanel_->setAccessibleName(QStringLiteral("Mögliche Zahlen"));
  moeglichPanel_->hide();
  leiste->addWidget(statusPanels_[0], 1);
  leiste->addPermanentWidget(moeglichPanel_);
  leiste->addPermanentWidget(statusPanels_[1]);
  leiste->addPermanentWidget(statusPanels_[2]);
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
  spiel.start();
  zeig(spiel.spiele > 14, spiel.ziffern > 5);
  zeigeSpiel();
}

bool Tfrm_main::eventFilter(QObject* objekt, QEvent* ereignis)
{
  if (ereignis->type() == QEvent::StatusTip) {  // eventHint
    statusPanels_[0]->setText(static_cast<QStatusTipEvent*>(ereignis)->tip());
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

QLineEdit* Tfrm_main::feld(int zeile, int spalte) const
{
  return felder_.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
}

QLabel* Tfrm_main::statusPanel(int index) const
{
  return statusPanels_.at(static_cast<std::size_t>(index));
}

void Tfrm_main::zeig(bool rows15, bool digits6)
{
  for (int r = 0; r < kf::kZeilen; ++r) {
    const bool zeileDa = kf::zeileSichtbar(r, rows15);
    for (int c = 0; c < kf::kZiffernMax; ++c)
      felder_[r][c]->setVisible(kf::zelleSichtbar(r, c, rows15, digits6));
    felder_[r][kf::kSpalteGut]->setVisible(zeileDa);
    felder_[r][kf::kSpalteRichtig]->setVisible(zeileDa);
    for (QLabel* schild : beschriftungen_[r])
      schild->setVisible(zeileDa);
  }
}

void Tfrm_main::zeigeSpiel()
{
  for (int r = 0; r < kf::kZeilen; ++r)
    for (int c = 0; c < kf::kSpalten; ++c)
      felder_[r][c]->setText(QString::fromStdString(spiel.zelle(r, c)));
  statusPanels_[1]->setText(QString::fromStdString(spiel.uhrAnzeige));
  zeigeHilfen();
  if (spiel.uhrLaeuft && !Timer.isActive())
    Timer.start();
  else if (!spiel.uhrLaeuft)
    Timer.stop();
}

void Tfrm_main::loesch()
{
  spiel.loesch();
  zeigeSpiel();
}

void Tfrm_main::neustart()
{
  spiel.neustart();
  zeigeSpiel();
}

void Tfrm_main::TimerTimer()
{
  statusPanels_[1]->setText(QString::fromStdString(spiel.tick()));
}

void Tfrm_main::PanelDblClick()
{
  showMinimized();
}

void Tfrm_main::AppException(const QString& meldung)
{
  frage_->fehler(this, meldung + QStringLiteral(". Es ist ein Fehler in der Applikation aufgetreten."));
}

void Tfrm_main::act_beendenExecute()
{
  close();
}

void Tfrm_main::act_spielExecute()
{
  dlg_spiel_->zeigeFuenfUndSechs(spiel.ziffern > 5);
  if (act_hilfen->isChecked())
    dlg_spiel_->setzeUrteil([this](const kf::Ziffern& tipp) { return urteil(tipp); });
  else
    dlg_spiel_->setzeUrteil({});
  const int antwort = frage_->modal(*dlg_spiel_);
  dlg_spiel_->setzeUrteil({});
  if (antwort != QDialog::Accepted)
    return;

  const kf::Zug zug = spiel.rate(dlg_spiel_->tipp());
  zeigeSpiel();
  if (zug.ausgang == kf::Ausgang::weiter)
    return;

  // The clock has stopped already; the message shows the final time beside it.
  frage_->information(this, QString::fromStdString(zug.meldung));
  neustart();
  if (zug.ausgang == kf::Ausgang::gewonnen)
    dlg_spiel_->btn_resetClick();
}

void Tfrm_main::act_optionenExecute()
{
  auto& d = *dlg_optionen_;
  d.rgr_spiele->setItemIndex(spiel.spiele < 13 ? 1 : 0);
  d.rgr_zahlen->setItemIndex(spiel.ziffern < 5 ? 1 : 0);
  d.rgr_zeit->setItemIndex(spiel.zeit ? 1 : 0);
  d.rgr_gleich->setItemIndex(spiel.doppelt ? 0 : 1);
  if (frage_->modal(d) != QDialog::Accepted)
    return;

  // The game that ends is saved with its own options, so ask before applying the new ones.
  if (!frageUndSpeichere(Anlass::optionen))
    return;
  spiel.spiele = d.rgr_spiele->itemIndex() == 0 ? 15 : 12;
  spiel.ziffern = d.rgr_zahlen->itemIndex() == 0 ? 6 : 4;
  spiel.zeit = d.rgr_zeit->itemIndex() != 0;
  spiel.doppelt = d.rgr_gleich->itemIndex() == 0;
  zeig(d.rgr_spiele->itemIndex() == 0, d.rgr_zahlen->itemIndex() == 0);
  neustart();
}

void Tfrm_main::kurz_spielExecute()
{
  act_spielExecute();
}

void Tfrm_main::kurz_optionenExecute()
{
  act_optionenExecute();
}


