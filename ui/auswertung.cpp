// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// auswertung.cpp: the doors of the module with the Statistik and the Rückblick.
#include "module.h"
#include "rueckblick_dlg.h"
#include "statistik_dlg.h"

extern "C" KNOBELFUX_MODUL_EXPORT QDialog* knobelfux_statistikfenster(kf::statistik::Speicher& speicher,
                                                                     Fensterrueckfrage& frage,
                                                                     const kf::Optionen& optionen, QWidget* eltern)
{
  return new Tdlg_statistik(speicher, frage, optionen, eltern);
}

extern "C" KNOBELFUX_MODUL_EXPORT QDialog* knobelfux_rueckblickfenster(const kf::statistik::Eintrag& spiel,
                                                                      QWidget* eltern)
{
  return new Tdlg_rueckblick(spiel, eltern);
}
