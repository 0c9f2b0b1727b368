// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// rueckblick_dlg.cpp: the review window.
#include "rueckblick_dlg.h"

#include "farben.h"
#include "hilfethema.h"
#include "tabellenzelle.h"
#include "teilen.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shows the review of one recorded game as a headline, a table with a row per guess, and a
// verdict. The constructor evaluates the game at once and fills every column but the solver's,
// which starts as "…". rechneAb then works through the rows in background jobs, and each result
// goes to zeigeLoeser, which fills the cell and renews the verdict after row 0. offen_ counts the
// rows still waiting, and nichtsNeues_ lists those faerbe tints. The cells must exist before
// faerbe or the first job runs, because both use item() without a null check.
enum Spalte { kZeile, kVersuch, kGut, kRichtig, kVorher, kDanach, kBit, kKonnte, kLoeser, kSpalten };

// Joins the first n digits with spaces and shows a value of 10 or more as "?", so 1, 2, 12, 3
// becomes "1 2 ? 3". z must hold at least n entries.
QString ziffernText(const kf::Ziffern& z, int n)
{
  QString text;
  for (int i = 0; i < n; ++i) {
    if (i > 0)
      text += u' ';
    const auto d = z[static_cast<std::size_t>(i)];
    text += d < 10 ? QString::number(d) : QStringLiteral("?");
  }
  return text;
}

}  // namespace

Tdlg_rueckblick::Tdlg_rueckblick(const kf::statistik::Eintrag& eintrag, QWidget* eltern)
    : QDialog(eltern), eintrag_(eintrag)
{
  setObjectName(QStringLiteral("dlg_rueckblick"));
  setWindowTitle(QStringLiteral("Rückblick"));
  setzeHilfe(this, Hilfethema::spiel);
  const kf::Aufbau aufbau = eintrag.optionen.aufbau();
  // The table takes its row count from this result, while rechneAb counts the rows of the entry.
  // The two must agree, or a solver figure would have no cell to go to.
  rueckblick_ = kf::werteAus(aufbau, eintrag.geheim, eintrag.zeilen);
  const QLocale deutsch(QLocale::German);

  const QString ergebnis = eintrag.ergebnis == kf::statistik::Ergebnis::gewonnen
                               ? QStringLiteral("gewonnen in %1 Zeilen").arg(eintrag.zeilen.size())
                               : QStringLiteral("%1 nach %2 Zeilen")
                                     .arg(kf::statistik::ergebnisText(eintrag.ergebnis))
                                     .arg(eintrag.zeilen.size());
  // One call of arg() fills all six places together, so a percent sign inside an inserted text is
  // not taken for a placeholder. One hint gives " (1 Tipp)", three give " (3 Tipps)", and none
  // leaves %4 empty.
  auto* kopf = new QLabel(
      QStringLiteral("Gesucht war %1 – %2 – %3%4\n%5, Spielzeit %6")
          .arg(ziffernText(eintrag.geheim, aufbau.ziffern), ergebnis,
               eintrag.mitHilfe() ? QStringLiteral("mit Hilfe") : QStringLiteral("ohne Hilfe"),
               eintrag.tipps > 0 ? QStringLiteral(" (%1 Tipp%2)").arg(eintrag.tipps).arg(eintrag.tipps == 1 ? QString() : QStringLiteral("s"))
                                 : QString(),
               kf::statistik::optionenText(eintrag.optionen) + QStringLiteral(", ")
                   + deutsch.toString(eintrag.ende.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm")),
               kf::statistik::zeitText(eintrag.sekunden)),
      this);
  kopf->setObjectName(QStringLiteral("lbl_kopf"));
  kopf->setTextFormat(Qt::PlainText);
  kopf->setText(kopf->text() + QLatin1Char('\n') + spielName(eintrag));

  // kSpalten stands last in the enum and so equals the number of columns, nine. A new column goes
  // before it and needs its heading at the same position in the list below.
  tabelle_ = new QTableWidget(static_cast<int>(rueckblick_.zeilen.size()), kSpalten, this);
  tabelle_->setObjectName(QStringLiteral("tab_zeilen"));
  // The rows are named as on the board: "Spiel 0" is the first.
  tabelle_->setHorizontalHeaderLabels({QStringLiteral("Spiel"), QStringLiteral("Versuch"), QStringLiteral("gut"),
                                       QStringLiteral("richtig"), QStringLiteral("Möglich davor"),
                                       QStringLiteral("Möglich danach"), QStringLiteral("Information"),
                                       QStringLiteral("Konnte es sein?"), QStringLiteral("Löser ab hier")});
  tabelle_->horizontalHeaderItem(kBit)->setToolTip(QStringLiteral("Wie viel die Zeile verriet: log₂(davor / danach), in Bit"));
  tabelle_->horizontalHeaderItem(kKonnte)->setToolTip(
      QStringLiteral("Ob der Versuch zu allen Zeilen davor passte, also die gesuchte Zahl sein konnte"));
  tabelle_->horizontalHeaderItem(kLoeser)->setToolTip(
      QStringLiteral("Wie viele Züge der Löser von dieser Zeile an (sie eingeschlossen) gebraucht hätte"));
  tabelle_->verticalHeader()->hide();
  tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 6);
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int r = 0; r < tabelle_->rowCount(); ++r) {
    const kf::Rueckblickzeile& z = rueckblick_.zeilen[static_cast<std::size_t>(r)];
    tabelle_->setItem(r, kZeile, zelle(QString::number(r)));
    tabelle_->setItem(r, kVersuch, zelle(ziffernText(z.versuch.tipp, aufbau.ziffern), Qt::AlignCenter));
    tabelle_->setItem(r, kRichtig, zelle(QString::number(z.versuch.bewertung.richtig)));
    tabelle_->setItem(r, kGut, zelle(QString::number(z.versuch.bewertung.gut)));
    // The German locale groups the thousands, so 5040 is shown as "5.040".
    tabelle_->setItem(r, kVorher, zelle(deutsch.toString(static_cast<qulonglong>(z.vorher))));
    tabelle_->setItem(r, kDanach, zelle(deutsch.toString(static_cast<qulonglong>(z.danach))));
    // Two decimals with a German comma: a row that cut 1000 possibilities to 250 tells log₂(4),
    // shown as "2,00 Bit".
    tabelle_->setItem(r, kBit, zelle(deutsch.toString(z.bits, 'f', 2) + QStringLiteral(" Bit")));
    tabelle_->setItem(r, kKonnte, zelle(z.konnteSein ? QStringLiteral("ja") : QStringLiteral("nein"), Qt::AlignCenter));
    // A placeholder until the solver's job for this row is done. zeigeLoeser only changes the text
    // of this item, so it has to be there.
    tabelle_->setItem(r, kLoeser, zelle(QStringLiteral("…")));
    // An unchanged count means the row ruled nothing out. The last row of a won game is exempt:
    // with one possibility before and one after, it still found the number.
    if (z.danach == z.vorher && !(rueckblick_.gewonnen && r + 1 == tabelle_->rowCount()))
      nichtsNeues_.push_back(r);
  }
  faerbe();
  tabelle_->resizeColumnsToContents();
  tabelle_->horizontalHeader()->setStretchLastSection(true);

  urteil_ = new QLabel(this);
  urteil_->setObjectName(QStringLiteral("lbl_urteil"));
  urteil_->setTextFormat(Qt::PlainText);
  urteil_->setWordWrap(true);
  urteil_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  urteil_->setMargin(6);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
  knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Schließen"));
  knoepfe->button(QDialogButtonBox::Close)->setDefault(true);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The result to pass on, without a digit of the secret or of a guess.
  auto* teilen = knoepfe->addButton(QStringLiteral("Ergebnis &teilen"), QDialogButtonBox::ActionRole);
  teilen->setObjectName(QStringLiteral("btn_teilen"));
  teilen->setToolTip(QStringLiteral("Kopiert das Ergebnis ohne Ziffern in die Zwischenablage"));
  connect(teilen, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(teilText(eintrag_)); });

  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(kopf);
  spalte->addWidget(tabelle_, 1);
  spalte->addWidget(urteil_);
  spalte->addWidget(knoepfe);
  // The height grows with the number of rows up to 15; a longer game scrolls in the table.
  resize(760, 250 + (fontMetrics().height() + 6) * std::min(tabelle_->rowCount(), 15));
  // Set before the first verdict, which says that the solver is still at work only while rows are
  // open.
  offen_ = tabelle_->rowCount();
  zeigeUrteil();

  // The solver from every row on, the first row first (the verdict names it).
  rechneAb(0);
}

// Starts the solver for row `ab`, and the finished job starts the next one, so the figures arrive
// in row order. A game of three rows runs jobs 0, 1 and 2, and the call with 3 ends the chain; a
// game without rows starts none.
void Tdlg_rueckblick::rechneAb(std::size_t ab)
{
  // One row after the other, each a job of its own; the jobs stop when the window goes.
  if (ab >= eintrag_.zeilen.size())
    return;
  // The job carries its own copies of the setup, the secret and the rows, so the calculation does
  // not reach into the dialog. lauf.stopp is handed to the solver so that it can break off early.
  rechner_.starte(
      [aufbau = eintrag_.optionen.aufbau(), geheim = eintrag_.geheim, zeilen = eintrag_.zeilen,
       ab](const Auftraege::Lauf& lauf) {
        // 0: no secret fits the rows (only a damaged game brings that).
        return kf::loeserZuegeAb(aufbau, geheim, zeilen, ab, lauf.stopp).value_or(0);
      },
      [this, ab](int zuege) {
        zeigeLoeser(static_cast<int>(ab), zuege);
        rechneAb(ab + 1);
      },
      {}, Auftraege::Bindung::frei);
}

void Tdlg_rueckblick::faerbe()
{
  // A row that brought nothing new stands out in a quiet tint between ground and text,
  // with the palette's text on it: readable on a light and a dark desktop.
  const QPalette p = tabelle_->palette();
  const QBrush grund(mische(p.color(QPalette::Base), p.color(QPalette::Text), 0.16));
  const QBrush text(p.color(QPalette::Text));
  for (const int r : nichtsNeues_)
    for (int s = 0; s < kSpalten; ++s) {
      // The brushes stay in the items as fixed colours and do not follow the palette, so ground
      // and text are set as a pair in every column.
      tabelle_->item(r, s)->setBackground(grund);
      tabelle_->item(r, s)->setForeground(text);
    }
}

void Tdlg_rueckblick::changeEvent(QEvent* ereignis)
{
  // A palette change can arrive before the constructor has made the table, hence the null check.
  // The base class goes first, and the tint is then mixed from the new colours.
  QDialog::changeEvent(ereignis);
  if (ereignis->type() == QEvent::PaletteChange && tabelle_ != nullptr)
    faerbe();
}

Tdlg_rueckblick::~Tdlg_rueckblick() = default;

// Takes in the solver's result for one row. The open count drops first, so a verdict renewed below
// already reckons with this row. A figure of 0 or less means no result: the cell gets a dash and
// the row's `loeser` stays unset.
void Tdlg_rueckblick::zeigeLoeser(int zeile, int zuege)
{
  --offen_;
  if (zuege <= 0) {
    tabelle_->item(zeile, kLoeser)->setText(QStringLiteral("–"));
    if (zeile == 0)
      zeigeUrteil();
    Q_EMIT loeserGerechnet(zeile);
    return;
  }
  rueckblick_.zeilen[static_cast<std::size_t>(zeile)].loeser = zuege;
  tabelle_->item(zeile, kLoeser)->setText(zuege == 1 ? QStringLiteral("1 Zug") : QStringLiteral("%1 Züge").arg(zuege));
  // Worse than the game itself from here: the solver would have needed fewer rows.
  const int gespielt = tabelle_->rowCount() - zeile;
  // In a won game of 7 rows, row 2 leaves 7 - 2 = 5 rows played. A solver figure of 4 gets the
  // tooltip, a figure of 5 does not.
  if (rueckblick_.gewonnen && zuege < gespielt)
    tabelle_->item(zeile, kLoeser)->setToolTip(QStringLiteral("Gespielt wurden von hier an %1 Zeilen.").arg(gespielt));
  if (zeile == 0)
    zeigeUrteil();
  // Sent last, so a listener finds the cell and the verdict up to date.
  Q_EMIT loeserGerechnet(zeile);
}

// Builds the whole text anew from rueckblick_ each time, so it can be called again whenever a
// figure has been added.
void Tdlg_rueckblick::zeigeUrteil()
{
  QStringList saetze;
  for (const std::string& satz : kf::urteil(rueckblick_))
    saetze << QString::fromStdString(satz);
  // The empty test must come first, since front() needs at least one row. The waiting sentence
  // hangs on row 0 alone and goes once that row has its figure, even while later rows are still
  // being worked out.
  if (!rueckblick_.zeilen.empty() && !rueckblick_.zeilen.front().loeser && offen_ > 0)
    saetze << QStringLiteral("Der Löser rechnet noch …");
  urteil_->setText(saetze.join(u'\n'));
}
