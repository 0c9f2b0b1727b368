// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// verteilung.cpp: the bar chart of the rows to a win, and what a screen reader reads of it.
#include "verteilung.h"

#include "farben.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>

namespace {

// Draws the share of wins per number of rows as grouped bars, one bar per series, and offers the
// same data to screen readers as a table. zeige stores the data, asks for a repaint and reports a
// model reset. Painting takes its margins from masse and its scale from obergrenze, while fabrik
// gives Qt a Zugang that hands out a Zelle for each place asked for. The cells hold no values:
// they ask the widget each time. Table rows count from 0 but numbers of rows from 1, so every
// passage between the two adds or subtracts one.
QString prozent(double anteil)
{
  // One decimal for small shares, none from 9.95 on, where one decimal would round up to "10,0":
  // 9.94 gives "9,9 %", 9.95 gives "10 %". An exact zero is "0 %".
  return QLocale(QLocale::German).toString(anteil, 'f', anteil >= 9.95 || anteil == 0 ? 0 : 1) + QStringLiteral(" %");
}

// ---------------------------------------------------------------------------------------
// The chart as a screen reader sees it: a table with a row per number of rows and a column
// per series.

class Zugang;

// Knows only its table and its position. The table is not owned; it outlives its cells because its
// destructor deletes them. Members that need the full Zugang are defined after that class.
class Zelle : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
  Zelle(Zugang* tabelle, int zeile, int spalte) : tabelle_(tabelle), zeile_(zeile), spalte_(spalte) {}

  bool isValid() const override;
  // A cell has no QObject of its own, so Qt can find it only by the id it gets when cellAt
  // registers it.
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override
  {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType art) override
  {
    return art == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  // No header cells are offered. The cell's own text already names the series and the number of
  // rows.
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return spalte_; }
  int rowIndex() const override { return zeile_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

private:
  Zugang* tabelle_;
  int zeile_, spalte_;
};

class Zugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit Zugang(Verteilungsdiagramm* diagramm) : QAccessibleWidget(diagramm, QAccessible::Table) {}
  // The cells belong to Qt's accessibility cache, so they are removed by id and not with delete.
  // Left behind, they would point to a table that is gone.
  ~Zugang() override
  {
    for (const auto& [schluessel, id] : zellen_)
      QAccessible::deleteAccessibleInterface(id);
  }

  Verteilungsdiagramm* diagramm() const { return static_cast<Verteilungsdiagramm*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType art) override
  {
    return art == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : QAccessibleWidget::interface_cast(art);
  }
  QString text(QAccessible::Text t) const override
  {
    // A name set on the widget wins; the chart's title stands in when it is empty.
    if (t == QAccessible::Name)
      return widget()->accessibleName().isEmpty() ? Verteilungsdiagramm::titel() : widget()->accessibleName();
    if (t == QAccessible::Description) {
      QStringList reihen;
      // Gives for example "A: 8, B: 3", the wins of each series over all numbers of rows.
      for (const auto& r : diagramm()->reihen())
        reihen << QStringLiteral("%1: %2").arg(r.name).arg(r.summe());
      return QStringLiteral("Je Zahl der Zeilen der Anteil der Siege. Siege: %1").arg(reihen.join(QStringLiteral(", ")));
    }
    return QAccessibleWidget::text(t);
  }
  // Children are numbered row by row. With two series, child 5 is row 2, column 1.
  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int index) const override
  {
    // Without series there are no columns, and the division below must not run.
    if (columnCount() == 0 || index < 0 || index >= childCount())
      return nullptr;
    return cellAt(index / columnCount(), index % columnCount());
  }
  // The reverse of child: row 2, column 1 of two columns gives 2 * 2 + 1 = 5. Anything that is not
  // a table cell gives -1. The const_cast is there because tableCellInterface() is not a const
  // method.
  int indexOfChild(const QAccessibleInterface* kind) const override
  {
    const QAccessibleTableCellInterface* zelle = const_cast<QAccessibleInterface*>(kind)->tableCellInterface();
    return zelle == nullptr ? -1 : zelle->rowIndex() * columnCount() + zelle->columnIndex();
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Cells are made on first request and then remembered, so the same place gives the same
  // interface until modelChange clears them. Places outside the table give null.
  QAccessibleInterface* cellAt(int zeile, int spalte) const override
  {
    if (zeile < 0 || spalte < 0 || zeile >= rowCount() || spalte >= columnCount())
      return nullptr;
    const auto schluessel = std::make_pair(zeile, spalte);
    auto it = zellen_.find(schluessel);
    // Registering hands the new cell to Qt's cache. Only the id is kept here, and the pointer is
    // looked up afresh on each call.
    if (it == zellen_.end())
      it = zellen_.emplace(schluessel, QAccessible::registerAccessibleInterface(
                                           new Zelle(const_cast<Zugang*>(this), zeile, spalte))).first;
    return QAccessible::accessibleInterface(it->second);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int spalte) const override
  {
    const auto& reihen = diagramm()->reihen();
    return spalte >= 0 && spalte < static_cast<int>(reihen.size()) ? reihen[static_cast<std::size_t>(spalte)].name : QString();
  }
  int columnCount() const override { return static_cast<int>(diagramm()->reihen().size()); }
  QString rowDescription(int zeile) const override
  {
    // Table row 0 stands for one row needed, row 4 for "5 Zeilen".
    return zeile == 0 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(zeile + 1);
  }
  // Without series the table is wholly empty, although zeige keeps zeilen_ at 1 or more.
  int rowCount() const override { return diagramm()->reihen().empty() ? 0 : diagramm()->zeilen(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Qt calls this when zeige sends its ModelReset event. The new data may have other rows and
  // columns, so the old cells cannot stay.
  void modelChange(QAccessibleTableModelChangeEvent*) override
  {
    // The cells are made anew for what is shown now.
    for (const auto& [schluessel, id] : zellen_)
      QAccessible::deleteAccessibleInterface(id);
    // The ids are dead after the loop. Kept in the map, they would be found by cellAt and lead to
    // no cell.
    zellen_.clear();
  }

private:
  // mutable because cellAt, a const method, fills it on demand. The key is row, then column.
  mutable std::map<std::pair<int, int>, QAccessible::Id> zellen_;
};

bool Zelle::isValid() const
{
  // A reader may still hold a cell when the table has shrunk, hence the check against the present
  // size. Negative positions are already turned away in cellAt.
  return tabelle_->isValid() && zeile_ < tabelle_->rowCount() && spalte_ < tabelle_->columnCount();
}

QAccessibleInterface* Zelle::parent() const
{
  return tabelle_;
}

QAccessibleInterface* Zelle::table() const
{
  return tabelle_;
}

QString Zelle::text(QAccessible::Text t) const
{
  // Name and value give the same full sentence; the other kinds of text stay empty.
  if (t != QAccessible::Name && t != QAccessible::Value)
    return {};
  // From the table's row, counted from 0, to the number of rows, counted from 1. The column is the
  // series' index as it is.
  return tabelle_->diagramm()->zellText(zeile_ + 1, spalte_);
}

QRect Zelle::rect() const
{
  // The rectangle of the whole chart stands for every cell; the place of a single bar is not
  // worked out.
  return tabelle_->rect();
}

// Works by the class name from the meta object, so the string has to change along with the class.
// Null leaves other widgets to other factories.
QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt)
{
  if (klasse == QLatin1String("Verteilungsdiagramm") && objekt != nullptr && objekt->isWidgetType())
    return new Zugang(static_cast<Verteilungsdiagramm*>(objekt));
  return nullptr;
}

}  // namespace

int Verteilungsdiagramm::Reihe::summe() const
{
  return std::accumulate(anzahlen.begin(), anzahlen.end(), 0);
}

QString Verteilungsdiagramm::Reihe::legende() const
{
  if (!siegeInDerLegende)
    return name;
  const int n = summe();
  // Both places are filled in one call, so a "%2" inside a name would stay as it is.
  return QStringLiteral("%1 (%2)").arg(name, n == 1 ? QStringLiteral("1 Sieg") : QStringLiteral("%1 Siege").arg(n));
}

double Verteilungsdiagramm::Reihe::anteil(int zeilen) const
{
  const int alle = summe();
  // Entry 0 holds the wins in one row. For `zeilen` 0 the cast gives a huge index, which the test
  // below turns away.
  const auto i = static_cast<std::size_t>(zeilen - 1);
  // The tests run before the access and the division, so a series without wins or a number outside
  // the list gives 0. With the counts 1, 3 and 4, two rows give 100.0 * 3 / 8 = 37.5. Starting
  // from 100.0 keeps the division from being cut to whole numbers.
  return alle == 0 || zeilen < 1 || i >= anzahlen.size() ? 0.0 : 100.0 * anzahlen[i] / alle;
}

Verteilungsdiagramm::Verteilungsdiagramm(QWidget* eltern) : QWidget(eltern)
{
  // Runs once, with the first chart, and so before Qt can ask for the accessible object of any of
  // them.
  static const bool angemeldet = [] {
    QAccessible::installFactory(fabrik);
    return true;
  }();
  Q_UNUSED(angemeldet);
  setObjectName(QStringLiteral("chv_verteilung"));
  setAccessibleName(titel());
  setFocusPolicy(Qt::NoFocus);  // a picture: its values are read as a table
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString Verteilungsdiagramm::titel()
{
  return QStringLiteral("Zeilen bis zum Sieg – Anteil der Siege in %");
}

void Verteilungsdiagramm::zeige(int zeilen, std::vector<Reihe> reihen)
{
  // At least 1, because paintEvent divides the width by it.
  zeilen_ = std::max(1, zeilen);
  reihen_ = std::move(reihen);
  // The minimum width depends on the number of rows and on the legend, so the layout has to ask
  // again.
  updateGeometry();
  update();
  if (QAccessible::isActive()) {
    // Only after the new data is stored: the event makes Zugang drop its cells, and a reader may
    // ask for new ones at once.
    QAccessibleTableModelChangeEvent neu(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&neu);
  }
}

QString Verteilungsdiagramm::zellText(int zeilen, int reihe) const
{
  if (reihe < 0 || reihe >= static_cast<int>(reihen_.size()))
    return {};
  const Reihe& r = reihen_[static_cast<std::size_t>(reihe)];
  const auto i = static_cast<std::size_t>(zeilen - 1);
  // A number of rows past the end of the list is a row with 0 wins, not an error, as series may be
  // shorter than the axis.
  const int n = zeilen >= 1 && i < r.anzahlen.size() ? r.anzahlen[i] : 0;
  // For a series A with the counts 1, 3 and 4, three rows read "A, 3 Zeilen: 4 Siege, 50 %".
  return QStringLiteral("%1, %2: %3, %4")
      .arg(r.name, zeilen == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(zeilen),
           n == 1 ? QStringLiteral("1 Sieg") : QStringLiteral("%1 Siege").arg(n), prozent(r.anteil(zeilen)));
}

// The margins come from the font, and both paintEvent and minimumSizeHint take them from here, so
// the smallest size and the drawing keep together. Each number of rows needs at least 6 pixels per
// series and 6 more: 24 for three series, or more if its number is wider.
Verteilungsdiagramm::Masse Verteilungsdiagramm::masse() const
{
  const QFontMetrics m(font());
  Masse ms;
  ms.links = m.horizontalAdvance(QStringLiteral("100 %")) + m.averageCharWidth() * 2;
  ms.oben = m.height() * 2;                     // the title
  ms.unten = m.height() * 2 + m.height() / 2;   // the row numbers and the axis' name
  ms.legende = m.height() + m.height() / 2;
  // Every number of rows gets its widest number and some room, never cut short.
  ms.proZeile = std::max(m.horizontalAdvance(QString::number(zeilen_)) + 2 * m.averageCharWidth(),
                         static_cast<int>(std::max<std::size_t>(1, reihen_.size())) * 6 + 6);
  return ms;
}

QSize Verteilungsdiagramm::minimumSizeHint() const
{
  const Masse ms = masse();
  const QFontMetrics m(font());
  int legende = 0;
  for (const Reihe& r : reihen_)
    legende += m.horizontalAdvance(r.legende()) + m.height() * 2;
  // The widest of the three parts decides: the plot with its scale, the legend in one line, or the
  // title.
  const int breite = std::max({ms.links + zeilen_ * ms.proZeile + m.averageCharWidth() * 2, legende,
                               m.horizontalAdvance(titel()) + m.averageCharWidth() * 2});
  // The plot itself keeps six lines of text in height.
  return {breite, ms.oben + ms.unten + ms.legende + m.height() * 6};
}

QSize Verteilungsdiagramm::sizeHint() const
{
  const QSize kleinste = minimumSizeHint();
  // 420 by 300 is only the wish for small charts; a larger minimum wins.
  return {std::max(420, kleinste.width()), std::max(300, kleinste.height())};
}

double Verteilungsdiagramm::obergrenze() const
{
  double hoechster = 0;
  for (const Reihe& r : reihen_)
    for (int z = 1; z <= zeilen_; ++z)
      hoechster = std::max(hoechster, r.anteil(z));
  // Up to the next full ten, so that the top grid line closes the scale: 37.5 gives 40, and 50
  // stays 50. The least is 10, which gives an empty chart a scale too and keeps paintEvent from
  // dividing by zero.
  return std::max(10.0, std::ceil(hoechster / 10.0) * 10.0);
}

void Verteilungsdiagramm::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette pal = palette();
  const QColor grund = pal.color(QPalette::Window);
  const QColor text = pal.color(QPalette::WindowText);
  const QFontMetrics m(font());
  const Masse ms = masse();
  p.fillRect(rect(), grund);

  // The title, centred over the plot.
  p.setPen(text);
  p.drawText(QRect(0, 0, width(), ms.oben), Qt::AlignCenter, titel());

  // Never less than one pixel each way, even when the widget is smaller than its margins.
  const QRect flaeche(ms.links, ms.oben, std::max(1, width() - ms.links - m.averageCharWidth() * 2),
                      std::max(1, height() - ms.oben - ms.unten - ms.legende));
  const double oben = obergrenze();
  // The grid and the percentages, every 10 %.
  for (int prozentWert = 0; prozentWert <= static_cast<int>(oben); prozentWert += 10) {
    // y grows downwards, so the value is taken off the bottom edge: with a top of 40, the line for
    // 20 lies half the plot's height above it.
    const double y = flaeche.bottom() - flaeche.height() * prozentWert / oben;
    p.setPen(QPen(mische(grund, text, prozentWert == 0 ? 0.5 : 0.18), 1));
    p.drawLine(QPointF(flaeche.left(), y), QPointF(flaeche.right(), y));
    p.setPen(text);
    // Half a line above and half below y, so the label is centred on its grid line. It ends one
    // character before the plot.
    p.drawText(QRectF(0, y - m.height() / 2.0, ms.links - m.averageCharWidth(), m.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1 %").arg(prozentWert));
  }

  // The bars: per number of rows a group, one bar per series.
  const double gruppe = static_cast<double>(flaeche.width()) / zeilen_;
  // 15 % stays free on either side of a group, and the bars share the rest: a group 40 wide with
  // two series has gaps of 6 and bars of 14.
  const double luecke = gruppe * 0.15;
  const double balken = reihen_.empty() ? 0 : (gruppe - 2 * luecke) / static_cast<double>(reihen_.size());
  for (int z = 1; z <= zeilen_; ++z) {
    const double x0 = flaeche.left() + gruppe * (z - 1);
    for (std::size_t r = 0; r < reihen_.size(); ++r) {
      // The same scale as the grid lines, or the bars would not match the percentages beside them.
      const double h = flaeche.height() * reihen_[r].anteil(z) / oben;
      if (h <= 0)
        continue;
      p.fillRect(QRectF(x0 + luecke + balken * static_cast<double>(r), flaeche.bottom() - h, balken, h), reihen_[r].farbe);
    }
    // The number is drawn for each group, also where no series has a bar.
    p.setPen(text);
    p.drawText(QRectF(x0, flaeche.bottom() + 2, gruppe, m.height()), Qt::AlignCenter, QString::number(z));
  }
  p.drawText(QRect(flaeche.left(), flaeche.bottom() + 2 + m.height(), flaeche.width(), m.height() + m.height() / 2),
             Qt::AlignCenter, QStringLiteral("Zeilen"));

  // The legend: a square of each series' colour and its name, in a line.
  int breite = 0;
  // A first pass that only measures: the whole width has to be known before the line can be
  // centred.
  for (const Reihe& r : reihen_)
    breite += m.height() + m.averageCharWidth() + m.horizontalAdvance(r.legende()) + m.height();
  // A legend wider than the widget starts at the left edge, so its beginning stays in view.
  int x = std::max(0, (width() - breite) / 2);
  const int y = height() - ms.legende + (ms.legende - m.height()) / 2;
  for (const Reihe& r : reihen_) {
    p.fillRect(QRect(x, y + m.height() / 4, m.height() / 2 * 2 - m.height() / 4, m.height() / 2), r.farbe);
    x += m.height() + m.averageCharWidth() / 2;
    p.setPen(text);
    p.drawText(QRect(x, y, m.horizontalAdvance(r.legende()) + 2, m.height()), Qt::AlignLeft | Qt::AlignVCenter, r.legende());
    // x moves on past the text and one line height, where the next series' colour starts.
    x += m.horizontalAdvance(r.legende()) + m.height();
  }
}

void Verteilungsdiagramm::changeEvent(QEvent* ereignis)
{
  QWidget::changeEvent(ereignis);
  // Title, scale and legend are all measured in the font, so a new font changes the smallest size.
  // New palette colours need the repaint, since paintEvent reads them each time.
  if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::PaletteChange) {
    updateGeometry();
    update();
  }
}
