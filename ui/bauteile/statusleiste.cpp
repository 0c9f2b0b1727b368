// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statusleiste.cpp: the status bar.
#include "statusleiste.h"

#include "spiel.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// What a screen reader learns of an Anzeige: its name, its text (through the text
// interface, which a plain label lacks here) and its number as the value.
class AnzeigeZugang : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
  explicit AnzeigeZugang(Anzeige* anzeige) : QAccessibleWidget(anzeige, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType art) override
  {
    // The caller reads the returned void* as exactly this interface. The bases lie at different
    // addresses within the object, so each needs its own cast; returning plain `this` would break
    // the calls.
    if (art == QAccessible::ValueInterface)
      return static_cast<QAccessibleValueInterface*>(this);
    if (art == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
  }

  QString text(QAccessible::Text art) const override
  {
    // The value as text is what the label shows, such as "0:1:5", while currentValue gives the
    // number behind it, here 65.
    if (art == QAccessible::Value)
      return anzeige()->text();
    return QAccessibleWidget::text(art);
  }

  // The value: read only.
  QVariant currentValue() const override { return anzeige()->wert(); }
  void setCurrentValue(const QVariant&) override {}
  // There is no fixed upper limit, so the number is its own maximum: 65 reports 65. The floor of 0
  // keeps the maximum from falling below the minimum.
  QVariant maximumValue() const override { return std::max(anzeige()->wert(), 0.0); }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 1.0; }

  // The text: the label's, without a caret or a selection.
  QString text(int anfang, int ende) const override { return anzeige()->text().mid(anfang, ende - anfang); }
  int characterCount() const override { return static_cast<int>(anzeige()->text().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Equal ends mean an empty selection, which agrees with the count of 0 below.
  void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  // -1 says that no character is known at the point.
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* anfang, int* ende) const override
  {
    *anfang = 0;
    *ende = characterCount();
    // The range set above spans the whole text, as one run without special attributes.
    return {};
  }

private:
  // The cast holds because anzeigeZugang makes this object only for the class Anzeige.
  Anzeige* anzeige() const { return static_cast<Anzeige*>(widget()); }
};

// Qt calls this with a class name and an object. The name comes from the meta object, so it has to
// match the class exactly, and renaming Anzeige means changing the string too. Null leaves the
// object to other factories.
QAccessibleInterface* anzeigeZugang(const QString& klasse, QObject* objekt)
{
  if (klasse == QLatin1String("Anzeige") && objekt != nullptr && objekt->isWidgetType())
    return new AnzeigeZugang(static_cast<Anzeige*>(objekt));
  return nullptr;
}

}  // namespace

Anzeige::Anzeige(QWidget* eltern) : QLabel(eltern)
{
  // A local static runs its initialiser once, at the first Anzeige, so the factory is in place
  // however many labels follow.
  static const bool eingerichtet = [] {
    QAccessible::installFactory(anzeigeZugang);
    return true;
  }();
  static_cast<void>(eingerichtet);
}

void Anzeige::zeige(const QString& text, double wert)
{
  // Compared before wert_ is overwritten; afterwards the two would be equal. A new text for the
  // same number, "00:01:05" after "0:1:5", sends no value event.
  const bool neu = wert != wert_;
  wert_ = wert;
  setText(text);
  // Sent after text and number are stored, so a reader that asks back at once gets the new ones.
  if (neu && QAccessible::isActive()) {
    QAccessibleValueChangeEvent ereignis(this, wert);
    QAccessible::updateAccessibility(&ereignis);
  }
}

Statusleiste::Statusleiste(QWidget* eltern) : QStatusBar(eltern)
{
  setObjectName(QStringLiteral("StatusBar"));
  setSizeGripEnabled(false);
  // One minimum width per entry of panels_, so the two lengths have to agree.
  const int breiten[] = {300, 100, 50};
  // Made before the loop, which puts this same object into panels_[1]: uhr_ and panel 1 are one
  // label.
  uhr_ = new Anzeige(this);
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    QLabel* panel = i == 1 ? uhr_ : new QLabel(this);
    panel->setObjectName(QStringLiteral("StatusBar_panel_%1").arg(i));
    panel->setMinimumWidth(breiten[i]);
    panels_[i] = panel;
  }
  panels_[0]->setText(QStringLiteral("Mögliche Ziffern : 0 - 9"));
  // Needs uhr_ to exist. The length is passed along, so the bytes need no closing zero.
  zeigeUhr(QString::fromUtf8(kf::kUhrNull.data(), static_cast<qsizetype>(kf::kUhrNull.size())));
  panels_[1]->setAccessibleName(QStringLiteral("Spielzeit"));
  // Replaces the minimum width from the loop: this panel neither grows nor shrinks.
  panels_[2]->setFixedWidth(50);
  moeglich_ = new Anzeige(this);
  moeglich_->setObjectName(QStringLiteral("StatusBar_moeglich"));
  moeglich_->setAccessibleName(QStringLiteral("Mögliche Zahlen"));
  // Its line is kept with the hints off, so that switching them never moves the board.
  QSizePolicy platz = moeglich_->sizePolicy();
  platz.setRetainSizeWhenHidden(true);
  moeglich_->setSizePolicy(platz);
  moeglich_->hide();

  auto* links = new QWidget(this);
  auto* spalte = new QVBoxLayout(links);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addWidget(panels_[0]);
  spalte->addWidget(moeglich_);
  // The stretch gives the hints whatever width the permanent widgets leave. Those stand at the
  // right in the order they are added.
  addWidget(links, 1);
  addPermanentWidget(panels_[1]);
  addPermanentWidget(panels_[2]);
  nummer_ = new QLabel(this);
  nummer_->setObjectName(QStringLiteral("StatusBar_nummer"));
  nummer_->setAccessibleName(QStringLiteral("Spielnummer"));
  nummer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  addPermanentWidget(nummer_);
}

void Statusleiste::zeigeNummer(const QString& nummer)
{
  nummer_->setText(QStringLiteral("Nr. %1").arg(nummer));
  nummer_->setToolTip(QStringLiteral("Spielnummer %1 – Strg+C kopiert sie").arg(nummer));
}

QLabel* Statusleiste::panel(int index) const
{
  // at() throws std::out_of_range for a wrong index. A negative one becomes a huge number in the
  // cast and is caught the same way.
  return panels_.at(static_cast<std::size_t>(index));
}

void Statusleiste::zeigeMoeglich(std::optional<std::size_t> anzahl)
{
  moeglich_->setVisible(anzahl.has_value());
  if (!anzahl) {
    // The hidden label is emptied as well, so no earlier count stays behind as its text or value.
    moeglich_->zeige({}, 0);
    return;
  }
  // The German locale groups the digits: 1234 reads "1.234 Zahlen möglich", while the value passed
  // on is plain 1234.
  moeglich_->zeige(*anzahl == 0   ? QStringLiteral("Keine Zahl möglich")
                   : *anzahl == 1 ? QStringLiteral("1 Zahl möglich")
                                  : QStringLiteral("%1 Zahlen möglich")
                                        .arg(QLocale(QLocale::German).toString(static_cast<qulonglong>(*anzahl))),
                   static_cast<double>(*anzahl));
}

void Statusleiste::zeigeUhr(const QString& text)
{
  // Hours, minutes and seconds, in either of the clock's two forms.
  double sekunden = 0;
  // Each part shifts the sum so far by 60: "0:1:5" goes 0, 1, 65. Leading zeros make no
  // difference, and a part that is no number counts as 0.
  for (const QString& teil : text.split(u':'))
    sekunden = sekunden * 60 + teil.toDouble();
  uhr_->zeige(text, sekunden);
}
