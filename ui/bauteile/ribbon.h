// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// ribbon.h: a ribbon-style command bar – application menu button, quick access
// toolbar, tabs with one group of large buttons each, and a help button.
#pragma once

#include "hilfethema.h"

#include <QList>
#include <QWidget>

class QAction;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QHBoxLayout;

class Ribbon : public QWidget {
  Q_OBJECT
public:
  explicit Ribbon(QWidget* eltern = nullptr);

  void setzeAnwendungsmenue(QMenu* menue, const QIcon& icon);
  void fuegeSchnellzugriffHinzu(QAction* aktion);
  // A tab with one group of commands; returns the tab's index. The tab text may carry a
  // mnemonic ("&Datei").
  int neueSeite(const QString& reiter, const QString& gruppe, const QList<QAction*>& befehle,
                Hilfethema hilfe, const QString& name);
  // Another group of commands on the tab `seite`, right of the ones it has.
  void neueGruppe(int seite, const QString& gruppe, const QList<QAction*>& befehle, const QString& name);
  void zeigeSeite(int index);
  int aktuelleSeite() const;

  QToolButton* menueKnopf() const { return menueKnopf_; }
  QTabBar* reiter() const { return reiter_; }

Q_SIGNALS:
  void hilfeGeklickt();

private:
  QToolButton* menueKnopf_;
  QHBoxLayout* schnellzugriff_;
  QTabBar* reiter_;
  QToolButton* hilfeKnopf_;
  QStackedWidget* seiten_;
};
