// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// knoepfe.cpp: the dialogs' buttons.
#include "knoepfe.h"

#include <QDialog>
#include <QIcon>
#include <QPushButton>

Knoepfe erzeugeKnoepfe(QDialog* dialog, QRect ok, QRect abbrechen, QRect hilfe, const QString& hilfeName,
                       std::function<void()> hilfeGeklickt)
{
  const auto knopf = [dialog](const QString& name, const QIcon& icon, const QString& text, QRect wo) {
    auto* k = new QPushButton(icon, text, dialog);
    k->setObjectName(name);
    k->setGeometry(wo);
    k->setAutoDefault(true);  // Enter on a focused button presses that button
    return k;
  };
  Knoepfe k{knopf(QStringLiteral("btn_ok"), {}, QStringLiteral("OK"), ok),
            knopf(QStringLiteral("btn_cancel"), {}, QStringLiteral("&Abbrechen"), abbrechen),
            knopf(hilfeName, QIcon(QStringLiteral(":/icons/07-hilfe.svg")), QStringLiteral("&Hilfe "), hilfe)};
  k.ok->setDefault(true);
  k.hilfe->setAccessibleName(QStringLiteral("Hilfe"));  // the text's trailing space is only room beside the icon
  QObject::connect(k.ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(k.abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
  QObject::connect(k.hilfe, &QPushButton::clicked, dialog, std::move(hilfeGeklickt));
  return k;
}
