// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// hilfe.cpp: the help collection and the help window.
#include "hilfe.h"

#include "module.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHelpLink>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kSammlungsname = QStringLiteral("knobelfux.qhc");

}  // namespace

QString Hilfe::sammlung()
{
  // Never the working directory: the program may be started from anywhere. A folder named
  // in KNOBELFUX_HILFE_ORDNER comes first (the tests point it into the build tree).
  const QDir programm(QCoreApplication::applicationDirPath());
  QStringList orte;
  if (const QString ordner = qEnvironmentVariable("KNOBELFUX_HILFE_ORDNER"); !ordner.isEmpty())
    orte << QDir(ordner).filePath(kSammlungsname);
  orte << programm.filePath(kSammlungsname)
       << programm.filePath(QStringLiteral("../share/knobelfux/") + kSammlungsname);
  for (const QString& ort : orte)
    if (QFileInfo::exists(ort))
      return QFileInfo(ort).canonicalFilePath();
  return {};
}

Hilfe::Hilfe(const QString& sammlung) : engine_(sammlung)
{
  if (sammlung.isEmpty())
    return;
  engine_.setReadOnly(true);  // installed collections are not ours to change
  bereit_ = engine_.setupData() && !seite(100).isEmpty();
}

QUrl Hilfe::seite(int thema) const
{
  const auto treffer = engine_.documentsForIdentifier(QString::number(thema));
  return treffer.isEmpty() ? QUrl() : treffer.first().url;
}

QByteArray Hilfe::daten(const QUrl& adresse) const
{
  return engine_.fileData(adresse);
}

Hilfebrowser::Hilfebrowser(std::shared_ptr<const Hilfe> hilfe, QWidget* eltern)
    : QTextBrowser(eltern), hilfe_(std::move(hilfe))
{
  setOpenLinks(true);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& adresse) {
    if (adresse.scheme() == QLatin1String("http") || adresse.scheme() == QLatin1String("https"))
      QDesktopServices::openUrl(adresse);
  });
}

QVariant Hilfebrowser::loadResource(int art, const QUrl& adresse)
{
  if (adresse.scheme() == QLatin1String("qthelp"))
    return hilfe_->daten(adresse);
  return QTextBrowser::loadResource(art, adresse);
}

Hilfefenster::Hilfefenster(std::shared_ptr<const Hilfe> hilfe, QWidget* eltern)
    : QWidget(eltern, Qt::Window), hilfe_(std::move(hilfe)), browser_(new Hilfebrowser(hilfe_, this))
{
  setObjectName(QStringLiteral("hilfefenster"));
  setWindowTitle(QStringLiteral("Programm Knobelfux"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/07-hilfe.svg")));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(560, 520);

  auto* leiste = new QToolBar(this);
  auto* zurueck = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Zurück"),
                                    browser_, &QTextBrowser::backward);
  zurueck->setShortcut(QKeySequence::Back);
  zurueck->setEnabled(false);
  auto* vor = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Vor"),
                                browser_, &QTextBrowser::forward);
  vor->setShortcut(QKeySequence::Forward);
  vor->setEnabled(false);
  leiste->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Ü&bersicht"), this,
                    [this] { zeigeThema(100); });
  leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(browser_, &QTextBrowser::backwardAvailable, zurueck, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, vor, &QAction::setEnabled);
  // Closed by the keys every other window of the program closes by: Escape, and Ctrl+W with
  // the platform's other keys for closing a window.
  QList<QKeySequence> schliessen{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
  for (const QKeySequence& taste : QKeySequence::keyBindings(QKeySequence::Close))
    if (!schliessen.contains(taste))
      schliessen << taste;
  for (const QKeySequence& taste : schliessen)
    connect(new QShortcut(taste, this), &QShortcut::activated, this, &QWidget::close);

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addWidget(leiste);
  spalte->addWidget(browser_, 1);
}

void Hilfefenster::zeigeThema(int thema)
{
  QUrl seite = hilfe_->seite(thema);
  if (seite.isEmpty())
    seite = hilfe_->seite(100);
  browser_->setSource(seite);
}

int Hilfefenster::thema() const
{
  // Topic pages are named after their number: "102-spielen.html".
  return browser_->source().fileName().section(QLatin1Char('-'), 0, 0).toInt();
}

namespace {

// The collection while a help window shows it: opened with the first, closed with the last
// (its connections and caches go along).
std::weak_ptr<const Hilfe> offeneSammlung;

}  // namespace

extern "C" KNOBELFUX_MODUL_EXPORT QWidget* knobelfux_hilfefenster(QWidget* programm, QWidget* besitzer, qint64 anfrage)
{
  Q_UNUSED(programm);
  std::shared_ptr<const Hilfe> hilfe = offeneSammlung.lock();
  if (!hilfe) {
    hilfe = std::make_shared<const Hilfe>(Hilfe::sammlung());
    offeneSammlung = hilfe;
  }
  if (!hilfe->bereit())
    return nullptr;
  auto* fenster = new Hilfefenster(hilfe, besitzer);
  fenster->zeigeThema(hilfeThema(anfrage));
  return fenster;
}
