// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_dlg.cpp: the statistics window.
#include "statistik_dlg.h"

#include "farben.h"
#include "fehler.h"
#include "hilfethema.h"
#include "kommandozeile.h"
#include "ordner.h"
#include "rueckblick.h"
#include "rueckblick_dlg.h"
#include "tabellenzelle.h"
#include "teilen.h"
#include "verteilung.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using kf::statistik::Werte;

namespace {

// This limits only the list of last games. lies() asks for the figures without it, and for the
// list without the group, so the list does not follow the group chosen.
constexpr int kLetzte = 100;

// Row headings of the figures table, which takes its row count from here. spalte() must return its
// values in this order and number, because zeigeWerte() pairs the two by index alone.
const QStringList kMasse = {
    QStringLiteral("Spiele"),           QStringLiteral("Gewonnen"),
    QStringLiteral("Verloren"),         QStringLiteral("Aufgegeben"),
    QStringLiteral("Gewinnquote"),      QStringLiteral("Ø Zeilen bis zum Sieg"),
    QStringLiteral("Median der Zeilen"), QStringLiteral("Bester Sieg"),
    QStringLiteral("Aktuelle Serie"),   QStringLiteral("Längste Serie"),
    QStringLiteral("Beste Zeit"),       QStringLiteral("Ø Zeit eines Sieges")};

QString zahl(double wert, int stellen = 1)
{
  return QLocale(QLocale::German).toString(wert, 'f', stellen);
}

// One column of the figures table, in the order of kMasse. Counts and series show 0 when there is
// nothing, while missing values show a dash.
QStringList spalte(const Werte& w)
{
  const QString strich = QStringLiteral("–");
  const auto zeilen = [](int n) { return n == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(n); };
  const auto serie = [](int n) { return n == 1 ? QStringLiteral("1 Sieg") : QStringLiteral("%1 Siege").arg(n); };
  // quote() is a fraction, so 0.625 reads "62,5 %". The mean time is rounded by adding 0.5 before
  // the cast cuts the fraction off: 83.5 gives 84.
  return {QString::number(w.spiele),
          QString::number(w.gewonnen),
          QString::number(w.verloren),
          QString::number(w.aufgegeben),
          w.spiele == 0 ? strich : zahl(100.0 * w.quote()) + QStringLiteral(" %"),
          w.mittelZeilen ? zahl(*w.mittelZeilen, 2) : strich,
          w.medianZeilen ? zahl(*w.medianZeilen) : strich,
          w.besteZeilen ? zeilen(*w.besteZeilen) : strich,
          serie(w.serie),
          serie(w.laengsteSerie),
          w.besteZeit ? kf::statistik::zeitText(*w.besteZeit) : strich,
          w.mittelZeit ? kf::statistik::zeitText(static_cast<std::uint32_t>(*w.mittelZeit + 0.5)) : strich};
}

}  // namespace

// An entry's place here is also its index in the combo box, and lade() and zeigeVerteilung() turn
// that index back into options, so the order must be the same at each call. Six digits come before
// four, 15 rows before 12, and `doppelt` true before false: six digits, 12 rows, true is index 2;
// four digits, 12 rows, false is index 7.
std::vector<kf::Optionen> Tdlg_statistik::spielarten()
{
  std::vector<kf::Optionen> alle;
  for (const int ziffern : {6, 4})
    for (const int zeilen : {15, 12})
      for (const bool doppelt : {true, false})
        alle.push_back({zeilen, ziffern, false, doppelt});
  return alle;
}

// The parts are built in the order they need each other: the buttons connect to the list of games,
// and the layout takes them all. lade() comes last, since it writes to leer_ and starts the first
// read; the tables stay empty until its result arrives.
Tdlg_statistik::Tdlg_statistik(kf::statistik::Speicher& speicher, Fensterrueckfrage& frage, const kf::Optionen& optionen,
                               QWidget* eltern)
    : QDialog(eltern), speicher_(speicher), frage_(frage)
{
  setObjectName(QStringLiteral("dlg_statistik"));
  setWindowTitle(QStringLiteral("Statistik"));
  setzeHilfe(this, Hilfethema::statistik);

  baueSpielart(optionen);
  baueWerte();
  diagramm_ = new Verteilungsdiagramm(this);
  leer_ = new QLabel(this);
  leer_->setObjectName(QStringLiteral("lbl_leer"));
  leer_->setTextFormat(Qt::PlainText);
  tag_ = new QLabel(this);
  tag_->setObjectName(QStringLiteral("lbl_tagesspiel"));
  tag_->setTextFormat(Qt::PlainText);
  tag_->setWordWrap(true);
  baueSpiele();
  ordneAn(baueKnoepfe());
  resize(960, 720);
  lade();
}

// The group of games shown: the setup on the board at first.
void Tdlg_statistik::baueSpielart(const kf::Optionen& optionen)
{
  spielart_ = new QComboBox(this);
  spielart_->setObjectName(QStringLiteral("cmb_spielart"));
  const auto alle = spielarten();
  for (const kf::Optionen& a : alle)
    spielart_->addItem(kf::statistik::optionenText(a));
  // Options that match no entry give the end of the list, index 8, and the remainder turns that
  // into 0, the first entry. The 8 is the length of spielarten() and must change with it.
  spielart_->setCurrentIndex(static_cast<int>(std::find(alle.begin(), alle.end(), optionen.ohneUhr()) - alle.begin()) % 8);
  // Connected only after the index is set, so that filling the box starts no read while leer_ and
  // the tables are not yet made.
  connect(spielart_, &QComboBox::currentIndexChanged, this, [this] { lade(); });
}

// The figures, without help and with it side by side.
void Tdlg_statistik::baueWerte()
{
  werte_ = new QTableWidget(static_cast<int>(kMasse.size()), 2, this);
  werte_->setObjectName(QStringLiteral("tab_werte"));
  werte_->setHorizontalHeaderLabels({QStringLiteral("Ohne Hilfe"), QStringLiteral("Mit Hilfe")});
  werte_->horizontalHeaderItem(1)->setToolTip(
      QStringLiteral("Spiele, in denen die Hilfen an waren oder ein Tipp genommen wurde"));
  werte_->setVerticalHeaderLabels(kMasse);
  werte_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  werte_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  werte_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  werte_->verticalHeader()->setDefaultSectionSize(werte_->fontMetrics().height() + 6);
  werte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  werte_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  werte_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  werte_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  werte_->setMinimumWidth(340);
  // One stop for Tab: the arrows walk the cells, Tab goes on to the next part of the window.
  werte_->setTabKeyNavigation(false);
}

// The last games, one row each; Enter or a double click opens a game's review.
void Tdlg_statistik::baueSpiele()
{
  spiele_ = new QTableWidget(0, 6, this);
  spiele_->setAccessibleName(QStringLiteral("Letzte Spiele"));
  spiele_->setObjectName(QStringLiteral("tab_spiele"));
  spiele_->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Spielart"), QStringLiteral("Ergebnis"),
                                      QStringLiteral("Zeilen"), QStringLiteral("Zeit"), QStringLiteral("Hilfe")});
  spiele_->verticalHeader()->hide();
  spiele_->verticalHeader()->setDefaultSectionSize(spiele_->fontMetrics().height() + 6);
  spiele_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  spiele_->setSelectionBehavior(QAbstractItemView::SelectRows);
  spiele_->setSelectionMode(QAbstractItemView::SingleSelection);
  spiele_->horizontalHeader()->setStretchLastSection(true);
  spiele_->setTabKeyNavigation(false);
  spiele_->installEventFilter(this);
  spiele_->setToolTip(QStringLiteral("Doppelklick oder Eingabetaste öffnet den Rückblick auf das Spiel"));
  connect(spiele_, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int) { zeigeRueckblick(zeile); });
}

// Needs baueSpiele() before it, for the connections to spiele_. The review button is a member
// because it is switched on and off later; the others are only handed on to ordneAn().
Tdlg_statistik::Knoepfe Tdlg_statistik::baueKnoepfe()
{
  Knoepfe k;
  rueckblick_ = new QPushButton(QStringLiteral("&Rückblick..."), this);
  rueckblick_->setObjectName(QStringLiteral("btn_rueckblick"));
  k.exportieren = new QPushButton(QStringLiteral("Als &CSV exportieren..."), this);
  k.exportieren->setObjectName(QStringLiteral("btn_export"));
  k.zuruecksetzen = new QPushButton(QStringLiteral("Statistik &zurücksetzen..."), this);
  k.zuruecksetzen->setObjectName(QStringLiteral("btn_zuruecksetzen"));
  k.schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
  k.schliessen->setObjectName(QStringLiteral("btn_schliessen"));
  // Enter closes the window; it never deletes anything.
  k.schliessen->setDefault(true);

  connect(k.schliessen, &QPushButton::clicked, this, &QDialog::reject);
  connect(spiele_, &QTableWidget::itemSelectionChanged, this,
          [this] { rueckblick_->setEnabled(!spiele_->selectedItems().isEmpty()); });
  connect(rueckblick_, &QPushButton::clicked, this, [this] { zeigeRueckblick(spiele_->currentRow()); });
  connect(k.exportieren, &QPushButton::clicked, this, [this] { exportiere(); });
  connect(k.zuruecksetzen, &QPushButton::clicked, this, [this] { setzeZurueck(); });
  return k;
}

// The group on top, the figures beside the chart, the last games, the buttons; Tab walks
// the window from top to bottom, then the buttons from left to right.
void Tdlg_statistik::ordneAn(const Knoepfe& k)
{
  auto* spielartText = new QLabel(QStringLiteral("Spiel&art:"), this);
  spielartText->setBuddy(spielart_);
  auto* oben = new QHBoxLayout;
  oben->addWidget(spielartText);
  oben->addWidget(spielart_);
  oben->addStretch(1);

  auto* links = new QVBoxLayout;
  links->addWidget(werte_);
  links->addWidget(tag_);
  links->addStretch(1);
  auto* mitte = new QHBoxLayout;
  mitte->addLayout(links);
  mitte->addWidget(diagramm_, 1);

  // The buttons in a row of our own: a button box would tie them into a Tab circle of
  // their own, out of which Tab never comes back to the top of the window.
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(k.zuruecksetzen);
  knoepfe->addStretch(1);
  for (QPushButton* knopf : {rueckblick_, k.exportieren, k.schliessen})
    knoepfe->addWidget(knopf);

  auto* letzteText = new QLabel(QStringLiteral("&Letzte Spiele:"), this);
  letzteText->setBuddy(spiele_);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(oben);
  spalte->addLayout(mitte, 3);
  spalte->addWidget(leer_);
  spalte->addWidget(letzteText);
  spalte->addWidget(spiele_, 2);
  spalte->addLayout(knoepfe);

  QWidget* reihe[] = {spielart_, werte_, spiele_, k.zuruecksetzen, rueckblick_, k.exportieren, k.schliessen};
  for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
    setTabOrder(reihe[i], reihe[i + 1]);
  spielart_->setFocus(Qt::OtherFocusReason);
}

bool Tdlg_statistik::eventFilter(QObject* objekt, QEvent* ereignis)
{
  // Enter on a game of the list opens its review (and does not close the window).
  if (objekt == spiele_ && ereignis->type() == QEvent::KeyPress) {
    // Without a current row the key goes on to the base class and acts as usual in the dialog;
    // returning true ends it here.
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && spiele_->currentRow() >= 0) {
      zeigeRueckblick(spiele_->currentRow());
      return true;
    }
  }
  return QDialog::eventFilter(objekt, ereignis);
}

Tdlg_statistik::Gelesen Tdlg_statistik::lies(const QString& datei, const kf::Optionen& gruppe, const QDate& heute)
{
  // On the reading thread: a store object, and so a connection, of its own.
  Gelesen g;
  kf::statistik::Speicher leser(datei);
  try {
    // The first call that fails ends the reading: values already fetched stay in g, the rest keep
    // their defaults, and zeige() shows what is there along with the error text.
    g.werte = leser.werte(gruppe);
    g.tag = leser.tageswerte(gruppe, heute);
    g.letzte = leser.letzte(kLetzte);
    g.unbrauchbar = leser.unbrauchbar();
  } catch (const kf::Fehler& e) {
    g.fehler = QString::fromUtf8(e.what());
  }
  g.hinweis = leser.nimmHinweis();
  return g;
}

// One read runs at a time. liest_ is true while the window awaits figures, laeuft_ while a job is
// out, and nochmal_ when another read was asked for meanwhile. Choosing groups A, B and C quickly
// reads A and notes for B and C only that something changed; when A's result arrives it is
// dropped, and the group the box then shows, C, is read.
void Tdlg_statistik::lade()
{
  liest_ = true;
  leer_->setText(QStringLiteral("Die Statistik wird gelesen …"));
  if (laeuft_) {
    nochmal_ = true;
    return;
  }
  laeuft_ = true;
  const kf::Optionen gewaehlt = spielarten().at(static_cast<std::size_t>(std::max(0, spielart_->currentIndex())));
  // File name, group and today's date are copied before the job starts, so the reading thread
  // touches neither the widgets nor the members of the dialog.
  const auto lesen = [datei = speicher_.datei(), gewaehlt, heute = alsQDate(heute())](const Auftraege::Lauf&) {
    return lies(datei, gewaehlt, heute);
  };
  const auto zeigen = [this](Gelesen g) {
    // Reset first, or the lade() below would take this job for a running one and only set nochmal_
    // again.
    laeuft_ = false;
    if (g.hinweis)
      frage_.fehler(g.hinweis.text);
    // exchange() clears the mark while testing it; left set, each result would start another read
    // and none would ever be shown.
    if (std::exchange(nochmal_, false)) {
      lade();  // the group chosen last
      return;
    }
    // liest_ falls only when a result is really shown, not when a newer read replaces it. gezeigt_
    // keeps the result, so that a palette change or a finished export can show it again without
    // reading.
    liest_ = false;
    gezeigt_ = std::move(g);
    zeige(*gezeigt_);
    Q_EMIT werteGezeigt();
  };
  leser_.starte(lesen, zeigen, {}, Auftraege::Bindung::frei);
}

bool Tdlg_statistik::warteAufWerte(int millisekunden)
{
  leser_.warte(millisekunden);
  return !liest();
}

// letzte_ comes first because zeigeLetzte() fills the list from it, and leer_ is set before
// zeigeLetzte(), which adds its own text only to an empty line. An error outranks the count of
// damaged entries.
void Tdlg_statistik::zeige(const Gelesen& g)
{
  letzte_ = g.letzte;
  tag_->setText(g.tag ? tageText(*g.tag) : QString());
  if (!g.fehler.isEmpty())
    leer_->setText(g.fehler + QStringLiteral(" Die Statistik kann nicht gelesen werden."));
  else if (g.unbrauchbar == 0)
    leer_->clear();
  else if (g.unbrauchbar == 1)
    leer_->setText(QStringLiteral("Ein Eintrag der Statistik ist beschädigt und wird übergangen."));
  else
    leer_->setText(QStringLiteral("%1 Einträge der Statistik sind beschädigt und werden übergangen.").arg(g.unbrauchbar));
  zeigeWerte(g.werte);
  zeigeVerteilung(g.werte);
  zeigeLetzte();
}

void Tdlg_statistik::zeigeWerte(const kf::statistik::Uebersicht& u)
{
  const QStringList ohne = spalte(u.ohneHilfe);
  const QStringList mit = spalte(u.mitHilfe);
  for (int r = 0; r < werte_->rowCount(); ++r) {
    // setItem() takes ownership of the new item and deletes the one it replaces, so the table can
    // be refilled any number of times.
    werte_->setItem(r, 0, zelle(ohne[r]));
    werte_->setItem(r, 1, zelle(mit[r]));
  }
}

void Tdlg_statistik::zeigeVerteilung(const kf::statistik::Uebersicht& u)
{
  const kf::Optionen art = spielarten().at(static_cast<std::size_t>(std::max(0, spielart_->currentIndex())));
  const int bis = art.zeilen();
  // Turns the sparse counts, keyed by number of rows, into one value for each row number. With 12
  // rows, {3: 2, 12: 1} gives 2 at index 2, 1 at index 11 and 0 elsewhere. A key outside 1 to 12
  // is skipped, as it would write beyond the vector.
  const auto reihe = [bis](const QString& name, const std::map<int, int>& verteilung, const QColor& farbe) {
    Verteilungsdiagramm::Reihe r{name, farbe, std::vector<int>(static_cast<std::size_t>(bis), 0), true};
    for (const auto& [zeilen, n] : verteilung)
      if (zeilen >= 1 && zeilen <= bis)
        r.anzahlen[static_cast<std::size_t>(zeilen - 1)] = n;
    return r;
  };
  // From the palette: the player's own wins in the highlight, those with help the highlight
  // halfway to the text, the solver a grey between ground and text.
  const QPalette p = palette();
  diagramm_->zeige(bis, {reihe(QStringLiteral("Ohne Hilfe"), u.ohneHilfe.verteilung, p.color(QPalette::Highlight)),
                         reihe(QStringLiteral("Mit Hilfe"), u.mitHilfe.verteilung,
                               mische(p.color(QPalette::Highlight), p.color(QPalette::WindowText), 0.5)),
                         reihe(QStringLiteral("Löser"), kf::loeserVerteilung(art.aufbau()),
                               mische(p.color(QPalette::Window), p.color(QPalette::WindowText), 0.45))});
  // The solver's figures are games over every secret, not wins of the player's.
  auto reihen = diagramm_->reihen();
  // `reihen` is a copy, so the changed flag reaches the chart only through the second zeige().
  // back() is the solver because its series is listed last above.
  reihen.back().siegeInDerLegende = false;
  diagramm_->zeige(bis, std::move(reihen));
}

void Tdlg_statistik::changeEvent(QEvent* ereignis)
{
  QDialog::changeEvent(ereignis);
  if (ereignis->type() == QEvent::PaletteChange && gezeigt_ && !liest_)
    zeige(*gezeigt_);  // the bars take their colours anew (figures on their way come in them)
}

// Row r of the table is entry r of letzte_. zeigeRueckblick() relies on that, so the table must
// not be sorted on its own.
void Tdlg_statistik::zeigeLetzte()
{
  const QLocale deutsch(QLocale::German);
  spiele_->setRowCount(static_cast<int>(letzte_.size()));
  for (int r = 0; r < spiele_->rowCount(); ++r) {
    const auto& e = letzte_[static_cast<std::size_t>(r)];
    spiele_->setItem(r, 0, zelle(deutsch.toString(e.ende.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm")), Qt::AlignLeft | Qt::AlignVCenter));
    spiele_->setItem(r, 1, zelle(kf::statistik::optionenText(e.optionen), Qt::AlignLeft | Qt::AlignVCenter));
    spiele_->setItem(r, 2, zelle(kf::statistik::ergebnisText(e.ergebnis), Qt::AlignLeft | Qt::AlignVCenter));
    spiele_->setItem(r, 3, zelle(QString::number(e.zeilen.size())));
    spiele_->setItem(r, 4, zelle(kf::statistik::zeitText(e.sekunden)));
    // A game without help shows a dash, one Tipp without hints "1 Tipp", two with hints "2 Tipps,
    // Hilfen", and hints alone "Hilfen".
    spiele_->setItem(r, 5, zelle(!e.mitHilfe()  ? QStringLiteral("–")
                                 : e.tipps > 0 ? QStringLiteral("%1 Tipp%2%3")
                                                     .arg(e.tipps)
                                                     .arg(e.tipps == 1 ? QString() : QStringLiteral("s"))
                                                     .arg(e.hilfen ? QStringLiteral(", Hilfen") : QString())
                                               : QStringLiteral("Hilfen"),
                                 Qt::AlignLeft | Qt::AlignVCenter));
    // Which game it was, with its number to play it again.
    for (int c = 0; c < spiele_->columnCount(); ++c)
      spiele_->item(r, c)->setToolTip(spielName(e));
  }
  spiele_->resizeColumnsToContents();
  rueckblick_->setEnabled(false);
  // Only on an empty line, so that an error or a note about damaged entries is not overwritten.
  if (letzte_.empty() && leer_->text().isEmpty())
    leer_->setText(QStringLiteral("Es wurde noch kein Spiel aufgezeichnet."));
}

// The button, a double click and Enter all end here. The range check also covers -1, which
// currentRow() gives when no row is current.
void Tdlg_statistik::zeigeRueckblick(int zeile)
{
  if (zeile < 0 || zeile >= static_cast<int>(letzte_.size()))
    return;
  Tdlg_rueckblick dlg(letzte_[static_cast<std::size_t>(zeile)], this);
  frage_.modal(dlg);
}

// Runs `was` on a store object of its own, as lies() does. A kf::Fehler becomes the returned text,
// and an empty text means success. `wofuer` is appended directly to the error, so it begins with a
// space. `danach` runs after success and failure alike. arbeit_ has room for one job, so callers
// ask arbeitet() first.
void Tdlg_statistik::arbeite(std::function<void(kf::statistik::Speicher&)> was, const QString& wofuer,
                             std::function<void()> danach)
{
  arbeit_ = arbeiter_.starte(
      [datei = speicher_.datei(), was = std::move(was)](const Auftraege::Lauf&) -> QString {
        kf::statistik::Speicher speicher(datei);
        try {
          was(speicher);
        } catch (const kf::Fehler& e) {
          return QString::fromUtf8(e.what());
        }
        return {};
      },
      [this, wofuer, danach = std::move(danach)](const QString& fehler) {
        arbeit_ = 0;
        if (!fehler.isEmpty())
          frage_.fehler(fehler + wofuer);
        danach();
      },
      {}, Auftraege::Bindung::frei);
}

void Tdlg_statistik::exportiere()
{
  if (arbeitet())
    return;
  const QString vorschlag = QDir(dokumentenOrdner()).filePath(QStringLiteral("knobelfux-statistik.csv"));
  QString datei = frage_.exportDatei(vorschlag);
  if (datei.isEmpty())
    return;
  // "spiele.CSV" stays as it is, "spiele" becomes "spiele.csv" and "spiele.txt" becomes
  // "spiele.txt.csv".
  if (!datei.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
    datei += QLatin1String(".csv");
  leer_->setText(QStringLiteral("Die Statistik wird exportiert …"));
  // The export text has replaced what leer_ said, so the last result is shown again to bring its
  // own line back; before the first result the line is just cleared.
  arbeite([datei](kf::statistik::Speicher& s) { s.exportiere(datei); },
          QStringLiteral(" Die Statistik wurde nicht exportiert."), [this] {
            if (gezeigt_)
              zeige(*gezeigt_);
            else
              leer_->clear();
          });
}

void Tdlg_statistik::setzeZurueck()
{
  if (arbeitet())
    return;
  if (!frage_.jaNeinVorsichtig(QStringLiteral("Soll die ganze Statistik gelöscht werden? Alle aufgezeichneten Spiele "
                                              "gehen verloren.")))
    return;
  // lade() follows a failure too, so the window shows what the store then holds instead of
  // assuming that it is empty.
  arbeite([](kf::statistik::Speicher& s) { s.setzeZurueck(); }, QStringLiteral(" Die Statistik wurde nicht zurückgesetzt."),
          [this] { lade(); });
}
