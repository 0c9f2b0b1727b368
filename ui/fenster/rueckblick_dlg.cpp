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
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shows a recorded game row by row and adds what each row was worth as the background jobs deliver
// it. The constructor fills in the rows as played, with placeholders in the other columns, and
// starts the evaluation on auswerter_. Its result goes to zeigeAuswertung(), which only then
// starts the solver chain in rechneAb(), since zeigeLoeser() writes into the rows of rueckblick_
// that the evaluation brought. offen_ counts the rows still waiting for the solver, and fertig()
// and the verdict depend on it.
enum Spalte { kZeile, kVersuch, kGut, kRichtig, kVorher, kDanach, kBit, kKonnte, kLoeser, kSpalten };

// Joins the first n digits with blanks; z must hold at least n. A value of 10 or more is no digit
// and becomes a question mark: 1, 2, 12, 4 gives "1 2 ? 4".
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
  setzeHilfe(this, Hilfethema::rueckblick);
  const kf::Aufbau aufbau = eintrag.optionen.aufbau();
  const QLocale deutsch(QLocale::German);

  // One row needs the singular in both branches: "gewonnen in 1 Zeile" against "gewonnen in 5
  // Zeilen", and likewise after "nach" for a game that was not won.
  const QString ergebnis = eintrag.ergebnis == kf::statistik::Ergebnis::gewonnen
                               ? (eintrag.zeilen.size() == 1 ? QStringLiteral("gewonnen in 1 Zeile")
                                                             : QStringLiteral("gewonnen in %1 Zeilen").arg(eintrag.zeilen.size()))
                               : QStringLiteral("%1 nach %2")
                                     .arg(kf::statistik::ergebnisText(eintrag.ergebnis),
                                          eintrag.zeilen.size() == 1 ? QStringLiteral("1 Zeile")
                                                                     : QStringLiteral("%1 Zeilen").arg(eintrag.zeilen.size()));
  // All six texts go in through a single arg() call, which replaces the places in one pass; a
  // percent sign with a digit inside an inserted text is therefore not taken for another place.
  // The hint count appears only when there were hints: " (1 Tipp)", " (3 Tipps)".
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
  // With the format fixed, the name added below is shown as it is and not read as markup, and the
  // line breaks stay line breaks.
  kopf->setTextFormat(Qt::PlainText);
  kopf->setText(kopf->text() + QLatin1Char('\n') + spielName(eintrag));

  // kSpalten stands last in the enum and so equals the number of columns, nine. The header labels
  // below are given by position and have to keep the order of the enum.
  tabelle_ = new QTableWidget(static_cast<int>(eintrag.zeilen.size()), kSpalten, this);
  tabelle_->setObjectName(QStringLiteral("tab_zeilen"));
  tabelle_->setAccessibleName(QStringLiteral("Zeilen des Spiels"));
  // The rows are named as on the board: "Spiel 0" is the first.
  tabelle_->setHorizontalHeaderLabels({QStringLiteral("Spiel"), QStringLiteral("Versuch"), QStringLiteral("gut"),
                                       QStringLiteral("richtig"), QStringLiteral("Möglich davor"),
                                       QStringLiteral("Möglich danach"), QStringLiteral("Information"),
                                       QStringLiteral("Konnte es sein?"), QStringLiteral("Löser ab hier")});
  tabelle_->horizontalHeaderItem(kBit)->setToolTip(QStringLiteral("Wie viel die Zeile verriet: log₂(davor / danach), in Bit"));
  tabelle_->horizontalHeaderItem(kKonnte)->setToolTip(
      QStringLiteral("Ob der Versuch zu allen Zeilen davor passte, also die gesuchte Zahl sein konnte"));
  tabelle_->horizontalHeaderItem(kLoeser)->setToolTip(
      QStringLiteral("Wie viele Zeilen der Löser von dieser Zeile an (sie eingeschlossen) gebraucht hätte"));
  tabelle_->verticalHeader()->hide();
  tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 6);
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The rows as played at once; what they told is worked out in the background and comes in
  // a moment later.
  for (int r = 0; r < tabelle_->rowCount(); ++r) {
    const kf::Rateversuch& z = eintrag.zeilen[static_cast<std::size_t>(r)];
    tabelle_->setItem(r, kZeile, zelle(QString::number(r)));
    tabelle_->setItem(r, kVersuch, zelle(ziffernText(z.ziffern, aufbau.ziffern), Qt::AlignCenter));
    tabelle_->setItem(r, kRichtig, zelle(QString::number(z.bewertung.richtig)));
    tabelle_->setItem(r, kGut, zelle(QString::number(z.bewertung.gut)));
    // Each cell gets its item now, because zeigeAuswertung(), zeigeLoeser() and faerbe() use the
    // result of item() without a null check.
    for (const int s : {kVorher, kDanach, kBit, kKonnte, kLoeser})
      tabelle_->setItem(r, s, zelle(QStringLiteral("…")));
  }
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
  // Close has the reject role in Qt, so the button box reports it through rejected(), not
  // accepted().
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The result to pass on, without a digit of the secret or of a guess.
  auto* teilen = knoepfe->addButton(QStringLiteral("Ergebnis &teilen"), QDialogButtonBox::ActionRole);
  teilen->setObjectName(QStringLiteral("btn_teilen"));
  teilen->setToolTip(QStringLiteral("Kopiert das Ergebnis ohne Ziffern in die Zwischenablage"));
  // Uses the member copy: the entry passed to the constructor is only a reference and may be gone
  // by the time of the click.
  connect(teilen, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(teilText(eintrag_)); });

  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(kopf);
  spalte->addWidget(tabelle_, 1);
  spalte->addWidget(urteil_);
  spalte->addWidget(knoepfe);
  // The row height is the one set for the table above, and the height stops growing at 15 rows.
  // With a font height of 16, five rows give 250 + 22 * 5 = 360, and fifteen or more give 580.
  resize(760, 250 + (fontMetrics().height() + 6) * std::min(tabelle_->rowCount(), 15));
  passeBreiteAn();
  // Set before any job starts; zeigeLoeser() takes one off for each row, whether or not the solver
  // found a count.
  offen_ = tabelle_->rowCount();
  urteil_->setText(QStringLiteral("Der Rückblick wird ausgewertet …"));

  // What each row told: a moment's work for many secrets, never on the window's thread.
  auswerter_.starte(
      [aufbau, geheim = eintrag.geheim, zeilen = eintrag.zeilen](const Auftraege::Lauf&) {
        // Works on the captured copies alone, so the job reads no member of the window while the
        // window's thread goes on using them.
        return kf::werteAus(aufbau, geheim, zeilen);
      },
      [this](kf::Rueckblick r) { zeigeAuswertung(std::move(r)); }, {}, Auftraege::Bindung::frei);
  // The solver from every row on, on one processor and beside whatever else runs.
  rechner_.setzeNebenbei(true);
}

// Takes over the finished evaluation, and its steps depend on their order: nichtsNeues_ is filled
// before faerbe() reads it, the columns are measured once their texts are in, and the solver
// starts only when rueckblick_ is in place.
void Tdlg_rueckblick::zeigeAuswertung(kf::Rueckblick r)
{
  rueckblick_ = std::move(r);
  const QLocale deutsch(QLocale::German);
  // Bounded by both counts, so a result with fewer or more rows than the table cannot lead past
  // the end of either.
  for (int z = 0; z < tabelle_->rowCount() && z < static_cast<int>(rueckblick_.zeilen.size()); ++z) {
    const kf::Rueckblickzeile& zeile = rueckblick_.zeilen[static_cast<std::size_t>(z)];
    tabelle_->item(z, kVorher)->setText(deutsch.toString(static_cast<qulonglong>(zeile.vorher)));
    tabelle_->item(z, kDanach)->setText(deutsch.toString(static_cast<qulonglong>(zeile.danach)));
    // Two decimals with the German comma: a row that cuts 100 possible secrets to 25 gained
    // log₂(4), shown as "2,00 Bit".
    tabelle_->item(z, kBit)->setText(deutsch.toString(zeile.bits, 'f', 2) + QStringLiteral(" Bit"));
    tabelle_->item(z, kKonnte)->setText(zeile.konnteSein ? QStringLiteral("ja") : QStringLiteral("nein"));
    tabelle_->item(z, kKonnte)->setTextAlignment(Qt::AlignCenter);
    // A row with 120 secrets before and 120 after is marked. The last row of a won game is left
    // out: with one secret before it and one after, it narrowed nothing down but hit the number.
    if (zeile.danach == zeile.vorher && !(rueckblick_.gewonnen && z + 1 == tabelle_->rowCount()))
      nichtsNeues_.push_back(z);
  }
  // Set before the signal goes out, so that a receiver asking istAusgewertet() already gets true.
  ausgewertet_ = true;
  faerbe();
  tabelle_->resizeColumnsToContents();
  passeBreiteAn();
  zeigeUrteil();
  Q_EMIT ausgewertet();
  // The solver's counts, the first row first (the verdict names it).
  rechneAb(0);
}

// Runs the solver for row ab and goes on with the next from the callback, so this chain has one
// job at a time. For three rows the calls are 0, 1, 2, and the call with 3 ends it.
void Tdlg_rueckblick::rechneAb(std::size_t ab)
{
  // One row after the other, each a job of its own; the jobs stop when the window goes.
  if (ab >= eintrag_.zeilen.size())
    return;
  rechner_.starte(
      [aufbau = eintrag_.optionen.aufbau(), geheim = eintrag_.geheim, zeilen = eintrag_.zeilen,
       ab](const Auftraege::Lauf& lauf) {
        // 0: no secret fits the rows (only a damaged game brings that).
        return kf::loeserZuegeAb(aufbau, geheim, zeilen, ab, lauf.stopp, 1).value_or(0);
      },
      [this, ab](int zuege) {
        // The row is entered before the next job starts, so the counts appear in row order.
        zeigeLoeser(static_cast<int>(ab), zuege);
        rechneAb(ab + 1);
      },
      {}, Auftraege::Bindung::frei);
}

// The items keep fixed brushes that do not follow the palette, so the colours are worked out
// afresh on each call. Before the evaluation nichtsNeues_ is empty and nothing is tinted.
void Tdlg_rueckblick::faerbe()
{
  // A row that brought nothing new stands out in a quiet tint between ground and text,
  // with the palette's text on it: readable on a light and a dark desktop.
  const QPalette p = tabelle_->palette();
  const QBrush grund(mische(p.color(QPalette::Base), p.color(QPalette::Text), 0.16));
  const QBrush text(p.color(QPalette::Text));
  for (const int r : nichtsNeues_)
    for (int s = 0; s < kSpalten; ++s) {
      tabelle_->item(r, s)->setBackground(grund);
      tabelle_->item(r, s)->setForeground(text);
    }
}

void Tdlg_rueckblick::changeEvent(QEvent* ereignis)
{
  QDialog::changeEvent(ereignis);
  // The table is null until the constructor has made it, and an event arriving earlier must not
  // reach faerbe().
  if (ereignis->type() == QEvent::PaletteChange && tabelle_ != nullptr)
    faerbe();
}

Tdlg_rueckblick::~Tdlg_rueckblick() = default;

// Only ever widens the window and keeps its height, so it can be called again whenever the columns
// have been measured anew.
void Tdlg_rueckblick::passeBreiteAn()
{
  const QMargins rand = layout() != nullptr ? layout()->contentsMargins() : QMargins();
  // Columns of 900, a frame of 1 on either side, a scroll bar of 15 and margins of 9 each need
  // 935. Room for the scroll bar is counted even when none shows, so that its appearance does not
  // cover a column.
  int breite = tabelle_->horizontalHeader()->length() + 2 * tabelle_->frameWidth()
               + tabelle_->verticalScrollBar()->sizeHint().width() + rand.left() + rand.right();
  if (const QScreen* bildschirm = screen())
    breite = std::min(breite, bildschirm->availableGeometry().width() - 40);
  // On a screen 800 wide the limit is 760, and a window already that wide stays as it is.
  if (breite > width())
    resize(breite, height());
}

// Enters the solver's count for one row; 0 or less stands for no count, shows a dash and leaves
// the row's loeser unset. Row 0 also renews the verdict, which names that count.
void Tdlg_rueckblick::zeigeLoeser(int zeile, int zuege)
{
  // Counted down before anything else, since zeigeUrteil() reads offen_ and a receiver of the last
  // loeserGerechnet() should find fertig() true.
  --offen_;
  if (zuege <= 0) {
    tabelle_->item(zeile, kLoeser)->setText(QStringLiteral("–"));
    if (zeile == 0)
      zeigeUrteil();
    Q_EMIT loeserGerechnet(zeile);
    return;
  }
  // Has to be stored before zeigeUrteil() runs, because the verdict is built from rueckblick_ and
  // not from the table.
  rueckblick_.zeilen[static_cast<std::size_t>(zeile)].loeser = zuege;
  tabelle_->item(zeile, kLoeser)->setText(zuege == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(zuege));
  // Worse than the game itself from here: the solver would have needed fewer rows.
  const int gespielt = tabelle_->rowCount() - zeile;
  // In a won game of six rows, row 2 has four rows played from it on, itself included. A solver
  // count of 3 gets the tooltip, a count of 4 does not.
  if (rueckblick_.gewonnen && zuege < gespielt)
    tabelle_->item(zeile, kLoeser)->setToolTip((gespielt == 1 ? QStringLiteral("Gespielt wurde von hier an 1 Zeile.")
                                                                    : QStringLiteral("Gespielt wurden von hier an %1 Zeilen.").arg(gespielt)));
  if (zeile == 0)
    zeigeUrteil();
  Q_EMIT loeserGerechnet(zeile);
}

// Builds the whole text anew from rueckblick_, one sentence to a line, so repeated calls replace
// the verdict and do not add to it.
void Tdlg_rueckblick::zeigeUrteil()
{
  QStringList saetze;
  for (const std::string& satz : kf::urteil(rueckblick_))
    saetze << QString::fromStdString(satz);
  if (!rueckblick_.zeilen.empty() && !rueckblick_.zeilen.front().loeser && offen_ > 0)
    saetze << QStringLiteral("Der Löser rechnet noch …");
  urteil_->setText(saetze.join(u'\n'));
}
