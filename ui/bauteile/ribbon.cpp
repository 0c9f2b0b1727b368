// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// ribbon.cpp: the command bar of the main window.
#include "ribbon.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the command bar: a head row with the menu button, the quick access buttons, the tabs and
// the help button, and below it a stack with one page per tab. One number links tab and page:
// neueSeite adds both together, and the tab bar's currentChanged turns the stack to the page of
// the same index. Buttons get their text, icon and triggering from the QAction they are given, so
// the commands themselves stay with the caller. A page must exist before neueGruppe can add to it.
// A click on the help button only goes out as hilfeGeklickt.
Ribbon::Ribbon(QWidget* eltern)
    : QWidget(eltern),
      menueKnopf_(new QToolButton(this)),
      schnellzugriff_(new QHBoxLayout),
      reiter_(new QTabBar(this)),
      hilfeKnopf_(new QToolButton(this)),
      seiten_(new QStackedWidget(this))
{
  setObjectName(QStringLiteral("rib_knobelfux"));
  setAutoFillBackground(true);

  menueKnopf_->setObjectName(QStringLiteral("rib_menue"));
  menueKnopf_->setPopupMode(QToolButton::InstantPopup);
  menueKnopf_->setAutoRaise(true);
  menueKnopf_->setIconSize(QSize(28, 28));
  menueKnopf_->setToolTip(QStringLiteral("Anwendungsmenü (Alt+F)"));
  menueKnopf_->setAccessibleName(QStringLiteral("Anwendungsmenü"));
  // InstantPopup would otherwise draw a small arrow over the icon.
  menueKnopf_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));

  reiter_->setObjectName(QStringLiteral("rib_reiter"));
  reiter_->setDrawBase(false);
  reiter_->setExpanding(false);

  hilfeKnopf_->setObjectName(QStringLiteral("rib_hilfeknopf"));
  hilfeKnopf_->setAutoRaise(true);
  hilfeKnopf_->setIcon(QIcon(QStringLiteral(":/icons/07-hilfe.svg")));
  hilfeKnopf_->setToolTip(QStringLiteral("Hilfe"));
  hilfeKnopf_->setAccessibleName(QStringLiteral("Hilfe"));
  connect(hilfeKnopf_, &QToolButton::clicked, this, &Ribbon::hilfeGeklickt);

  auto* kopf = new QHBoxLayout;
  kopf->setContentsMargins(2, 2, 4, 0);
  kopf->setSpacing(2);
  kopf->addWidget(menueKnopf_);
  schnellzugriff_->setSpacing(0);
  // Made without a parent, this layout gets its owner here. It stays empty until
  // fuegeSchnellzugriffHinzu fills it, and its place keeps later buttons between the menu button
  // and the separator.
  kopf->addLayout(schnellzugriff_);
  auto* trenner = new QFrame(this);
  trenner->setFrameShape(QFrame::VLine);
  trenner->setFrameShadow(QFrame::Sunken);
  kopf->addWidget(trenner);
  kopf->addWidget(reiter_, 0, Qt::AlignBottom);
  kopf->addStretch(1);
  kopf->addWidget(hilfeKnopf_);

  seiten_->setFrameShape(QFrame::StyledPanel);

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 2);
  spalte->setSpacing(0);
  spalte->addLayout(kopf);
  spalte->addWidget(seiten_, 1);

  // The only link between tabs and pages. zeigeSeite relies on it too, as it moves just the tab
  // bar.
  connect(reiter_, &QTabBar::currentChanged, seiten_, &QStackedWidget::setCurrentIndex);
}

namespace {

// The button shows its command's key beside the command's hint: "Öffnen (Strg+O)".
void setzeKnopfAktion(QToolButton* knopf, QAction* aktion)
{
  // This sets the tool tip from the action, so the version with the key has to be written
  // afterwards.
  knopf->setDefaultAction(aktion);
  if (!aktion->shortcut().isEmpty())
    knopf->setToolTip(QStringLiteral("%1 (%2)").arg(aktion->toolTip().trimmed(),
                                                    aktion->shortcut().toString(QKeySequence::NativeText)));
}

}  // namespace

void Ribbon::setzeAnwendungsmenue(QMenu* menue, const QIcon& icon)
{
  // QToolButton does not take ownership of the menu, so the caller has to keep it alive.
  menueKnopf_->setMenu(menue);
  menueKnopf_->setIcon(icon);
}

void Ribbon::fuegeSchnellzugriffHinzu(QAction* aktion)
{
  auto* knopf = new QToolButton(this);
  // The name is read once: the action needs its object name before it comes here.
  knopf->setObjectName(QStringLiteral("rib_schnell_") + aktion->objectName());
  setzeKnopfAktion(knopf, aktion);
  knopf->setAutoRaise(true);
  knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
  knopf->setIconSize(QSize(16, 16));
  // Reachable by Tab, but a click leaves the focus where it was, unlike the large buttons in the
  // groups.
  knopf->setFocusPolicy(Qt::TabFocus);
  schnellzugriff_->addWidget(knopf);
}

int Ribbon::neueSeite(const QString& reiterText, const QString& gruppe,
                      const QList<QAction*>& befehle, Hilfethema hilfe, const QString& name)
{
  auto* seite = new QWidget(seiten_);
  seite->setObjectName(name);
  setzeHilfe(seite, hilfe);
  auto* zeile = new QHBoxLayout(seite);
  zeile->setContentsMargins(4, 4, 4, 4);
  // This stretch stays the last item of the row. neueGruppe counts on that when it inserts before
  // it.
  zeile->addStretch(1);
  // Each call adds one page and one tab, which keeps their indices equal. Removing or moving only
  // one of them would make the tabs show the wrong pages.
  seiten_->addWidget(seite);
  const int index = reiter_->addTab(reiterText);
  neueGruppe(index, gruppe, befehle, name + QStringLiteral("_gruppe"));
  return index;
}

void Ribbon::neueGruppe(int seite, const QString& gruppe, const QList<QAction*>& befehle,
                        const QString& name)
{
  // `seite` has to be an index that neueSeite returned, since widget() gives null for an unknown
  // one.
  QWidget* blatt = seiten_->widget(seite);
  // The cast holds because neueSeite gives each page a QHBoxLayout.
  auto* zeile = qobject_cast<QHBoxLayout*>(blatt->layout());

  auto* gruppenRahmen = new QFrame(blatt);
  gruppenRahmen->setObjectName(name);
  gruppenRahmen->setFrameShape(QFrame::StyledPanel);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->setSpacing(2);
  for (QAction* aktion : befehle) {
    auto* knopf = new QToolButton(gruppenRahmen);
    knopf->setObjectName(QStringLiteral("rib_knopf_") + aktion->objectName());
    setzeKnopfAktion(knopf, aktion);
    knopf->setAutoRaise(true);
    knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    knopf->setIconSize(QSize(32, 32));
    knopf->setFocusPolicy(Qt::StrongFocus);
    knopf->setMinimumWidth(64);
    knoepfe->addWidget(knopf);
  }
  auto* titel = new QLabel(gruppe, gruppenRahmen);
  titel->setAlignment(Qt::AlignHCenter);
  titel->setForegroundRole(QPalette::PlaceholderText);
  auto* gruppenSpalte = new QVBoxLayout(gruppenRahmen);
  gruppenSpalte->setContentsMargins(4, 2, 4, 2);
  gruppenSpalte->setSpacing(0);
  // The buttons take the spare height, so the group's title stays at the bottom edge.
  gruppenSpalte->addLayout(knoepfe, 1);
  gruppenSpalte->addWidget(titel);

  // With one group present the row counts two items, so the new frame goes in at 1, right of the
  // old group.
  zeile->insertWidget(zeile->count() - 1, gruppenRahmen);  // before the stretch
}

void Ribbon::zeigeSeite(int index)
{
  reiter_->setCurrentIndex(index);
}

int Ribbon::aktuelleSeite() const
{
  // -1 as long as there is no tab.
  return reiter_->currentIndex();
}
