// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz_spieldatei.cpp: any bytes as a saved game. The reader may refuse them, never crash,
// hang or leak, and what it takes must be a game that can go on.
#include "fehler.h"
#include "spieldatei.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
  const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  kf::Spiel basis;
  basis.seed(1);
  basis.spiele = 15;
  basis.ziffern = 6;
  try {
    const kf::Spiel neu = kf::datei::LinesToSpiel(kf::datei::dekodiere(bytes), basis);
    if (neu.zeile >= static_cast<std::uint32_t>(neu.spiele) || neu.zeile > 14)
      std::abort();
    // What was read is written back without trouble.
    (void)kf::datei::kodiere(kf::datei::SpielToLines(neu));
  } catch (const kf::Fehler&) {
  } catch (const kf::datei::KeineSpieldatei&) {
  }
  return 0;
}
