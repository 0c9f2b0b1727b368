# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game in the real program as a screen-reader user would, with the clock and
the hints on: typed guesses, bursts after Ctrl+A, a guess typed on the board, then Tipps to the win.

Runs inside a private D-Bus session (run_atspi_test.sh starts it): starts Xvfb, openbox,
the AT-SPI bus and the program, then reaches the program only through the accessibility
bus (names, roles, states, values, actions) and the keyboard (xdotool). Nothing is read
inside the process. Usage: atspi_spiel.py PROGRAM
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

try:  # Debian's python3-pyatspi; a missing one fails the test below with a clear message
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
    import pyatspi
    PYATSPI_FEHLT = None
except (ImportError, ValueError) as e:
    PYATSPI_FEHLT = e

GESAMTFRIST = 110.0  # seconds for the whole run; the wrapper kills everything after 120
START = time.monotonic()
TIPP = "304719"  # the guess the test plays: six different digits
ZWEITER = TIPP  # and the second: the same again, which now contradicts the first row
DRITTER, VIERTER = "518273", "062951"  # sent in one burst each, right after Ctrl+A
FUENFTER = "740385"  # typed on the board


class Fehlschlag(Exception):
    pass


def rest():
    return GESAMTFRIST - (time.monotonic() - START)


def schritt(was):
    print(f"[{time.monotonic() - START:5.1f} s] {was}", flush=True)


def pumpe():
    """Delivers the events the bus has sent meanwhile to the listeners."""
    if PYATSPI_FEHLT is None:
        kontext = GLib.MainContext.default()
        while kontext.pending():
            kontext.iteration(False)


def warte(was, pruefe, sekunden):
    """Polls pruefe() until it returns something true; fails after `sekunden` (or the run's
    end). Errors from the bus count as "not yet" and are shown when the time runs out."""
    ende = time.monotonic() + min(sekunden, max(rest(), 0.1))
    letzter = None
    while True:
        pumpe()
        try:
            ergebnis = pruefe()
            if ergebnis:
                return ergebnis
        except Fehlschlag as e:
            letzter = e
        except Exception as e:  # a D-Bus timeout or a vanished object: try again
            letzter = e
        if time.monotonic() >= ende:
            grund = f" (last: {letzter})" if letzter else ""
            raise Fehlschlag(f"timed out after {sekunden:g} s waiting for {was}{grund}")
        time.sleep(0.1)


class Prozesse:
    """Everything the test starts; ended in reverse order, always."""

    def __init__(self, ordner):
        self.ordner = ordner
        self.liste = []

    def starte(self, name, argumente, **kw):
        protokoll = open(os.path.join(self.ordner, name + ".log"), "wb")
        kw.setdefault("stdout", protokoll)
        kw.setdefault("stderr", protokoll)
        p = subprocess.Popen(argumente, stdin=subprocess.DEVNULL, **kw)
        self.liste.append((name, p, protokoll))
        return p

    def lebt(self, name):
        for n, p, _ in self.liste:
            if n == name:
                return p.poll() is None
        return False

    def beende(self):
        for _, p, _ in reversed(self.liste):
            if p.poll() is None:
                p.terminate()
        frist = time.monotonic() + 3
        for _, p, protokoll in reversed(self.liste):
            try:
                p.wait(max(0.1, frist - time.monotonic()))
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait(5)
            protokoll.close()

    def protokolle(self):
        texte = []
        for name, _, _ in self.liste:
            with open(os.path.join(self.ordner, name + ".log"), "rb") as f:
                inhalt = f.read().decode(errors="replace").strip()
            if inhalt:
                texte.append(f"--- {name} ---\n{inhalt[-3000:]}")
        return "\n".join(texte)


def benoetigt():
    fehlt = [p for p in ("Xvfb", "openbox", "xdotool") if shutil.which(p) is None]
    if not os.access("/usr/libexec/at-spi-bus-launcher", os.X_OK):
        fehlt.append("/usr/libexec/at-spi-bus-launcher (at-spi2-core)")
    if PYATSPI_FEHLT is not None:
        fehlt.append(f"pyatspi for {sys.executable} (python3-pyatspi: {PYATSPI_FEHLT})")
    if fehlt:
        raise Fehlschlag("missing: " + ", ".join(fehlt) + "; run: bash scripts/setup.sh")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise Fehlschlag("no private D-Bus session: start this through run_atspi_test.sh")


def starte_xvfb(prozesse):
    lesen, schreiben = os.pipe()
    prozesse.starte("Xvfb", ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(schreiben,))
    os.close(schreiben)
    nummer = b""
    ende = time.monotonic() + 15
    while not nummer.endswith(b"\n") and time.monotonic() < ende:
        bereit, _, _ = select.select([lesen], [], [], 0.5)
        if bereit:
            stueck = os.read(lesen, 16)
            if not stueck:
                break
            nummer += stueck
    os.close(lesen)
    if not nummer.strip().isdigit():
        raise Fehlschlag("Xvfb did not start")
    return ":" + nummer.decode().strip()


def a11y_bus_bereit():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    antwort = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                            "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                            GLib.VariantType("(b)"), Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
    return antwort.unpack()[0]


# --- the accessibility tree -------------------------------------------------------------

def baum(wurzel):
    """Every object below `wurzel` as (object, role, name): one walk over the bus."""
    objekte = []
    offen = [wurzel]
    while offen:
        o = offen.pop()
        for i in range(o.childCount):
            kind = o.getChildAtIndex(i)
            if kind is not None:
                objekte.append((kind, kind.getRole(), kind.name or ""))
                offen.append(kind)
    return objekte


def alle(objekte, rolle, name=None):
    return [o for o, r, n in objekte if r == rolle and (name is None or n == name)]


def eines(objekte, rolle, name, wo):
    gefunden = alle(objekte, rolle, name)
    if len(gefunden) != 1:
        raise Fehlschlag(f"expected one {Atspi.role_get_name(rolle)} named {name!r} in {wo}, "
                         f"found {len(gefunden)}")
    return gefunden[0]


def ohne_namen(objekte, wo):
    """Everything shown that takes the focus or can be pressed must say what it is."""
    namenlos = []
    for o, rolle, name in objekte:
        if name.strip() or not hat(o, pyatspi.STATE_SHOWING):
            continue
        if hat(o, pyatspi.STATE_FOCUSABLE) or rolle in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX,
                                                         pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT):
            namenlos.append(o.getRoleName())
    if namenlos:
        raise Fehlschlag(f"without a name in {wo}: {', '.join(namenlos)}")


def hat(objekt, zustand):
    return objekt.getState().contains(zustand)


def text(objekt):
    return objekt.queryText().getText(0, -1)


def druecke(objekt, aktion="Press"):
    aktionen = objekt.queryAction()
    namen = [aktionen.getName(i) for i in range(aktionen.nActions)]
    if aktion not in namen:
        raise Fehlschlag(f"{objekt.name!r} has no action {aktion!r}, only {namen}")
    aktionen.doAction(namen.index(aktion))


def ohne_markup(objekte, wo):
    """A screen reader speaks a description as it is: no tags in it."""
    for o, _, name in objekte:
        beschreibung = o.description or ""
        if "<" in beschreibung or "&lt;" in beschreibung:
            raise Fehlschlag(f"the description of {name or o.getRoleName()!r} in {wo} carries markup: "
                             f"{beschreibung!r}")


def zahl(text_):
    """ "1.000.000 Zahlen möglich" -> 1000000, "Keine Zahl möglich" -> 0."""
    wort = text_.split()[0]
    return 0 if wort == "Keine" else int(wort.replace(".", ""))


def sekunden(uhrtext):
    """The clock's text ("0:1:5", "00:00:00") in seconds."""
    h, m, s = (int(t) for t in uhrtext.split(":"))
    return h * 3600 + m * 60 + s


def programm_im_baum():
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and (app.name or "").lower() == "knobelfux":
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def fenster(app, rolle, titel):
    app.clear_cache()
    for w in app:
        if w is not None and w.getRole() == rolle and w.name == titel and hat(w, pyatspi.STATE_SHOWING):
            return w
    return None


def aktiv(app):
    """The main window, if it is shown and has the keyboard."""
    w = fenster(app, pyatspi.ROLE_FRAME, "Knobelfux")
    return w if w is not None and hat(w, pyatspi.STATE_ACTIVE) else None


def taste(umgebung, *tasten):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *tasten], env=umgebung, check=True, timeout=10)


def endmeldung(app):
    """The message at a game's end ("Information"), while it is shown."""
    app.clear_cache()
    for w in app:
        if w is not None and w.name == "Information" and hat(w, pyatspi.STATE_SHOWING):
            return w
    return None


def spiele_mit_tipps(app, umgebung, zeilen=None):
    """Ctrl+T and Enter until the game is won (or `zeilen` rows are played); the rows played."""
    gespielt = 0
    while zeilen is None or gespielt < zeilen:
        warte("the main window, active", lambda: aktiv(app), 15)
        taste(umgebung, "ctrl+t")
        dialog = warte("the guess dialog with the Tipp", lambda: fenster(app, pyatspi.ROLE_DIALOG, "Spiel eingeben"), 15)
        warte("the guess dialog to have the keyboard", lambda: hat(dialog, pyatspi.STATE_ACTIVE), 10)
        taste(umgebung, "Return")
        gespielt += 1
        warte("the row to be played", lambda: fenster(app, pyatspi.ROLE_DIALOG, "Spiel eingeben") is None
              or endmeldung(app), 10)
        if endmeldung(app):
            return gespielt
        if gespielt > 12:
            raise Fehlschlag("no win within the board's rows")
    return gespielt


def fuehre_aus(pruefe, praefix):
    """The scripts' main(): pruefe(programm, prozesse, ordner) in a folder of its own, every
    process ended after it, their logs shown when it fails."""
    if len(sys.argv) != 2:
        print(f"usage: {os.path.basename(sys.argv[0])} PROGRAM", file=sys.stderr)
        return 2
    programm = sys.argv[1]
    ordner = tempfile.mkdtemp(prefix=praefix)
    prozesse = Prozesse(ordner)
    try:
        benoetigt()
        if not os.access(programm, os.X_OK):
            raise Fehlschlag(f"no program at {programm}")
        pruefe(programm, prozesse, ordner)
        return 0
    except Fehlschlag as e:
        print(f"FAILED: {e}", file=sys.stderr)
        if not prozesse.lebt("knobelfux") and prozesse.liste:
            print("(the program is no longer running)", file=sys.stderr)
        prozesse.beende()
        if protokolle := prozesse.protokolle():
            print(protokolle, file=sys.stderr)
        return 1
    finally:
        prozesse.beende()
        shutil.rmtree(ordner, ignore_errors=True)


def spiele(programm, prozesse, ordner):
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
    # Settings as the program writes them, with the clock and the hints on.
    einstellungen = os.path.join(umgebung["XDG_CONFIG_HOME"], "Pragwerk")
    os.makedirs(einstellungen)
    with open(os.path.join(einstellungen, "Knobelfux.conf"), "w", encoding="utf-8") as f:
        f.write("[General]\ndoppelt=1\nheight=648\nhilfen=1\nleft=0\nspiele=15\ntop=0\nwidth=860\n"
                "zeit=1\nziffern=6\n")

    # A window manager, so that the program's windows get the keyboard focus.
    prozesse.starte("openbox", ["openbox", "--sm-disable"], env=umgebung)
    warte("openbox", lambda: subprocess.run(["xdotool", "get_num_desktops"], env=umgebung,
                                            capture_output=True, timeout=5).returncode == 0, 15)

    prozesse.starte("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    env=umgebung)
    warte("the AT-SPI bus (org.a11y.Bus)", a11y_bus_bereit, 15)

    Atspi.set_timeout(5000, 15000)

    prozesse.starte("knobelfux", [programm], env=dict(umgebung, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                       QT_QPA_PLATFORM="xcb"))
    app = warte("the application 'Knobelfux' on the accessibility bus", programm_im_baum, 25)
    haupt = warte("the main window 'Knobelfux', shown and active", lambda: aktiv(app), 20)

    # Every board cell: eight per row, with its name and an (empty) text.
    schritt("main window found")
    im_haupt = baum(haupt)
    zellen = {}
    for z in range(15):
        for spalte in [f"Ziffer {c}" for c in range(1, 7)] + ["gut", "richtig"]:
            name = f"Spiel {z}, {spalte}"
            zelle = eines(im_haupt, pyatspi.ROLE_TEXT, name, "the main window")
            if text(zelle) != "":
                raise Fehlschlag(f"{name!r} is not empty before the first guess: {text(zelle)!r}")
            zellen[name] = zelle
    ohne_namen(im_haupt, "the main window")
    ohne_markup(im_haupt, "the main window")
    moeglich = eines(im_haupt, pyatspi.ROLE_LABEL, "Mögliche Zahlen", "the main window")
    if text(moeglich) != "1.000.000 Zahlen möglich" or moeglich.queryValue().currentValue != 1000000:
        raise Fehlschlag(f"'Mögliche Zahlen' reads {text(moeglich)!r} with the value "
                         f"{moeglich.queryValue().currentValue} before the first guess")

    uhr = eines(im_haupt, pyatspi.ROLE_LABEL, "Spielzeit", "the main window")
    if uhr.queryValue().currentValue != 0 or text(uhr) != "00:00:00":
        raise Fehlschlag(f"'Spielzeit' reads {text(uhr)!r} with the value {uhr.queryValue().currentValue}")

    # Ctrl+A opens the guess dialog, as for any keyboard player.
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], env=umgebung, check=True, timeout=10)
    dialog = warte("the dialog 'Spiel eingeben' after Ctrl+A",
                   lambda: fenster(app, pyatspi.ROLE_DIALOG, "Spiel eingeben"), 15)

    schritt("guess dialog open")
    im_dialog = baum(dialog)
    felder = [eines(im_dialog, pyatspi.ROLE_SPIN_BUTTON, f"Ziffer {i}", "the guess dialog") for i in range(1, 7)]
    for feld in felder:
        if not hat(feld, pyatspi.STATE_SHOWING):
            raise Fehlschlag(f"{feld.name!r} is not shown in a six-digit game")
        wert = feld.queryValue()
        if (wert.minimumValue, wert.maximumValue) != (0, 9):
            raise Fehlschlag(f"{feld.name!r} ranges {wert.minimumValue}..{wert.maximumValue}, not 0..9")
    knoepfe = {name: eines(im_dialog, pyatspi.ROLE_PUSH_BUTTON, name, "the guess dialog")
               for name in ("OK", "Abbrechen", "Hilfe", "Reset")}
    ohne_namen(im_dialog, "the guess dialog")
    ohne_markup(im_dialog, "the guess dialog")
    # The 30 tiles are for the mouse: the screen reader is not offered them.
    gezeigt = [o for o, r, n in im_dialog if hat(o, pyatspi.STATE_SHOWING)
               and (n.startswith("Kachel") or (r == pyatspi.ROLE_LABEL and len(n) == 1 and n.isdigit()))]
    if gezeigt:
        raise Fehlschlag(f"{len(gezeigt)} digit tiles are offered to the screen reader")

    # The guess, typed all at once as a fast typist would: the keys may reach the dialog in
    # one batch, and still every digit lands in its own field and the focus moves on to OK.
    warte("'Ziffer 1' to have the focus", lambda: hat(felder[0], pyatspi.STATE_FOCUSED), 10)
    subprocess.run(["xdotool", "type", "--delay", "0", TIPP], env=umgebung, check=True, timeout=10)
    for feld, ziffer in zip(felder, TIPP):
        warte(f"{feld.name!r} to read {ziffer}",
              lambda: feld.queryValue().currentValue == int(ziffer) and text(feld) == ziffer, 10)
    warte("the focus on 'OK' after the last digit", lambda: hat(knoepfe["OK"], pyatspi.STATE_FOCUSED), 10)

    schritt("guess typed")
    druecke(knoepfe["OK"])
    warte("the guess dialog to close", lambda: fenster(app, pyatspi.ROLE_DIALOG, "Spiel eingeben") is None, 10)

    # Row 0 shows the guess and its two counts.
    for c, ziffer in enumerate(TIPP, start=1):
        name = f"Spiel 0, Ziffer {c}"
        warte(f"{name!r} to read {ziffer}", lambda: text(zellen[name]) == ziffer, 10)
    gut, richtig = (text(zellen[f"Spiel 0, {n}"]) for n in ("gut", "richtig"))
    if not (gut.isdigit() and richtig.isdigit() and int(gut) + int(richtig) <= 6):
        raise Fehlschlag(f"row 0's counts are not two numbers adding up to at most 6: "
                         f"gut={gut!r} richtig={richtig!r}")
    if text(zellen["Spiel 1, Ziffer 1"]) != "":
        raise Fehlschlag("row 1 was filled by one guess")
    print(f"played {TIPP} through the accessibility bus: gut {gut}, richtig {richtig}")

    # What the screen reader speaks next: the keyboard is on the row just played, whose
    # "richtig" field tells the row and its score (not on the application menu's button).
    def fokus_auf_der_zeile():
        feld = zellen["Spiel 0, richtig"]
        return feld if hat(feld, pyatspi.STATE_FOCUSED) else None

    feld = warte("the focus on 'Spiel 0, richtig' after the guess", fokus_auf_der_zeile, 10)
    erwartet = f"Spiel 0: {' '.join(TIPP)} – gut {gut}, richtig {richtig}"
    if feld.description != erwartet or text(feld) != richtig:
        raise Fehlschlag(f"the focused row says {feld.description!r} / {text(feld)!r}, not {erwartet!r}")

    # The count of possible secrets and the play time are values, and their texts can be read:
    # the same number in both. The first guess started the clock.
    def gleich(objekt, umrechnung, mindestens):
        t, wert = text(objekt), objekt.queryValue().currentValue
        return (t, wert) if umrechnung(t) == wert and wert >= mindestens else None

    t, wert = warte("'Mögliche Zahlen' to tell the count after the first guess as text and value",
                    lambda: gleich(moeglich, zahl, 0), 10)
    if not 0 < wert < 1000000:
        raise Fehlschlag(f"'Mögliche Zahlen' reads {t!r} after the first guess")
    t, wert = warte("'Spielzeit' to tick, its text and value alike", lambda: gleich(uhr, sekunden, 1), 10)
    print(f"after the first guess: {text(moeglich)!r}, the clock {t!r} = {wert:g} s")

    # A second guess: of the board, only the new row's cells are sent again.
    geaendert = set()

    def text_geaendert(ereignis):
        try:
            name = ereignis.source.name or ""
        except Exception:  # an object gone meanwhile
            return
        if name.startswith("Spiel "):
            geaendert.add(name)

    lauscher = Atspi.EventListener.new(text_geaendert)
    lauscher.register("object:text-changed")
    namen = []

    def name_geaendert(ereignis):
        try:
            namen.append((ereignis.source.name or "", ereignis.source.getRoleName()))
        except Exception:
            namen.append(("?", "?"))

    namenslauscher = Atspi.EventListener.new(name_geaendert)
    namenslauscher.register("object:property-change:accessible-name")
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], env=umgebung, check=True, timeout=10)
    dialog = warte("the guess dialog again", lambda: fenster(app, pyatspi.ROLE_DIALOG, "Spiel eingeben"), 15)
    felder = [eines(baum(dialog), pyatspi.ROLE_SPIN_BUTTON, f"Ziffer {i}", "the guess dialog") for i in range(1, 7)]
    warte("'Ziffer 1' to have the focus", lambda: hat(felder[0], pyatspi.STATE_FOCUSED), 10)
    subprocess.run(["xdotool", "type", "--delay", "0", ZWEITER], env=umgebung, check=True, timeout=10)
    subprocess.run(["xdotool", "key", "Return"], env=umgebung, check=True, timeout=10)
    warte("row 1 to read the second guess", lambda: text(zellen["Spiel 1, Ziffer 6"]) == ZWEITER[-1], 10)
    warte("the focus on 'Spiel 1, richtig'", lambda: hat(zellen["Spiel 1, richtig"], pyatspi.STATE_FOCUSED), 10)
    lauscher.deregister("object:text-changed")
    namenslauscher.deregister("object:property-change:accessible-name")
    # The second guess repeats the first: the Ziffernübersicht is as it was, and none of its
    # 70 cells may say otherwise (they did, all of them, with every row).
    laut = [n for n, _ in namen if n.startswith(("Stelle ", "Anzahl"))]
    if laut:
        raise Fehlschlag(f"{len(laut)} cells of the Ziffernübersicht were renamed to what they were: {laut[:3]}")
    print(f"second guess: {len(namen)} names changed ({', '.join(sorted({r for _, r in namen}))})")
    andere = sorted(n for n in geaendert if not n.startswith("Spiel 1,"))
    if andere or not any(n.startswith("Spiel 1,") for n in geaendert):
        raise Fehlschlag(f"the second guess sent these cells again: {andere}; of row 1: "
                         f"{sorted(n for n in geaendert if n.startswith('Spiel 1,'))}")
    print(f"second guess {ZWEITER}: the screen reader got row 1 only ({len(geaendert)} cells)")

    # The repeated row cannot be the secret: its cells say so in plain words.
    warte("'Spiel 1, Ziffer 1' to say that it contradicts row 0",
          lambda: "Diese Zahl" in (zellen["Spiel 1, Ziffer 1"].description or ""), 10)
    ohne_markup(baum(haupt), "the main window after the second guess")
    if not zellen["Spiel 1, Ziffer 1"].description.startswith("Diese Zahl"):
        raise Fehlschlag(f"'Spiel 1, Ziffer 1' says {zellen['Spiel 1, Ziffer 1'].description!r}")

    # Ctrl+A, six digits and Enter as one burst from one sender: the keys after Ctrl+A reach
    # the game's window before the dialog has the keyboard, and still every one counts.
    for zeile, zug in ((2, DRITTER), (3, VIERTER)):
        for befehl in (["key", "--clearmodifiers", "--delay", "0", "ctrl+a"], ["type", "--delay", "0", zug],
                       ["key", "--delay", "0", "Return"]):
            subprocess.run(["xdotool"] + befehl, env=umgebung, check=True, timeout=10)
        def zeile_liest():
            gelesen = "".join(text(zellen[f"Spiel {zeile}, Ziffer {c}"]) for c in range(1, 7))
            if gelesen != zug:
                raise Fehlschlag(f"it reads {gelesen!r}")
            return True
        warte(f"row {zeile} to read {zug}", zeile_liest, 10)
        warte(f"the focus on 'Spiel {zeile}, richtig'",
              lambda: hat(zellen[f"Spiel {zeile}, richtig"], pyatspi.STATE_FOCUSED), 10)
    schritt(f"two bursts after Ctrl+A: rows 2 and 3 read {DRITTER} and {VIERTER}")

    # Digits typed on the board: the first opens the dialog with it, Enter plays – 7 keys.
    subprocess.run(["xdotool", "type", "--delay", "0", FUENFTER], env=umgebung, check=True, timeout=10)
    subprocess.run(["xdotool", "key", "--delay", "0", "Return"], env=umgebung, check=True, timeout=10)
    warte(f"row 4 to read {FUENFTER}",
          lambda: "".join(text(zellen[f"Spiel 4, Ziffer {c}"]) for c in range(1, 7)) == FUENFTER, 10)
    schritt(f"typed on the board: row 4 reads {FUENFTER}")

    # On to the end by Tipps (Ctrl+T, then Enter in the dialog it opens): a win within the
    # board's 15 rows, and its message.
    zeilen = 5 + spiele_mit_tipps(app, umgebung)
    meldung = warte("the end message", lambda: endmeldung(app), 10)
    if "erraten" not in " ".join(n for _, _, n in baum(meldung)):
        raise Fehlschlag(f"the end message does not say the digits were found: {[n for _, _, n in baum(meldung)]}")
    taste(umgebung, "Return")
    warte("the end message to close", lambda: not hat(meldung, pyatspi.STATE_SHOWING), 10)
    schritt(f"won in {zeilen} rows by the Tipps; the message said so")


def main():
    return fuehre_aus(spiele, "knobelfux-atspi-")


if __name__ == "__main__":
    sys.exit(main())
