// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// spiel_dlg.cpp: the guess input dialog.
#include "spiel_dlg.h"

#include "hinweis.h"
#include "knoepfe.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDrag>
#include <QFontDatabase>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFeldLinks[kf::kZiffernMax] = {16, 59, 103, 147, 188, 230};
constexpr const char* kZiffernWorte[10] = {"null", "eins", "zwei", "drei", "vier",
                                           "fuenf", "sechs", "sieben", "acht", "neun"};
// Design positions of the tiles: lefts per digit, one top per tile row.
constexpr int kKachelLinks[3][10] = {{35, 64, 92, 132, 162, 191, 223, 254, 279, 310},
                                     {33, 64, 92, 132, 162, 191, 223, 254, 279, 310},
                                     {35, 64, 92, 132, 162, 191, 223, 254, 279, 310}};
constexpr int kKachelOben[3] = {188, 214, 162};

const QString& mimeTyp()
{
  static const QString typ = QString::fromLatin1(kZiffernMime);
  return typ;
}

QString kachelAus(const QMimeData* daten)
{
  if (daten == nullptr || !daten->hasFormat(mimeTyp()))
    return {};
  return QString::fromUtf8(daten->data(mimeTyp()));
}

// Drag enter and move: take a tile, refuse anything else.
// The tiles are for the mouse alone: a screen reader is never offered them (the fields are
// the way in), so they report themselves invisible and nameless.
class KachelZugang : public QAccessibleWidget {
public:
  explicit KachelZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}
  QAccessible::State state() const override
  {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    s.focusable = false;
    return s;
  }
  QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* kachelZugang(const QString& klasse, QObject* objekt)
{
  if (klasse == QLatin1String("Ziffernkachel") && objekt != nullptr && objekt->isWidgetType())
    return new KachelZugang(static_cast<QWidget*>(objekt));
  return nullptr;
}

void nimmNurKacheln(QDragMoveEvent* ereignis)
{
  if (!kachelAus(ereignis->mimeData()).isEmpty())
    ereignis->acceptProposedAction();
  else
    ereignis->ignore();
}

}  // namespace

Ziffernfeld::Ziffernfeld(QWidget* eltern) : QSpinBox(eltern)
{
  setRange(0, 9);
  setValue(5);
  setAlignment(Qt::AlignCenter);
  lineEdit()->setMaxLength(1);
  // Tiles land on the field, not as text in its editor.
  lineEdit()->setAcceptDrops(false);
  setAcceptDrops(true);
  lineEdit()->installEventFilter(this);
}

void Ziffernfeld::keyPressEvent(QKeyEvent* ereignis)
{
  if ((ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    const int taste = ereignis->key();
    if (taste >= Qt::Key_0 && taste <= Qt::Key_9) {
      tippe(taste - Qt::Key_0);
      return;
    }
    if (taste == Qt::Key_Backspace || taste == Qt::Key_Left) {
      Q_EMIT zurueck();
      return;
    }
    if (taste == Qt::Key_Right) {
      Q_EMIT vor();
      return;
    }
  }
  QSpinBox::keyPressEvent(ereignis);
}

void Ziffernfeld::tippe(int ziffer)
{
  // The digit replaces the field's, wherever the caret is and also in an emptied field.
  setValue(ziffer);
  lineEdit()->setText(textFromValue(value()));
  selectAll();
  Q_EMIT zifferGetippt();
}

void Ziffernfeld::focusInEvent(QFocusEvent* ereignis)
{
  QSpinBox::focusInEvent(ereignis);
  selectAll();
}

bool Ziffernfeld::eventFilter(QObject* objekt, QEvent* ereignis)
{
  // A click places the caret when the button is released: select the digit after that.
  if (objekt == lineEdit() && ereignis->type() == QEvent::MouseButtonRelease)
    QTimer::singleShot(0, this, [this] { selectAll(); });
  return QSpinBox::eventFilter(objekt, ereignis);
}

void Ziffernfeld::fixup(QString& text) const
{
  // An emptied field, or a lone sign, is a 0 – never the digit it held before.
  const QString rein = text.trimmed();
  if (rein.isEmpty() || rein == QLatin1String("-") || rein == QLatin1String("+"))
    text = QStringLiteral("0");
  else
    QSpinBox::fixup(text);
}

int Ziffernfeld::ziffer() const
{
  bool zahl = false;
  const int wert = cleanText().toInt(&zahl);
  return zahl ? std::clamp(wert, minimum(), maximum()) : minimum();
}

void Ziffernfeld::dragEnterEvent(QDragEnterEvent* ereignis)
{
  nimmNurKacheln(ereignis);
}

void Ziffernfeld::dragMoveEvent(QDragMoveEvent* ereignis)
{
  nimmNurKacheln(ereignis);
}

void Ziffernfeld::dropEvent(QDropEvent* ereignis)
{
  const QString kachel = kachelAus(ereignis->mimeData());
  if (kachel.isEmpty()) {
    ereignis->ignore();
    return;
  }
  ereignis->acceptProposedAction();
  Q_EMIT kachelAbgelegt(kachel, ereignis->position().toPoint());
}

Ziffernkachel::Ziffernkachel(int ziffer, QWidget* eltern, double faktor)
    : QLabel(QString::number(ziffer), eltern), ziffer_(ziffer)
{
  QFont schrift = font();
  schrift.setBold(true);
  schrift.setPixelSize(static_cast<int>(std::lround(16 * faktor)));
  setFont(schrift);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::OpenHandCursor);
  resize(std::max(static_cast<int>(std::lround(20 * faktor)), fontMetrics().horizontalAdvance(text()) + 8),
         static_cast<int>(std::lround(22 * faktor)));
  static const bool verborgen = [] {
    QAccessible::installFactory(kachelZugang);
    return true;
  }();
  static_cast<void>(verborgen);
}

void Ziffernkachel::paintEvent(QPaintEvent*)
{
  // A small raised tile: a face in the button colour with a border, the digit on it.
  QPainter maler(this);
  maler.setRenderHint(QPainter::Antialiasing);
  const QRectF flaeche = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
  maler.setPen(QPen(palette().color(QPalette::Shadow), 1));
  maler.setBrush(palette().color(QPalette::Dark));
  maler.drawRoundedRect(flaeche.translated(1, 1), 3, 3);
  maler.setPen(QPen(palette().color(QPalette::Mid), 1));
  maler.setBrush(palette().color(QPalette::Button));
  maler.drawRoundedRect(flaeche, 3, 3);
  maler.setPen(palette().color(QPalette::ButtonText));
  maler.drawText(flaeche, Qt::AlignCenter, text());
}

void Ziffernkachel::mousePressEvent(QMouseEvent* ereignis)
{
  gedrueckt_ = ereignis->button() == Qt::LeftButton;
  druckPunkt_ = ereignis->position().toPoint();
  if (!gedrueckt_)
    QLabel::mousePressEvent(ereignis);
}

void Ziffernkachel::mouseMoveEvent(QMouseEvent* ereignis)
{
  if (!gedrueckt_ || !(ereignis->buttons() & Qt::LeftButton))
    return;
  if ((ereignis->position().toPoint() - druckPunkt_).manhattanLength()
      < QApplication::startDragDistance())
    return;
  gedrueckt_ = false;
  Q_EMIT ziehen(this);
}

// The design's pixel table, drawn larger by one factor when the UI font needs more room
// than the design gave its texts: the buttons' captions, the fields' digits and the last
// rows beside the tiles.
double Tdlg_spiel::grundFaktor(const QFont& schrift)
{
  const QFontMetrics fm(schrift);
  double faktor = std::max({1.0, (fm.height() + 6.0) / 22.0,
                      (fm.horizontalAdvance(QStringLiteral("Spiel 14:  000000   gut 0  richtig 0")) + 4.0) / 226.0,
                      5.0 * fm.lineSpacing() / 92.0});
  // Each button's caption (with the help button's icon) and a little room on either side.
  const std::pair<const char*, int> knoepfe[] = {{"OK", 75}, {"Abbrechen", 81}, {"Hilfe", 75 - 20}, {"Reset", 81}};
  for (const auto& [text, breite] : knoepfe)
    faktor = std::max(faktor, (fm.horizontalAdvance(QString::fromLatin1(text)) + 12.0) / breite);
  return faktor;
}

Tdlg_spiel::Tdlg_spiel(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ziehe([](QDrag& drag) { return drag.exec(Qt::MoveAction); })
{
  setObjectName(QStringLiteral("dlg_spiel"));
  setWindowTitle(QStringLiteral("Spiel eingeben"));
  setzeHilfe(this, Hilfethema::spiel);
  faktor_ = grundFaktor(font());
  setFixedSize(px(567), px(290));
  setAcceptDrops(true);
  baueFelder();
  baueKacheln();
  baueKnoepfe();
  baueTexte();
  setTabOrder(spe_zahl[5], btn_ok);
  setTabOrder(btn_ok, btn_cancel);
  setTabOrder(btn_cancel, btm_help);
  setTabOrder(btm_help, btn_reset);
  fangeTastenAb();
}

// From the key that opens this dialog until the window system gives it the keyboard, keys
// still go to the game's window – a fast typist's, a key sender's, anyone's on a busy
// machine – and Qt drops them there, because that window is blocked by this one. Shortcuts
// of the whole application owned by this dialog are looked up before that happens: while
// the dialog is shown without the keyboard they take the keys of a guess and hand them to
// the field that has the focus here, in the order they came. Once the dialog has the
// keyboard (or the help, opened from here) they are off and keys arrive as usual.
void Tdlg_spiel::fangeTastenAb()
{
  std::vector<QKeyCombination> tasten;
  for (int taste = Qt::Key_0; taste <= Qt::Key_9; ++taste)
    for (Qt::KeyboardModifiers art : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)})
      tasten.push_back(QKeyCombination(art, Qt::Key(taste)));
  for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape})
    tasten.push_back(QKeyCombination(taste));
  tasten.push_back(QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter));
  for (const QKeyCombination taste : tasten) {
    auto* abfang = new QShortcut(QKeySequence(taste), this);
    abfang->setContext(Qt::ApplicationShortcut);
    abfang->setEnabled(false);
    connect(abfang, &QShortcut::activated, this, [this, taste] {
      QWidget* ziel = focusWidget() != nullptr ? focusWidget() : this;
      const int k = taste.key();
      const QString text = k >= Qt::Key_0 && k <= Qt::Key_9 ? QString(QChar(u'0' + (k - Qt::Key_0)))
                           : k == Qt::Key_Escape             ? QStringLiteral("\x1b")
                           : k == Qt::Key_Backspace          ? QStringLiteral("\b")
                           : k == Qt::Key_Return || k == Qt::Key_Enter ? QStringLiteral("\r")
                                                                       : QString();
      // A key sent by hand is offered to the shortcuts first: these are off meanwhile.
      for (QShortcut* jeder : abfang_)
        jeder->setEnabled(false);
      QKeyEvent druck(QEvent::KeyPress, k, taste.keyboardModifiers(), text);
      QApplication::sendEvent(ziel, &druck);
      stelleAbfangEin();
      if (QWidget* danach = focusWidget(); danach != nullptr && isVisible()) {
        QKeyEvent los(QEvent::KeyRelease, k, taste.keyboardModifiers(), text);
        QApplication::sendEvent(danach, &los);
      }
    });
    abfang_.push_back(abfang);
  }
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &Tdlg_spiel::stelleAbfangEin);
}

void Tdlg_spiel::stelleAbfangEin()
{
  // Only keys sent to the window this dialog blocks: not its own, nor the help's.
  const QWidget* blockiert = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  const bool an = isVisible() && blockiert != nullptr && QGuiApplication::focusWindow() != nullptr
                  && QGuiApplication::focusWindow() == blockiert->windowHandle();
  for (QShortcut* abfang : abfang_)
    abfang->setEnabled(an);
}

void Tdlg_spiel::hideEvent(QHideEvent* ereignis)
{
  QDialog::hideEvent(ereignis);
  stelleAbfangEin();
}

// The six entry fields in their group box; each passes the keyboard on by itself.
void Tdlg_spiel::baueFelder()
{
  grb_spiel = new QGroupBox(QStringLiteral("Ziffern"), this);
  grb_spiel->setObjectName(QStringLiteral("grb_spiel"));
  grb_spiel->setGeometry(rechteck(132, 8, 283, 73));
  for (int i = 0; i < kf::kZiffernMax; ++i) {
    auto* feld = new Ziffernfeld(grb_spiel);
    feld->setObjectName(QStringLiteral("spe_zahl_%1").arg(i));
    feld->setGeometry(rechteck(kFeldLinks[i], 32, 30, 22));
    setzeHinweis(feld, QStringLiteral("Ziffer %1 |Ziffer %1 eingeben").arg(i + 1));
    feld->setAccessibleName(QStringLiteral("Ziffer %1").arg(i + 1));
    feld->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Direct: the focus moves on before the next key is delivered, even when keys come in
    // faster than the dialog takes them (they arrive as one batch).
    connect(feld, &Ziffernfeld::zifferGetippt, this, [this, i] { naechstesFeld(i); });
    connect(feld, &Ziffernfeld::zurueck, this, [this, i] { vorigesFeld(i); });
    connect(feld, &Ziffernfeld::vor, this, [this, i] { naechstesFeld(i); });
    connect(feld, &QSpinBox::valueChanged, this, [this, i] {
      feldGeaendert(i);
      zeigeUrteil();
    });
    connect(feld, &Ziffernfeld::kachelAbgelegt, this,
            [this, i](const QString& kachelName, QPoint wo) { ablegenAufFeld(i, kachelName, wo); });
    spe_zahl[static_cast<std::size_t>(i)] = feld;
  }
}

// The 30 tiles, three of each digit, each at home where the design puts it.
void Tdlg_spiel::baueKacheln()
{
  for (int reihe = 0; reihe < 3; ++reihe) {
    for (int ziffer = 0; ziffer < 10; ++ziffer) {
      auto* k = new Ziffernkachel(ziffer, this, faktor_);
      k->setObjectName(QStringLiteral("lbl_%1%2")
                           .arg(QLatin1String(kZiffernWorte[ziffer]))
                           .arg(reihe == 0 ? QString() : QString::number(reihe)));
      k->move(px(kKachelLinks[reihe][ziffer]), px(kKachelOben[reihe]));
      zuhause_[static_cast<std::size_t>(reihe * 10 + ziffer)] = k->pos();
      connect(k, &Ziffernkachel::ziehen, this, &Tdlg_spiel::starteZiehen);
      kacheln[static_cast<std::size_t>(reihe * 10 + ziffer)] = k;
    }
  }
}

// OK, Abbrechen and Hilfe under the tiles, Reset beside the fields.
void Tdlg_spiel::baueKnoepfe()
{
  const Knoepfe k = erzeugeKnoepfe(this, rechteck(142, 248, 75, 25), rechteck(223, 248, 81, 25), rechteck(310, 248, 75, 25),
                                   QStringLiteral("btm_help"), [this] { Q_EMIT hilfeAngefordert(Hilfethema::spiel); });
  btn_ok = k.ok;
  btn_cancel = k.abbrechen;
  btm_help = k.hilfe;

  btn_reset = new QPushButton(QStringLiteral("&Reset"), this);
  btn_reset->setObjectName(QStringLiteral("btn_reset"));
  btn_reset->setGeometry(rechteck(432, 8, 81, 25));
  btn_reset->setAutoDefault(true);
  connect(btn_reset, &QPushButton::clicked, this, &Tdlg_spiel::btn_resetClick);
}

// The texts between and beside the tiles.
void Tdlg_spiel::baueTexte()
{
  // Between the group box and the tiles. Tiles are dropped through it and drawn over it.
  lbl_urteil = new QLabel(this);
  lbl_urteil->setObjectName(QStringLiteral("lbl_urteil"));
  lbl_urteil->setGeometry(rechteck(16, 104, 535, 40));
  lbl_urteil->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lbl_urteil->setWordWrap(true);
  lbl_urteil->setAttribute(Qt::WA_TransparentForMouseEvents);
  lbl_urteil->lower();
  lbl_urteil->hide();

  // The free area right of the tiles: the last rows of the game, to look at while guessing.
  lbl_letzte_ = new QLabel(this);
  lbl_letzte_->setObjectName(QStringLiteral("lbl_letzte"));
  lbl_letzte_->setGeometry(rechteck(336, 150, 226, 92));
  lbl_letzte_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  lbl_letzte_->setTextFormat(Qt::PlainText);
  lbl_letzte_->setAccessibleName(QStringLiteral("Letzte Zeilen"));
  lbl_letzte_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lbl_letzte_->lower();
}

Tdlg_spiel::~Tdlg_spiel()
{
  // A field that loses the focus while the dialog goes may still report a value: not to us.
  for (auto* feld : spe_zahl)
    feld->disconnect(this);
}

void Tdlg_spiel::setzeUrteil(std::function<QString(const kf::Ziffern&)> urteil)
{
  urteil_ = std::move(urteil);
  lbl_urteil->setVisible(static_cast<bool>(urteil_));
  zeigeUrteil();
}

void Tdlg_spiel::zeigeUrteil()
{
  lbl_urteil->setText(urteil_ ? urteil_(versuch()) : QString());
}

void Tdlg_spiel::zeigeFuenfUndSechs(bool sichtbar)
{
  spe_zahl[4]->setVisible(sichtbar);
  spe_zahl[5]->setVisible(sichtbar);
}

kf::Ziffern Tdlg_spiel::versuch() const
{
  kf::Ziffern werte{};
  for (std::size_t i = 0; i < werte.size(); ++i)
    werte[i] = static_cast<std::uint32_t>(spe_zahl[i]->ziffer());
  return werte;
}

void Tdlg_spiel::setzeTipp(const kf::Ziffern& werte, int anzahl)
{
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::clamp(anzahl, 0, kf::kZiffernMax)); ++i)
    spe_zahl[i]->setValue(static_cast<int>(werte[i]));
}

void Tdlg_spiel::btn_resetClick()
{
  for (auto* feld : spe_zahl)
    feld->setValue(5);
  for (std::size_t i = 0; i < kacheln.size(); ++i)
    kacheln[i]->move(px(30 * static_cast<int>(i % 10 + 1)), px(180));
  for (auto& liste : geparkt_)
    liste.clear();
}

void Tdlg_spiel::feldGeaendert(int feld)
{
  if (legtAb_)
    return;
  auto& liste = geparkt_[static_cast<std::size_t>(feld)];
  for (auto* k : liste) {
    const auto index = static_cast<std::size_t>(std::find(kacheln.begin(), kacheln.end(), k) - kacheln.begin());
    k->move(zuhause_[index]);
  }
  liste.clear();
}

void Tdlg_spiel::parke(Ziffernkachel* k, int feld)
{
  for (auto& liste : geparkt_)
    std::erase(liste, k);
  if (feld >= 0)
    geparkt_[static_cast<std::size_t>(feld)].push_back(k);
  k->raise();  // the tile dropped last lies on top
}

void Tdlg_spiel::setzeLetzteZeilen(const QStringList& zeilen)
{
  lbl_letzte_->setText(zeilen.join(QLatin1Char('\n')));
}

void Tdlg_spiel::platziere(const QRect& hauptfenster, const QRect& brett, const QRect& bildschirm)
{
  const QSize groesse = frameGeometry().size();
  const auto passt = [&](int links) { return links >= bildschirm.left() && links + groesse.width() - 1 <= bildschirm.right(); };
  std::optional<QPoint> ziel;
  if (passt(hauptfenster.right() + 1))
    ziel = QPoint(hauptfenster.right() + 1, hauptfenster.top());
  else if (passt(hauptfenster.left() - groesse.width()))
    ziel = QPoint(hauptfenster.left() - groesse.width(), hauptfenster.top());
  else if (verschoben_)
    ziel = verschoben_;
  else {
    // No room beside the window (a small screen): beside the board, over the digit
    // overview, or else at the screen's edge that covers the least of the board.
    const int vorschlaege[] = {brett.right() + 1, brett.left() - groesse.width(), bildschirm.right() + 1 - groesse.width(),
                               bildschirm.left()};
    const auto verdeckt = [&](int links) {
      return QRect(QPoint(links, hauptfenster.top()), groesse).intersected(brett).width();
    };
    int bester = vorschlaege[2];
    for (const int links : vorschlaege)
      if (passt(links) && verdeckt(links) < verdeckt(bester))
        bester = links;
    ziel = QPoint(bester, hauptfenster.top());
  }
  ziel->setX(std::clamp(ziel->x(), bildschirm.left(), std::max(bildschirm.left(), bildschirm.right() + 1 - groesse.width())));
  ziel->setY(std::clamp(ziel->y(), bildschirm.top(), std::max(bildschirm.top(), bildschirm.bottom() + 1 - groesse.height())));
  gesetzt_ = *ziel;
  move(*ziel);
}

void Tdlg_spiel::showEvent(QShowEvent* ereignis)
{
  QDialog::showEvent(ereignis);
  // Every showing starts in field 1 with its digit selected, so typing replaces it.
  spe_zahl[0]->setFocus(Qt::OtherFocusReason);
  spe_zahl[0]->selectAll();
  if (ersteZiffer_) {
    spe_zahl[0]->tippe(*ersteZiffer_);
    ersteZiffer_.reset();
  }
  stelleAbfangEin();
}

void Tdlg_spiel::moveEvent(QMoveEvent* ereignis)
{
  QDialog::moveEvent(ereignis);
  // Only the player's own move counts: the dialog has the keyboard then. A window manager
  // moves it about while mapping it (to its frame, or for a moment to the screen's corner),
  // and that must not be taken for the player's choice.
  if (isVisible() && isActiveWindow() && ereignis->spontaneous() && pos() != gesetzt_)
    verschoben_ = pos();
}

Ziffernkachel* Tdlg_spiel::kachel(const QString& name) const
{
  for (auto* k : kacheln)
    if (k->objectName() == name)
      return k;
  return nullptr;
}

void Tdlg_spiel::enddrag(QLabel* k, QWidget* ziel, int x, int y)
{
  auto* kachel = static_cast<Ziffernkachel*>(k);
  const auto feld = std::find(spe_zahl.begin(), spe_zahl.end(), ziel);
  if (feld != spe_zahl.end()) {
    // Parked just below the group box, under the field it was dropped on.
    k->move((*feld)->x() + px(140), px(80));
    parke(kachel, static_cast<int>(feld - spe_zahl.begin()));
  } else if (ziel == this && y > px(20) && y < frameGeometry().height()) {
    k->move(x, y);
    parke(kachel, -1);
    k->repaint();
  } else {
    k->repaint();
  }
}

bool Tdlg_spiel::nimmtAufFlaecheAn(QPoint wo) const
{
  // Only the free surface: a button, the group box or another tile refuses the tile.
  return wo.y() > px(20) && childAt(wo) == nullptr;
}

void Tdlg_spiel::dragEnterEvent(QDragEnterEvent* ereignis)
{
  nimmNurKacheln(ereignis);
}

void Tdlg_spiel::dragMoveEvent(QDragMoveEvent* ereignis)
{
  const QPoint wo = ereignis->position().toPoint();
  if (!kachelAus(ereignis->mimeData()).isEmpty() && nimmtAufFlaecheAn(wo))
    ereignis->acceptProposedAction();
  else
    ereignis->ignore(QRect(wo, QSize(1, 1)));
}

void Tdlg_spiel::dropEvent(QDropEvent* ereignis)
{
  const QPoint wo = ereignis->position().toPoint();
  auto* k = kachel(kachelAus(ereignis->mimeData()));
  if (k == nullptr || !nimmtAufFlaecheAn(wo)) {
    ereignis->ignore();
    return;
  }
  ereignis->acceptProposedAction();
  enddrag(k, this, wo.x(), wo.y());
}

void Tdlg_spiel::ablegenAufFeld(int feld, const QString& kachelName, QPoint wo)
{
  auto* k = kachel(kachelName);
  if (k == nullptr)
    return;
  auto* ziel = spe_zahl[static_cast<std::size_t>(feld)];
  legtAb_ = true;
  ziel->setValue(k->ziffer());
  legtAb_ = false;
  enddrag(k, ziel, wo.x(), wo.y());
}

void Tdlg_spiel::starteZiehen(Ziffernkachel* k)
{
  auto* daten = new QMimeData;
  daten->setData(mimeTyp(), k->objectName().toUtf8());
  auto* drag = new QDrag(k);
  drag->setMimeData(daten);
  drag->setPixmap(k->grab());
  drag->setHotSpot(k->rect().center());
  QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
  const bool abgelehnt = ziehe(*drag) == Qt::IgnoreAction;
  QGuiApplication::restoreOverrideCursor();
  drag->deleteLater();
  if (abgelehnt)
    enddrag(k, nullptr, 0, 0);
}

void Tdlg_spiel::naechstesFeld(int feld)
{
  for (int i = feld + 1; i < kf::kZiffernMax; ++i) {
    auto* naechstes = spe_zahl[static_cast<std::size_t>(i)];
    if (naechstes->isVisibleTo(this)) {
      naechstes->setFocus(Qt::TabFocusReason);
      naechstes->selectAll();
      return;
    }
  }
  btn_ok->setFocus(Qt::TabFocusReason);
}

void Tdlg_spiel::vorigesFeld(int feld)
{
  if (feld > 0) {
    spe_zahl[static_cast<std::size_t>(feld - 1)]->setFocus(Qt::BacktabFocusReason);
    spe_zahl[static_cast<std::size_t>(feld - 1)]->selectAll();
  }
}
