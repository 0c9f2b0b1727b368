// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// anwendung.cpp: the application object and its last line of defence.
#include "anwendung.h"

#include "rueckfrage.h"

#include <QTranslator>

namespace {

KfAnwendung::Melder& aktuellerMelder()
{
  static KfAnwendung::Melder melder;
  return melder;
}

}  // namespace

KfAnwendung::KfAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

void KfAnwendung::setzeMelder(Melder melder)
{
  aktuellerMelder() = std::move(melder);
}

void KfAnwendung::melde(const QString& meldung)
{
  if (aktuellerMelder())
    aktuellerMelder()(meldung);
  else
    zeigeFehler(nullptr, meldung);
}

bool KfAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
  bool erledigt = false;
  geschuetzt([&] { erledigt = QApplication::notify(empfaenger, ereignis); });
  return erledigt;
}

bool KfAnwendung::ladeQtUebersetzung()
{
  auto* deutsch = new QTranslator(qApp);
  if (!deutsch->load(QStringLiteral(":/translations/qtbase_de.qm"))) {
    delete deutsch;
    return false;
  }
  return QApplication::installTranslator(deutsch);
}
