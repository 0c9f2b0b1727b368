# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
"""The edges of a session in the real program: nothing lost, nothing counted twice.

Runs inside a private D-Bus session (run_atspi_test.sh starts it) with Xvfb, openbox and the
AT-SPI bus, as atspi_wiederherstellung.py does, with four digits without repeats set in the
settings file:

1. A game won by Tipps (Ctrl+T, Enter) and the program killed while the end message is
   open: the next start asks nothing, and the statistics hold exactly one record.
   The Statistik opened by keys is a dialog of the program itself (no process besides it),
   and its chart reads as a table: the win's number of rows with "1 Sieg, 100 %".
2. Two rows, a kill, a start: the question about the interrupted game comes; SIGTERM while it
   is open ends the program, and the next start asks again.
3. Escape on the question: the program goes on with a new game, and the copy is still there.

Usage: atspi_sitzungsende.py PROGRAM
"""

import os
import signal
import sqlite3
import subprocess
import sys
import time

import atspi_spiel
from atspi_spiel import (Fehlschlag, aktiv, baum, endmeldung, fenster, fuehre_aus, hat, pyatspi, schritt,
                         spiele_mit_tipps, taste, warte)
from atspi_wiederherstellung import frage, hauptfenster, richte_ein, starte

atspi_spiel.GESAMTFRIST = 110.0


def daten(ordner):
    return os.path.join(ordner, "xdg_data_home", "Pragwerk", "Knobelfux")


def kopien(ordner):
    sicherung = os.path.join(daten(ordner), "sicherung")
    if not os.path.isdir(sicherung):
        return []
    return sorted(n for n in os.listdir(sicherung) if n.endswith(".kfw"))


def aufzeichnungen(ordner):
    """The games the statistics hold, by their identity: in the store and on its waiting list
    (a game may be on its way from one to the other just now)."""
    kennungen = set()
    liste = os.path.join(daten(ordner), "statistik.sqlite.warteliste")
    if os.path.exists(liste):
        with open(liste, encoding="utf-8") as f:
            kennungen |= {zeile.split("|")[-1] for zeile in f.read().split("\n")[1:] if zeile}
    store = os.path.join(daten(ordner), "statistik.sqlite")
    if os.path.exists(store):
        verbindung = sqlite3.connect(store, timeout=5)
        try:
            kennungen |= {k for (k,) in verbindung.execute("SELECT kennung FROM spiel")}
        finally:
            verbindung.close()
    return len(kennungen)


def prozess_kinder(pid):
    """The processes the program started, of every thread of it."""
    kinder = []
    for faden in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{faden}/children", encoding="ascii") as f:
            kinder += f.read().split()
    return kinder










def keine_frage(app, sekunden=3.0):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        if frage(app):
            raise Fehlschlag("the next start asked about a game that had ended")
        time.sleep(0.2)


def pruefe(programm, prozesse, ordner):
    umgebung = richte_ein(prozesse, ordner)
    konfiguration = os.path.join(ordner, "xdg_config_home", "Pragwerk")
    os.makedirs(konfiguration, exist_ok=True)
    with open(os.path.join(konfiguration, "Knobelfux.conf"), "w", encoding="utf-8") as f:
        f.write("[General]\ntop=40\nleft=40\nwidth=473\nheight=648\nspiele=12\nziffern=4\nzeit=0\ndoppelt=0\nhilfen=0\n")

    # 1. Killed while the end message is open.
    p, app = starte(programm, prozesse, umgebung, "knobelfux-1")
    zeilen = spiele_mit_tipps(app, umgebung)
    warte("the end message", lambda: endmeldung(app), 10)
    p.kill()
    p.wait(10)
    schritt(f"won in {zeilen} rows, killed with the end message open")
    p, app = starte(programm, prozesse, umgebung, "knobelfux-2")
    warte("the main window", lambda: hauptfenster(app), 15)
    keine_frage(app)
    if aufzeichnungen(ordner) != 1:
        raise Fehlschlag(f"{aufzeichnungen(ordner)} records of the one game won")
    if kopien(ordner):
        raise Fehlschlag(f"a copy left behind: {kopien(ordner)}")
    schritt("next start: no question, exactly one record, no copy")

    # The Statistik, by keys: Alt+F, Extras, Statistik.
    warte("the main window, active", lambda: aktiv(app), 15)
    taste(umgebung, "alt+f")
    time.sleep(0.3)
    taste(umgebung, "e")
    time.sleep(0.3)
    taste(umgebung, "a")
    statistik = warte("the Statistik", lambda: fenster(app, pyatspi.ROLE_DIALOG, "Statistik"), 15)
    kinder = prozess_kinder(p.pid)
    if kinder:
        raise Fehlschlag(f"the Statistik runs beside the program: processes {kinder}")
    diagramm = warte("the chart as a table",
                     lambda: next((o for o, r, n in baum(statistik) if r == pyatspi.ROLE_TABLE
                                   and n.startswith("Zeilen bis zum Sieg")), None), 15)
    tabelle = diagramm.queryTable()
    # The figures are read in the background: the chart fills a moment after the window.
    def masse():
        if (tabelle.nRows, tabelle.nColumns) != (12, 3):
            raise Fehlschlag(f"it has {tabelle.nRows} rows and {tabelle.nColumns} columns, not 12 and 3")
        return True
    warte("the chart's rows and series", masse, 15)
    # Won by Tipps: a game with help.
    erwartet = f"Mit Hilfe, {zeilen} Zeilen: 1 Sieg, 100 %" if zeilen > 1 else "Mit Hilfe, 1 Zeile: 1 Sieg, 100 %"
    def zelle_liest():
        zelle = tabelle.getAccessibleAt(zeilen - 1, 1)
        if zelle is None or zelle.name != erwartet:
            raise Fehlschlag(f"it reads {zelle.name if zelle else None!r}, not {erwartet!r}")
        return zelle
    gelesen = warte("the win in the chart", zelle_liest, 15).name
    anderer = tabelle.getAccessibleAt(0 if zeilen > 1 else 1, 1).name
    if not anderer.endswith("0 Siege, 0 %"):
        raise Fehlschlag(f"a number of rows without a win reads {anderer!r}")
    loeser = tabelle.getAccessibleAt(zeilen - 1, 2).name
    if not loeser.startswith(f"Löser, {zeilen} Zeilen: "):
        raise Fehlschlag(f"the solver's bar reads {loeser!r}")
    taste(umgebung, "Escape")
    warte("the Statistik to close", lambda: fenster(app, pyatspi.ROLE_DIALOG, "Statistik") is None, 10)
    schritt(f"Statistik: no process besides the program; the chart reads {gelesen!r}")

    # 2. SIGTERM while the question is open.
    spiele_mit_tipps(app, umgebung, zeilen=2)
    warte("the copy of two rows", lambda: kopien(ordner), 10)
    p.kill()
    p.wait(10)
    p, app = starte(programm, prozesse, umgebung, "knobelfux-3")
    warte("the question about the interrupted game", lambda: frage(app), 25)
    p.send_signal(signal.SIGTERM)
    try:
        p.wait(5)
    except subprocess.TimeoutExpired:
        raise Fehlschlag("SIGTERM during the question did not end the program")
    if not kopien(ordner):
        raise Fehlschlag("SIGTERM during the question took the copy away")
    schritt("SIGTERM during the question: ended, the copy kept")
    p, app = starte(programm, prozesse, umgebung, "knobelfux-4")
    box = warte("the question again", lambda: frage(app), 25)
    schritt("the next start asks again")

    # 3. Escape on the question.
    warte("the question to have the keyboard", lambda: hat(box, pyatspi.STATE_ACTIVE), 10)
    taste(umgebung, "Escape")
    warte("the question to close", lambda: frage(app) is None, 10)
    warte("the main window", lambda: hauptfenster(app), 15)
    if not kopien(ordner):
        raise Fehlschlag("Escape took the copy away")
    if aufzeichnungen(ordner) != 1:
        raise Fehlschlag("Escape recorded the interrupted game")
    print("end message + kill: no question, one record; SIGTERM during the question: asked again; "
          "Escape: the copy stays")


def main():
    return fuehre_aus(pruefe, "knobelfux-sitzung-")


if __name__ == "__main__":
    sys.exit(main())
