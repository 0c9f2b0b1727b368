// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optionen_dlg.cpp: the options dialog.
#include "optionen_dlg.h"

#include "hinweis.h"
#include "knoepfe.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

Auswahlgruppe::Auswahlgruppe(const QString& titel, const QString& eintrag0,
                             const QString& eintrag1, QWidget* eltern)
    : QGroupBox(titel, eltern), knoepfe_(new QButtonGroup(this))
{
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(8, 2, 8, 2);
  spalte->setSpacing(0);
  int index = 0;
  for (const QString& text : {eintrag0, eintrag1}) {
    auto* knopf = new QRadioButton(text, this);
    knoepfe_->addButton(knopf, index++);
    spalte->addWidget(knopf);
  }
  // Qt leaves a group's tab stop on the button that last had the focus (at first on both),
  // so Tab or Shift+Tab could land on the item that is not chosen; the stop follows the
  // choice instead. The other item still takes the focus from a click or an arrow key.
  connect(knoepfe_, &QButtonGroup::idToggled, this, [this] {
    for (QAbstractButton* knopf : knoepfe_->buttons())
      knopf->setFocusPolicy(knopf->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  });
  setItemIndex(0);
}

int Auswahlgruppe::itemIndex() const
{
  return knoepfe_->checkedId();
}

void Auswahlgruppe::setItemIndex(int index)
{
  if (auto* knopf = knoepfe_->button(index))
    knopf->setChecked(true);
}

QString Auswahlgruppe::eintrag(int index) const
{
  auto* knopf = knoepfe_->button(index);
  return knopf ? knopf->text() : QString();
}

QWidget* Auswahlgruppe::knopf(int index) const
{
  return knoepfe_->button(index);
}

Tdlg_optionen::Tdlg_optionen(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
  setObjectName(QStringLiteral("dlg_optionen"));
  setWindowTitle(QStringLiteral("Optionen"));
  setzeHilfe(this, Hilfethema::optionen);
  setFixedSize(404, 198);

  const auto gruppe = [this](const char* name, const QString& titel, const QString& a,
                             const QString& b, QRect wo, const QString& hinweis) {
    auto* g = new Auswahlgruppe(titel, a, b, this);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(wo);
    setzeHinweis(g, hinweis);
    return g;
  };
  rgr_spiele = gruppe("rgr_spiele", QStringLiteral("Anzahl Spiele"), QStringLiteral("15 Spiele"),
                      QStringLiteral("12 Spiele"), QRect(7, 16, 190, 60),
                      QStringLiteral("Anzahl Spiele| Anzahl der Spiele"));
  rgr_zahlen = gruppe("rgr_zahlen", QStringLiteral("Anzahl Ziffern"), QStringLiteral("6 Ziffern"),
                      QStringLiteral("4 Ziffern "), QRect(205, 16, 190, 60),
                      QStringLiteral("Anzahl Ziffern| Anzahl der Ziffern"));
  rgr_zeit = gruppe("rgr_zeit", QStringLiteral("Uhr"), QStringLiteral("ohne Zeit"),
                    QStringLiteral("mit Zeit"), QRect(7, 88, 190, 60),
                    QStringLiteral("Uhr| Mit oder ohne Zeiteinblendung"));
  rgr_gleich = gruppe("rgr_gleich", QStringLiteral("Doppelte Ziffern"),
                      QStringLiteral("doppelte Ziffern zulassen"),
                      QStringLiteral("keine doppelten Ziffern"), QRect(205, 88, 190, 60),
                      QStringLiteral("doppelte Ziffern |Doppelte Ziffern zulassen"));

  // The design gives each group 190 pixels; a wider UI font gets what its texts need.
  int breite = 190;
  for (auto* g : {rgr_spiele, rgr_zahlen, rgr_zeit, rgr_gleich})
    breite = std::max(breite, g->sizeHint().width());
  const int mehr = breite - 190;
  if (mehr > 0) {
    setFixedSize(404 + 2 * mehr, 198);
    for (auto* g : {rgr_spiele, rgr_zahlen, rgr_zeit, rgr_gleich})
      g->resize(breite, g->height());
    rgr_zahlen->move(205 + mehr, 16);
    rgr_gleich->move(205 + mehr, 88);
  }

  const Knoepfe k = erzeugeKnoepfe(this, QRect(66 + mehr, 160, 81, 25), QRect(162 + mehr, 160, 81, 25),
                                   QRect(258 + mehr, 160, 81, 25), QStringLiteral("btn_help"),
                                   [this] { Q_EMIT hilfeAngefordert(Hilfethema::optionen); });
  btn_ok = k.ok;
  btn_cancel = k.abbrechen;
  btn_help = k.hilfe;

  // Tab order: the groups as they stand (rows, digits, clock, repeated digits), then OK,
  // cancel and help.
  QWidget* reihe[] = {rgr_spiele->knopf(0), rgr_spiele->knopf(1), rgr_zahlen->knopf(0),
                      rgr_zahlen->knopf(1), rgr_zeit->knopf(0),   rgr_zeit->knopf(1),
                      rgr_gleich->knopf(0), rgr_gleich->knopf(1), btn_ok,
                      btn_cancel,           btn_help};
  for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
    setTabOrder(reihe[i], reihe[i + 1]);
}

void Tdlg_optionen::showEvent(QShowEvent* ereignis)
{
  QDialog::showEvent(ereignis);
  // The dialog lives as long as the program: every showing starts at the first group, on
  // its chosen item, not on whatever was used last.
  if (QWidget* erste = rgr_spiele->knopf(std::max(0, rgr_spiele->itemIndex())))
    erste->setFocus(Qt::TabFocusReason);
}

void Tdlg_optionen::setzeOptionen(const kf::Optionen& optionen)
{
  rgr_spiele->setItemIndex(optionen.langesBrett() ? 0 : 1);
  rgr_zahlen->setItemIndex(optionen.sechsStellen() ? 0 : 1);
  rgr_zeit->setItemIndex(optionen.zeit ? 1 : 0);
  rgr_gleich->setItemIndex(optionen.doppelt ? 0 : 1);
}

kf::Optionen Tdlg_optionen::optionen() const
{
  return {rgr_spiele->itemIndex() == 0 ? 15 : 12, rgr_zahlen->itemIndex() == 0 ? 6 : 4,
          rgr_zeit->itemIndex() != 0, rgr_gleich->itemIndex() == 0};
}
