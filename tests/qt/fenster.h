// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// fenster.h: a main window with its dialogs and a scripted seam, as start-up builds it.
#pragma once

#include "MainQuaz.h"
#include "optionen_dlg.h"
#include "skript.h"
#include "spiel_dlg.h"
#include "testzugang.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPalette>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The folder the tests keep their settings in (set once by main()).
inline QString& einstellungsOrdner()
{
  static QString ordner;
  return ordner;
}

// Types `zug` and Enter into the modal dialog as soon as it is shown and has the keyboard.
inline void tippeInDenDialog(const char* zug, int versuche = 500)
{
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr || QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != dialog) {
    if (versuche > 0)
      QTimer::singleShot(10, [zug, versuche] { tippeInDenDialog(zug, versuche - 1); });
    else
      ADD_FAILURE() << "no dialog with the keyboard";
    return;
  }
  for (const char* c = zug; *c != 0; ++c) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')));
    QApplication::processEvents();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  if (dialog->isVisible()) {
    ADD_FAILURE() << "Enter did not close the dialog";
    dialog->reject();
  }
}

// Runs `spieler` on the modal dialog named `name` as soon as it is shown and has the
// keyboard. The player must close it; a dialog left open is a failure and is closed.
inline void amDialog(const QString& name, std::function<void(QDialog&)> spieler, int versuche = 500)
{
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr || dialog->objectName() != name || QApplication::focusWidget() == nullptr
      || QApplication::focusWidget()->window() != dialog) {
    if (versuche > 0)
      QTimer::singleShot(10, [name, spieler = std::move(spieler), versuche] { amDialog(name, spieler, versuche - 1); });
    else
      ADD_FAILURE() << "no dialog " << name.toStdString() << " with the keyboard";
    return;
  }
  QPointer<QDialog> offen = dialog;
  spieler(*dialog);
  if (offen && offen->isVisible()) {
    ADD_FAILURE() << name.toStdString() << " was left open";
    offen->reject();
  }
}

// A dark palette such as a dark desktop theme gives the window: every role set, as a
// theme sets them.
inline QPalette dunklePalette()
{
  QPalette dunkel;
  const QColor grund(40, 40, 44), feld(30, 30, 33), text(230, 230, 230), grau(150, 150, 155);
  for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor schrift = gruppe == QPalette::Disabled ? grau : text;
    for (auto rolle : {QPalette::Window, QPalette::Button})
      dunkel.setColor(gruppe, rolle, grund);
    for (auto rolle : {QPalette::Base, QPalette::ToolTipBase})
      dunkel.setColor(gruppe, rolle, feld);
    dunkel.setColor(gruppe, QPalette::AlternateBase, QColor(46, 46, 50));
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
      dunkel.setColor(gruppe, rolle, schrift);
    dunkel.setColor(gruppe, QPalette::BrightText, QColor(255, 255, 255));
    dunkel.setColor(gruppe, QPalette::PlaceholderText, grau);
    dunkel.setColor(gruppe, QPalette::Light, QColor(70, 70, 76));
    dunkel.setColor(gruppe, QPalette::Midlight, QColor(56, 56, 60));
    dunkel.setColor(gruppe, QPalette::Mid, QColor(34, 34, 37));
    dunkel.setColor(gruppe, QPalette::Dark, QColor(24, 24, 26));
    dunkel.setColor(gruppe, QPalette::Shadow, QColor(10, 10, 10));
    // A light highlight with white on it, as Breeze Dark has them: white hardly reads there.
    dunkel.setColor(gruppe, QPalette::Highlight, QColor(61, 174, 233));
    dunkel.setColor(gruppe, QPalette::HighlightedText, QColor(252, 252, 252));
    dunkel.setColor(gruppe, QPalette::Link, QColor(120, 170, 255));
    dunkel.setColor(gruppe, QPalette::LinkVisited, QColor(190, 140, 255));
  }
  return dunkel;
}

class MitFenster : public testing::Test {
protected:
  // Runs before the window is made, with the settings store empty.
  virtual void vorEinrichten() {}

  void SetUp() override
  {
    QSettings().clear();
    // No game left behind by an earlier test asks to be taken up again.
    QDir(kf::sicherung::standardOrdner()).removeRecursively();
    vorEinrichten();
    auto skript = std::make_unique<SkriptFrage>();
    frage = skript.get();
    fenster = std::make_unique<Tfrm_main>(std::move(skript));
    optionen = z().optionen();
    spielDialog = z().spielDialog();
    z().stelleAuf([](kf::Spiel& s) { s.seed(4711); });
    fenster->show();
  }

  void TearDown() override
  {
    fenster.reset();
  }

  // The player enters these digits in the guess dialog and presses OK.
  void rate(const kf::Ziffern& ziffern)
  {
    frage->dialoge.push_back([ziffern](QDialog& d) {
      static_cast<Tdlg_spiel&>(d).setzeTipp(ziffern);
      return int(QDialog::Accepted);
    });
    z().act_spielExecute();
  }

  // The same at the keyboard: Ctrl+A, the digits, Enter (with frage->echteDialoge).
  void rateMitTasten(const char* zug)
  {
    QTimer::singleShot(0, [zug] { tippeInDenDialog(zug); });
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(fenster.get(), Qt::Key_A, Qt::ControlModifier);
  }

  Testzugang z() { return Testzugang(*fenster); }

  std::unique_ptr<Tfrm_main> fenster;
  SkriptFrage* frage = nullptr;
  Tdlg_optionen* optionen = nullptr;
  Tdlg_spiel* spielDialog = nullptr;
};
