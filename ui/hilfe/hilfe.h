// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// hilfe.h: the help – topics by number from a Qt help collection, and the window that
// shows them. Built as a module of its own (Qt Help brings Qt Sql along), loaded on the
// first help request (module.h).
#pragma once

#include "hilfethema.h"

#include <QHelpEngineCore>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <memory>

class QToolButton;

// The help collection and what it holds.
class Hilfe {
public:
  // Where the collection lies: in the folder KNOBELFUX_HILFE_ORDNER names, beside the
  // program (as in the build tree), or in the installed data folder; an empty text when
  // there is none.
  static QString sammlung();

  explicit Hilfe(const QString& sammlung);
  bool bereit() const { return bereit_; }
  // The page of a topic, or an empty URL when the help has no such topic.
  QUrl seite(int thema) const;
  QByteArray daten(const QUrl& adresse) const;

private:
  mutable QHelpEngineCore engine_;
  bool bereit_ = false;
};

class Hilfebrowser : public QTextBrowser {
public:
  Hilfebrowser(std::shared_ptr<const Hilfe> hilfe, QWidget* eltern);
  QVariant loadResource(int art, const QUrl& adresse) override;

private:
  std::shared_ptr<const Hilfe> hilfe_;
};

// The help window, titled "Programm Knobelfux". One at a time; the main window closes it.
class Hilfefenster : public QWidget {
  Q_OBJECT
public:
  Hilfefenster(std::shared_ptr<const Hilfe> hilfe, QWidget* eltern);
  // Shows a topic; an unknown number shows the overview.
  void zeigeThema(int thema);
  // The number of the topic on show.
  int thema() const;
  Hilfebrowser* browser() const { return browser_; }

private:
  std::shared_ptr<const Hilfe> hilfe_;
  Hilfebrowser* browser_;
};
