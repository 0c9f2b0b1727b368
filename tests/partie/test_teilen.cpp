// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared result: the game's name or number, the setup, the rows, symbols – no digits.
#include "teilen.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using kf::statistik::Eintrag;
using kf::statistik::Ergebnis;

Eintrag spiel(kf::Optionen art, Ergebnis ergebnis, const kf::Ziffern& geheim, std::vector<kf::Rateversuch> zeilen)
{
  Eintrag e;
  e.optionen = art;
  e.ergebnis = ergebnis;
  e.geheim = geheim;
  e.zeilen = std::move(zeilen);
  return e;
}

TEST(Teilen, TheTextNamesTheGameAndShowsEachRowAsSymbolsOnly)
{
  const kf::Ziffern geheim{4, 7, 1, 1, 0, 9};
  const kf::Rateversuch a{{1, 1, 2, 2, 3, 3}, {2, 0}}, b{{4, 7, 1, 0, 9, 9}, {1, 4}}, treffer{geheim, {0, 6}};
  Eintrag tag = spiel({15, 6, false, true}, Ergebnis::gewonnen, geheim, {a, b, treffer});
  tag.tag = QDate(2026, 12, 16);
  Eintrag uebung = tag;
  uebung.uebung = true;
  Eintrag nummer = spiel({12, 4, false, false}, Ergebnis::verloren, {5, 2, 8, 3, 0, 1},
                         std::vector<kf::Rateversuch>(12, kf::Rateversuch{{1, 2, 3, 4, 0, 0}, {1, 1}}));
  nummer.nachNummer = true;
  Eintrag aufgegeben = spiel({15, 6, false, false}, Ergebnis::aufgegeben, {0, 1, 2, 3, 4, 5}, {{{9, 8, 7, 6, 5, 4}, {0, 0}}});
  const QString n = nummer.spielnummer(), g = aufgegeben.spielnummer();
  ASSERT_EQ(n.size(), 8);

  const struct {
    const Eintrag& e;
    QString text;
  } faelle[] = {
      {tag, "Knobelfux – Spiel des Tages 16.12.2026 – 6 Ziffern, mit Doppelten – 3/15\n○○····\n●●●●○·\n●●●●●●"},
      {uebung, "Knobelfux – Spiel des Tages 16.12.2026 – 6 Ziffern, mit Doppelten – 3/15 (Übung)\n○○····\n●●●●○·\n●●●●●●"},
      {nummer, "Knobelfux – Spiel Nr. " + n + " – 4 Ziffern, ohne Doppelte – verloren – 12 Zeilen"
                   + QString("\n●○··").repeated(12)},
      {aufgegeben, "Knobelfux – Spiel Nr. " + g + " – 6 Ziffern, ohne Doppelte – aufgegeben – 15 Zeilen\n······"},
  };
  for (const auto& f : faelle) {
    const QString text = teilText(f.e);
    EXPECT_EQ(text, f.text);
    // Not a digit below the first line, and neither the secret nor a guess anywhere.
    EXPECT_FALSE(text.section('\n', 1).contains(QRegularExpression("\\d"))) << text.toStdString();
    EXPECT_FALSE(text.contains(kf::statistik::ziffernText(f.e.geheim, f.e.optionen.ziffern)));
    for (const kf::Rateversuch& z : f.e.zeilen)
      EXPECT_FALSE(text.contains(kf::statistik::ziffernText(z.ziffern, f.e.optionen.ziffern)));
  }
  EXPECT_EQ(spielName(uebung), "Spiel des Tages 16.12.2026 (Übung), Spiel Nr. " + tag.spielnummer());
  EXPECT_EQ(spielName(nummer), "Spiel Nr. " + n);
}

TEST(Teilen, TheDaysFiguresInWords)
{
  using kf::statistik::Tageswerte;
  EXPECT_EQ(tageText(Tageswerte{}), "Spiel des Tages: 0 Tage gespielt, Serie 0 Tage (längste 0 Tage). Heute noch offen.");
  EXPECT_EQ(tageText(Tageswerte{5, 1, 3, Ergebnis::gewonnen, 4, 2}),
            "Spiel des Tages: 5 Tage gespielt, Serie 1 Tag (längste 3 Tage). Heute gewonnen in 4 Zeilen. "
            "2 Übungen, nicht mitgezählt.");
  EXPECT_EQ(tageText(Tageswerte{1, 1, 1, Ergebnis::verloren, 15, 1}),
            "Spiel des Tages: 1 Tag gespielt, Serie 1 Tag (längste 1 Tag). Heute verloren. Eine Übung, nicht mitgezählt.");
}

}  // namespace
