// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// befehl.cpp: a command as an action.
#include "befehl.h"

#include "anwendung.h"
#include "hinweis.h"

#include <QAction>
#include <QIcon>

// Builds the action for one command from its description and wires it so that the handler runs
// inside geschuetzt, which turns an exception into a report.
QAction* macheBefehl(QObject* eltern, const Befehlsangabe& angabe, std::function<void()> handler)
{
  auto* aktion = new QAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(angabe.bild))),
                             QString::fromUtf8(angabe.text), eltern);
  aktion->setObjectName(QLatin1String(angabe.name));
  setzeHinweis(aktion, QString::fromUtf8(angabe.hinweis));
  aktion->setProperty("kategorie", QString::fromUtf8(angabe.kategorie));
  setzeHilfe(aktion, angabe.hilfe);
  // With eltern as the context object, the connection ends when eltern is destroyed.
  QObject::connect(aktion, &QAction::triggered, eltern, [handler = std::move(handler)] { geschuetzt(handler); });
  return aktion;
}
