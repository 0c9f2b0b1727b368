// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// auswertungsprozess.cpp: the Statistik and the Rückblick in a process of their own, and the
// two windows as both processes show them.
#include "auswertungsprozess.h"

#include "fehler.h"
#include "kommandozeile.h"
#include "module.h"
#include "rueckfrage.h"
#include "statistik.h"
#include "warteliste.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

#include <unistd.h>
#if defined(__linux__)
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

constexpr char kKennung[] = "knobelfux-auswertung";
constexpr int kStummHoechstens = 60000;  // ms until the other process shows a window

// An event filter over the whole application for as long as it lives.
class Anwendungsfilter : public QObject {
public:
  Anwendungsfilter() { qApp->installEventFilter(this); }
  ~Anwendungsfilter() override { qApp->removeEventFilter(this); }
  Anwendungsfilter(const Anwendungsfilter&) = delete;
  Anwendungsfilter& operator=(const Anwendungsfilter&) = delete;
};

// While the other process shows its window: no key, click or wheel reaches ours, and they
// cannot be closed – as under a modal dialog. Painting, timers and the signals of the
// system go on.
class Eingabesperre : public Anwendungsfilter {
protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override
  {
    switch (ereignis->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    case QEvent::Close:
      if (objekt->isWidgetType() && static_cast<QWidget*>(objekt)->isWindow()) {
        ereignis->ignore();
        return true;
      }
      return false;
    default:
      return false;
    }
  }
};

// F1 in the other process: the help of the focused element, as in the main window.
class Hilfetaste : public Anwendungsfilter {
public:
  Hilfetaste() = default;
  ~Hilfetaste() override { delete fenster_; }
  Hilfetaste(const Hilfetaste&) = delete;
  Hilfetaste& operator=(const Hilfetaste&) = delete;

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override
  {
    if (ereignis->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(ereignis)->key() != Qt::Key_F1)
      return false;
    QWidget* w = objekt->isWidgetType() ? static_cast<QWidget*>(objekt) : QApplication::focusWidget();
    for (; w != nullptr; w = w->parentWidget())
      if (const int kontext = w->property("hilfeKontext").toInt(); kontext != 0) {
        zeige(w->window(), kontext);
        return true;
      }
    return false;
  }

private:
  void zeige(QWidget* besitzer, int kontext)
  {
    delete fenster_;
    QString grund;
    const auto hilfe = modul::lade<modul::Hilfefenster>(modul::kHilfe, "knobelfux_hilfefenster", grund);
    if (hilfe != nullptr)
      fenster_ = hilfe(besitzer, besitzer, kontext);
    if (!fenster_) {
      zeigeFehler(besitzer, QStringLiteral("Die Hilfe kann nicht angezeigt werden: ")
                                + (hilfe == nullptr ? grund
                                                    : QStringLiteral("Die Hilfedatei knobelfux.qhc fehlt oder ist beschädigt.")));
      return;
    }
    fenster_->show();
    fenster_->raise();
  }

  QPointer<QWidget> fenster_;
};

// The window centred on the main window, on a screen, and (X11) kept above it.
void platziere(QDialog& dlg, const Auswertungsauftrag* platz, std::unique_ptr<QWindow>& eltern)
{
  if (platz == nullptr)
    return;
  if (platz->fenster != 0 && QGuiApplication::platformName() == QLatin1String("xcb")) {
    eltern.reset(QWindow::fromWinId(static_cast<WId>(platz->fenster)));
    if (eltern) {
      dlg.winId();
      dlg.windowHandle()->setTransientParent(eltern.get());
    }
  }
  if (!platz->ueber.isValid())
    return;
  QRect r(QPoint(), dlg.sizeHint().expandedTo(dlg.minimumSize()));
  r.moveCenter(platz->ueber.center());
  if (const QScreen* schirm = QGuiApplication::screenAt(platz->ueber.center())) {
    const QRect frei = schirm->availableGeometry();
    r.moveLeft(std::max(frei.left(), std::min(r.left(), frei.right() - r.width())));
    r.moveTop(std::max(frei.top(), std::min(r.top(), frei.bottom() - r.height())));
  }
  dlg.move(r.topLeft());
}

// What the other process tells the main window, a line each.
void sage(const char* was)
{
  std::fputs(was, stdout);
  std::fflush(stdout);
}

// The other process: "gezeigt" once the first of its windows – the Statistik, the Rückblick
// or a message – is painted.
class Zeigemelder : public Anwendungsfilter {
protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override
  {
    if (ereignis->type() == QEvent::Paint && objekt->isWidgetType() && static_cast<QWidget*>(objekt)->isWindow()) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, qApp, [] { sage("gezeigt\n"); });  // once this painting is done
    }
    return false;
  }
};

void fuehreAus(QDialog& dlg, Fensterrueckfrage& frage, const Auswertungsauftrag* platz)
{
  std::unique_ptr<QWindow> eltern;
  platziere(dlg, platz, eltern);
  if (platz != nullptr) {
    // The Statistik (from the module, known here by its signal only): its figures too.
    if (dlg.metaObject()->indexOfSignal("werteGezeigt()") >= 0) {
      auto* werte = new QTimer(&dlg);
      werte->setSingleShot(true);
      QObject::connect(werte, &QTimer::timeout, werte, [] { sage("werte\n"); });
      QObject::connect(&dlg, SIGNAL(werteGezeigt()), werte, SLOT(start()));
    }
  }
  frage.modal(dlg);
}

}  // namespace

QByteArray Auswertungsauftrag::alsText() const
{
  QJsonObject o;
  o.insert(QStringLiteral("kennung"), QString::fromLatin1(kKennung));
  o.insert(QStringLiteral("art"), art == Art::statistik ? QStringLiteral("statistik") : QStringLiteral("rueckblick"));
  o.insert(QStringLiteral("datei"), datei);
  o.insert(QStringLiteral("spiele"), optionen.spiele);
  o.insert(QStringLiteral("ziffern"), optionen.ziffern);
  o.insert(QStringLiteral("zeit"), optionen.zeit);
  o.insert(QStringLiteral("doppelt"), optionen.doppelt);
  o.insert(QStringLiteral("ueber"), QJsonArray{ueber.x(), ueber.y(), ueber.width(), ueber.height()});
  o.insert(QStringLiteral("fenster"), QString::number(fenster));
  if (spiel)
    o.insert(QStringLiteral("spiel"), QString::fromUtf8(kf::statistik::Warteliste::alsText({*spiel})));
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Auswertungsauftrag> Auswertungsauftrag::ausText(const QByteArray& text)
{
  const QJsonObject o = QJsonDocument::fromJson(text).object();
  if (o.value(QStringLiteral("kennung")).toString() != QLatin1String(kKennung))
    return std::nullopt;
  Auswertungsauftrag a;
  const QString art = o.value(QStringLiteral("art")).toString();
  if (art != QLatin1String("statistik") && art != QLatin1String("rueckblick"))
    return std::nullopt;
  a.art = art == QLatin1String("statistik") ? Art::statistik : Art::rueckblick;
  a.datei = o.value(QStringLiteral("datei")).toString();
  if (a.datei.isEmpty())
    return std::nullopt;
  a.optionen.spiele = o.value(QStringLiteral("spiele")).toInt();
  a.optionen.ziffern = o.value(QStringLiteral("ziffern")).toInt();
  a.optionen.zeit = o.value(QStringLiteral("zeit")).toBool();
  a.optionen.doppelt = o.value(QStringLiteral("doppelt")).toBool();
  if (!kf::pruefe(a.optionen).empty())
    return std::nullopt;
  const QJsonArray r = o.value(QStringLiteral("ueber")).toArray();
  a.ueber = QRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
  a.fenster = o.value(QStringLiteral("fenster")).toString().toULongLong();
  if (o.contains(QStringLiteral("spiel"))) {
    const auto spiele = kf::statistik::Warteliste::ausText(o.value(QStringLiteral("spiel")).toString().toUtf8()).eintraege;
    if (spiele.size() != 1)
      return std::nullopt;
    a.spiel = spiele.front();
  }
  return a;
}

Auswertungsende zeigeImEigenenProzess(const QString& programm, const Auswertungsauftrag& auftrag, QWidget* fenster)
{
  QProcess prozess(fenster);
  prozess.setObjectName(QStringLiteral("auswertung"));
  prozess.setProgram(programm);
  prozess.setArguments({QStringLiteral("--auswertung")});
  prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its messages on our stderr
  prozess.start();
  if (!prozess.waitForStarted(5000))
    return Auswertungsende::nichtGestartet;
  prozess.write(auftrag.alsText());
  prozess.closeWriteChannel();
  // What the other process puts on the clipboard ("Ergebnis teilen") is taken over here: on
  // X11 the clipboard's text lives only as long as the process that set it.
  QObject::connect(&prozess, &QProcess::readyReadStandardOutput, &prozess, [&prozess] {
    while (prozess.canReadLine()) {
      const QByteArray zeile = prozess.readLine().trimmed();
      if (zeile == "gezeigt" || zeile == "werte")
        prozess.setProperty(zeile.constData(), true);
      else if (zeile.startsWith("ablage "))
        QGuiApplication::clipboard()->setText(QString::fromUtf8(QByteArray::fromBase64(zeile.mid(7))));
    }
  });
  {
    const Eingabesperre sperre;
    QEventLoop schleife;
    QObject::connect(&prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
    // A process that shows nothing at all would leave the game's window without input for
    // good: after a minute it is ended (and told as a crash).
    QTimer stumm;
    stumm.setSingleShot(true);
    QObject::connect(&stumm, &QTimer::timeout, &prozess, [&prozess] {
      if (!prozess.property("gezeigt").toBool())
        prozess.kill();
    });
    stumm.start(kStummHoechstens);
    if (prozess.state() != QProcess::NotRunning)
      schleife.exec();
  }
  if (prozess.state() != QProcess::NotRunning) {
    // The program is ending (the session, a signal): the window goes with it.
    prozess.terminate();
    if (!prozess.waitForFinished(2000))
      prozess.kill();
    prozess.waitForFinished(2000);
    return Auswertungsende::geschlossen;
  }
  return prozess.exitStatus() == QProcess::NormalExit ? Auswertungsende::geschlossen : Auswertungsende::abgestuerzt;
}

int fuehreAuswertungAus()
{
#if defined(__linux__)
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a game killed outright takes its Statistik along
#endif
  const Zeigemelder melder;
  QFile ein;
  if (::isatty(STDIN_FILENO) || !ein.open(stdin, QIODevice::ReadOnly)) {
    std::fputs("Die Option --auswertung ist Knobelfux selbst vorbehalten.\n", stderr);
    return kFalscherAufruf;
  }
  const std::optional<Auswertungsauftrag> auftrag = Auswertungsauftrag::ausText(ein.readAll());
  if (!auftrag) {  // a program of another version, or a fault: said where the player looks
    zeigeFehler(nullptr, QStringLiteral("Statistik und Rückblick können nicht gezeigt werden: Der Auftrag des Hauptfensters ist unlesbar."));
    return kFalscherAufruf;
  }
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, qApp, [] {
    sage(("ablage " + QGuiApplication::clipboard()->text().toUtf8().toBase64() + '\n').constData());
  });
  QtRueckfrage frage;
  const Hilfetaste hilfe;
  kf::statistik::Speicher speicher(auftrag->datei);
  if (auftrag->art == Auswertungsauftrag::Art::statistik)
    zeigeStatistik(speicher, frage, auftrag->optionen, nullptr, &*auftrag);
  else
    zeigeRueckblick(speicher, frage, auftrag->spiel, nullptr, &*auftrag);
  return 0;
}

void zeigeStatistik(kf::statistik::Speicher& speicher, Fensterrueckfrage& frage, const kf::Optionen& optionen,
                    QWidget* eltern, const Auswertungsauftrag* platz)
{
  QString grund;
  const auto statistik = modul::lade<modul::Statistikfenster>(modul::kAuswertung, "knobelfux_statistikfenster", grund);
  if (statistik == nullptr) {
    frage.fehler(QStringLiteral("Die Statistik kann nicht gezeigt werden: ") + grund);
    return;
  }
  {
    const std::unique_ptr<QDialog> dlg(statistik(speicher, frage, optionen, eltern));
    if (platz != nullptr)
      frage.setzeFenster(dlg.get());
    fuehreAus(*dlg, frage, platz);
    if (platz != nullptr)
      frage.setzeFenster(eltern);
  }
  speicher.gibFrei();
}

void zeigeRueckblick(kf::statistik::Speicher& speicher, Fensterrueckfrage& frage,
                     std::optional<kf::statistik::Eintrag> spiel, QWidget* eltern, const Auswertungsauftrag* platz)
{
  if (!spiel) {
    try {
      spiel = speicher.letztesBeendetes();
    } catch (const kf::Fehler& e) {
      speicher.gibFrei();
      frage.fehler(QString::fromUtf8(e.what()) + QStringLiteral(" Der Rückblick kann nicht gezeigt werden."));
      return;
    }
    speicher.gibFrei();  // the review itself reads nothing more
    if (const kf::statistik::Stoerung hinweis = speicher.nimmHinweis())
      frage.fehler(hinweis.text);  // a damaged file set aside on the way
  }
  if (!spiel) {
    frage.information(QStringLiteral("Es gibt noch kein beendetes Spiel für einen Rückblick."));
    return;
  }
  QString grund;
  const auto rueckblick = modul::lade<modul::Rueckblickfenster>(modul::kAuswertung, "knobelfux_rueckblickfenster", grund);
  if (rueckblick == nullptr) {
    frage.fehler(QStringLiteral("Der Rückblick kann nicht gezeigt werden: ") + grund);
    return;
  }
  const std::unique_ptr<QDialog> dlg(rueckblick(*spiel, eltern));
  if (platz != nullptr)
    frage.setzeFenster(dlg.get());
  fuehreAus(*dlg, frage, platz);
  if (platz != nullptr)
    frage.setzeFenster(eltern);
}
