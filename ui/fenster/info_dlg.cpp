// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// info_dlg.cpp: the info box.
#include "info_dlg.h"

#include "hilfethema.h"
#include "svgbild.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

// Lays out a box of fixed size by hand: a raised panel with a picture and labels, and the OK
// button below it. Label positions count from the panel's corner, the button's from the dialog's.
// When all texts are in place, the constructor measures the labels and widens panel and dialog if
// one would not fit. A click on the link comes back through lll_infoLinkClick.
Tdlg_info::Tdlg_info(QWidget* eltern) : QDialog(eltern)
{
  setObjectName(QStringLiteral("dlg_info"));
  setWindowTitle(QStringLiteral("Info"));
  setzeHilfe(this, Hilfethema::info);
  setFixedSize(329, 248);

  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(8, 8, 313, 193);

  auto* ProgramIcon = new SvgBild(QStringLiteral(":/bilder/info.svg"), Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 121, 97);

  const auto schild = [Panel1](const char* name, const QString& text, int links, int oben) {
    auto* s = new QLabel(text, Panel1);
    s->setObjectName(QLatin1String(name));
    s->move(links, oben);
    s->adjustSize();
    return s;
  };
  auto* ProductName = schild("ProductName", QStringLiteral("Knobelfux"), 136, 24);
  QFont gross = ProductName->font();
  gross.setBold(true);
  gross.setPointSizeF(gross.pointSizeF() * 1.3);
  ProductName->setFont(gross);
  // schild measured the label in the normal font; without a second measurement the larger bold
  // name would be cut off and the width check below would read the old size.
  ProductName->adjustSize();
  schild("Version", QStringLiteral("V 1.2.3"), 136, 48);
  schild("lbl_text", QStringLiteral("Warnung des Bundesamt für Spiele"), 136, 72)->setWordWrap(false);
  schild("lab_text_1", QStringLiteral("Dieses Spiel kann Süchtig machen"), 136, 88);
  schild("lbl_hersteller", QStringLiteral("© 2026 Pragwerk – Spiele zum Knobeln"), 8, 112);
  schild("Label1", QStringLiteral("Weitere Informationen unter:"), 8, 131);

  const QString adresse = QStringLiteral(KNOBELFUX_HOMEPAGE);
  lll_info = schild("lll_info", QStringLiteral("<a href=\"%1\">%1</a>").arg(adresse.toHtmlEscaped()), 8, 150);
  lll_info->setTextFormat(Qt::RichText);
  lll_info->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  lll_info->setToolTip(adresse);
  lll_info->adjustSize();
  // The label does not open links by itself unless told to, so it emits this signal and the slot
  // decides.
  connect(lll_info, &QLabel::linkActivated, this, &Tdlg_info::lll_infoLinkClick);

  btn_ok = new QPushButton(QStringLiteral("OK"), this);
  btn_ok->setObjectName(QStringLiteral("btn_ok"));
  btn_ok->setGeometry(128, 215, 75, 25);
  btn_ok->setDefault(true);
  connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);

  // A wider UI font gets the room its texts need.
  int rechts = 0;
  for (auto* s : Panel1->findChildren<QLabel*>())
    rechts = std::max(rechts, s->geometry().right() + 8);
  // Example: a label at 136 that is 200 wide ends at 335, so rechts is 343 and mehr 30. The panel
  // grows to 343, the dialog to 359, and the button moves from 128 to 143 to stay centred.
  if (rechts > Panel1->width()) {
    const int mehr = rechts - Panel1->width();
    Panel1->resize(rechts, Panel1->height());
    setFixedSize(width() + mehr, height());
    btn_ok->move(btn_ok->x() + mehr / 2, btn_ok->y());
  }
}

void Tdlg_info::lll_infoLinkClick(const QString& link)
{
  const QUrl adresse(link);
  // QUrl keeps the scheme in lower case, so HTTPS matches too. Any other scheme is dropped without
  // a message.
  if (adresse.scheme() == QLatin1String("https") || adresse.scheme() == QLatin1String("http"))
    QDesktopServices::openUrl(adresse);
}
