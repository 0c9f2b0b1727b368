# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on the board survives a kill and an end asked for by the system.

Runs inside a private D-Bus session (run_atspi_test.sh starts it) with Xvfb, openbox and the
AT-SPI bus, as atspi_spiel.py does. Plays three rows by keys in the real program, kills it
with SIGKILL, starts it again and answers the question with Ja: the board shows the three
rows. Then SIGTERM ends it within a second without any question, and the next start brings
the game back once more. Usage: atspi_wiederherstellung.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import time

from atspi_spiel import (Atspi, Fehlschlag, a11y_bus_bereit, baum, druecke, eines, fuehre_aus,
                         fenster, hat, programm_im_baum, pyatspi, schritt, starte_xvfb, text, warte)

ZUEGE = ["111111", "222222", "333333"]


def richte_ein(prozesse, ordner):
    anzeige = starte_xvfb(prozesse)
    umgebung = dict(os.environ, DISPLAY=anzeige, HOME=ordner)
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
        pfad = os.path.join(ordner, name.lower())
        os.makedirs(pfad, mode=0o700)
        umgebung[name] = pfad
    for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "SESSION_MANAGER", "QT_QPA_PLATFORM"):
        umgebung.pop(name, None)
    os.environ.clear()
    os.environ.update(umgebung)
    prozesse.starte("openbox", ["openbox", "--sm-disable"], env=umgebung)
    warte("openbox", lambda: subprocess.run(["xdotool", "get_num_desktops"], env=umgebung,
                                            capture_output=True, timeout=5).returncode == 0, 15)
    prozesse.starte("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    env=umgebung)
    warte("the AT-SPI bus (org.a11y.Bus)", a11y_bus_bereit, 15)
    Atspi.set_timeout(5000, 15000)
    return umgebung


def starte(programm, prozesse, umgebung, name):
    p = prozesse.starte(name, [programm], env=dict(umgebung, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                    QT_QPA_PLATFORM="xcb"))
    app = warte(f"{name} on the accessibility bus", programm_im_baum, 25)
    return p, app


def hauptfenster(app):
    w = fenster(app, pyatspi.ROLE_FRAME, "Knobelfux")
    return w if w is not None and hat(w, pyatspi.STATE_SHOWING) else None


def zellen(haupt):
    im_haupt = baum(haupt)
    return {f"{z},{c}": eines(im_haupt, pyatspi.ROLE_TEXT, f"Spiel {z}, Ziffer {c}", "the main window")
            for z in range(len(ZUEGE)) for c in range(1, 7)}


def zeigt_die_zuege(felder):
    return all(text(felder[f"{z},{c}"]) == zug[c - 1] for z, zug in enumerate(ZUEGE) for c in range(1, 7))


def frage(app):
    app.clear_cache()
    for w in app:
        if w is not None and w.name == "Bestätigen" and hat(w, pyatspi.STATE_SHOWING):
            return w
    return None


def kopie_mit_drei_zeilen(ordner):
    """The recovery copy on disk holds the three rows (the line after the options: seconds and rows)."""
    sicherung = os.path.join(ordner, "xdg_data_home", "Pragwerk", "Knobelfux", "sicherung")
    if not os.path.isdir(sicherung):
        return False
    for name in os.listdir(sicherung):
        if name.endswith(".kfw"):
            with open(os.path.join(sicherung, name), encoding="utf-8") as f:
                zeilen = f.read().split("\n")
            if "KF1.0" in zeilen:
                i = zeilen.index("KF1.0")
                if len(zeilen) > i + 2 and zeilen[i + 2].split(" ")[-1] == str(len(ZUEGE)):
                    return True
    return False


def nimm_wieder(programm, prozesse, umgebung, name):
    """Starts the program, which asks about the interrupted game; Ja brings the three rows back."""
    p, app = starte(programm, prozesse, umgebung, name)
    box = warte("the question about the interrupted game", lambda: frage(app), 25)
    worte = " ".join([n for _, _, n in baum(box)] + [box.description or ""])
    if "nicht regulär beendet" not in worte:
        raise Fehlschlag(f"the question does not speak of the interrupted game: {worte!r}")
    druecke(eines(baum(box), pyatspi.ROLE_PUSH_BUTTON, "Ja", "the question"))
    haupt = warte("the main window", lambda: hauptfenster(app), 15)
    felder = zellen(haupt)
    warte("the three rows on the board again", lambda: zeigt_die_zuege(felder), 15)
    return p, app


def pruefe(programm, prozesse, ordner):
    umgebung = richte_ein(prozesse, ordner)

    p, app = starte(programm, prozesse, umgebung, "knobelfux-1")
    warte("the main window, active",
          lambda: (lambda w: w if w is not None and hat(w, pyatspi.STATE_ACTIVE) else None)(hauptfenster(app)), 25)
    for zug in ZUEGE:
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], env=umgebung, check=True, timeout=10)
        dialog = warte("the guess dialog", lambda: fenster(app, pyatspi.ROLE_DIALOG, "Spiel eingeben"), 15)
        # Keys typed before the dialog has the keyboard would go to the main window.
        erstes = eines(baum(dialog), pyatspi.ROLE_SPIN_BUTTON, "Ziffer 1", "the guess dialog")
        warte("'Ziffer 1' to have the focus", lambda: hat(erstes, pyatspi.STATE_FOCUSED), 10)
        subprocess.run(["xdotool", "type", "--delay", "30", zug], env=umgebung, check=True, timeout=10)
        subprocess.run(["xdotool", "key", "Return"], env=umgebung, check=True, timeout=10)
        warte("the guess dialog to close", lambda: fenster(app, pyatspi.ROLE_DIALOG, "Spiel eingeben") is None, 10)
    felder = zellen(hauptfenster(app))
    warte("the three rows on the board", lambda: zeigt_die_zuege(felder), 10)
    warte("the recovery copy with three rows", lambda: kopie_mit_drei_zeilen(ordner), 10)
    schritt("three rows played")

    p.kill()
    p.wait(10)
    schritt("killed with SIGKILL")
    p, app = nimm_wieder(programm, prozesse, umgebung, "knobelfux-2")
    schritt("the three rows are back after Ja")

    vorher = time.monotonic()
    p.send_signal(signal.SIGTERM)
    try:
        code = p.wait(5)
    except subprocess.TimeoutExpired:
        raise Fehlschlag("SIGTERM did not end the program within 5 seconds")
    dauer = time.monotonic() - vorher
    if code != 0:
        raise Fehlschlag(f"SIGTERM ended the program with {code}, not 0")
    if dauer > 1.0:
        raise Fehlschlag(f"SIGTERM took {dauer:.2f} s to end the program (at most 1 s)")
    schritt(f"SIGTERM ended it in {dauer * 1000:.0f} ms without a question")

    p, app = nimm_wieder(programm, prozesse, umgebung, "knobelfux-3")
    print("three rows typed, SIGKILL, Ja: back; SIGTERM: ended in "
          f"{dauer * 1000:.0f} ms without a question; next start: back again")


def main():
    return fuehre_aus(pruefe, "knobelfux-sicherung-")


if __name__ == "__main__":
    sys.exit(main())
