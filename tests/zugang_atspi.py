#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from the real program: it runs under its own Xvfb with Qt's AT-SPI
# bridge on, and this separate process reads its tree over the accessibility bus.
#   zugang_atspi.py PROGRAM de|en
# It starts the X server and a session bus of its own, in which the accessibility bus starts.
# Every failure, a bus that does not start included, ends the test with its reason: nothing is
# skipped.
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

INNEN = "--innen"
SPRACHE = sys.argv[2] if len(sys.argv) > 2 else "de"
fehler = []


def abbruch(text):
    for f in fehler + [text]:
        print("FEHLER: " + f, file=sys.stderr)
    sys.exit(1)


try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as e:
    abbruch(f"AT-SPI für Python fehlt (Debian-Paket python3-pyatspi): {e}")


def warte(bedingung, sekunden, was):
    """Polls until bedingung() gives something true, at most `sekunden`."""
    ende = time.monotonic() + sekunden
    while True:
        # Events reach their listeners only while the main loop turns.
        while GLib.MainContext.default().iteration(False):
            pass
        wert = bedingung()
        if wert:
            return wert
        if time.monotonic() > ende:
            abbruch(f"nach {sekunden} s nicht eingetreten: {was}")
        time.sleep(0.1)


# (role, German name, English name): what must be in the main window.
FAELLE = [
    ("push button", "Los! Wurf starten", "Start! Launch the throw"),
    ("push button", "Stop, Wurf anhalten", "Stop, halt the throw"),
    ("push button", "Hinweis ein- oder ausblenden", "Show or hide the help text"),
    ("push button", "Ende, Programm beenden", "Quit, close the program"),
    ("push button", "Bild löschen", "Clear the picture"),
    ("check box", "Bild bei Änderungen anpassen", "Redraw the picture on every change"),
    ("check box", "gleichförmige Bewegung zeichnen", "Draw the uniform motion"),
    ("check box", "Fallbewegung zeichnen", "Draw the free fall"),
    ("check box", "Überlagerung zeichnen", "Draw the throw, the superposition of both motions"),
    ("check box", "Verbindungslinien zur gleichförmigen Bewegung",
     "Connecting lines to the uniform motion"),
    ("check box", "Verbindungslinien zur Fallbewegung", "Connecting lines to the free fall"),
    ("check box", "Raster zeichnen", "Draw the grid"),
    ("text", "Geschwindigkeit in cm/s", "Launch speed in cm/s"),
    ("text", "Startwinkel in Grad", "Launch angle in degrees"),
    ("text", "Starthöhe in cm", "Start height in cm"),
    ("text", "Bildhöhe in cm", "Picture height in cm"),
    ("text", "Blitzabstand in 1/100 s", "Strobe interval in 1/100 s"),
    ("text", "Zeitlupenfaktor", "Slow-motion factor"),
    ("scroll bar", "Geschwindigkeit in cm/s, Schieber", "Launch speed in cm/s, scroll bar"),
    ("scroll bar", "Startwinkel in Grad, Schieber", "Launch angle in degrees, scroll bar"),
    ("scroll bar", "Starthöhe in cm, Schieber", "Start height in cm, scroll bar"),
    ("scroll bar", "Bildhöhe in cm, Schieber", "Picture height in cm, scroll bar"),
    ("scroll bar", "Blitzabstand in 1/100 s, Schieber", "Strobe interval in 1/100 s, scroll bar"),
    ("scroll bar", "Zeitlupenfaktor, Schieber", "Slow-motion factor, scroll bar"),
    ("image", "Stroboskopbild", "Strobe picture"),
]
# Entries of the picture's menu that must be there, "&" taken out; the last two open windows.
MENUE = {"de": ["Bild kopieren", "Diagramme …", "Kennwerte …"],
         "en": ["Copy picture", "Diagrams …", "Characteristic values …"]}
# The windows they open.
FENSTER = {"de": ["Diagramme", "Kennwerte"], "en": ["Diagrams", "Characteristic values"]}
# The tables of those windows with their first column's header.
TABELLEN = {"de": [("Messwerte", "t in s"), ("Kennwerte des Wurfs", "Größe")],
            "en": [("Values", "t in s"), ("Characteristic values of the throw", "Quantity")]}
# The roles whose every object needs a name, shown or not; an edit field is "text".
BENANNT = {"push button", "check box", "text", "scroll bar", "image", "toggle button"}


def alle(wurzel):
    """Every object below wurzel, depth first, read fresh rather than from the cache."""
    wurzel.clear_cache()
    stapel = [wurzel]
    while stapel:
        o = stapel.pop()
        yield o
        for i in range(o.get_child_count() - 1, -1, -1):
            kind = o.get_child_at_index(i)
            if kind is not None:
                stapel.append(kind)


def suche(wurzel, rolle, name):
    for o in alle(wurzel):
        if o.get_role_name() == rolle and o.get_name() == name:
            return o
    return None


def name(deutsch):
    """The name in the language under test, of a case given by its German name."""
    return next(f[1] if SPRACHE == "de" else f[2] for f in FAELLE if f[1] == deutsch)


def noetig(wurzel, rolle, deutsch):
    o = suche(wurzel, rolle, name(deutsch))
    if o is None:
        abbruch(f"ohne {rolle} „{name(deutsch)}“ geht die Prüfung nicht weiter")
    return o


def adressen(nummer):
    # The abstract socket first, as clients try it, which X servers in other file systems on
    # this machine share with us.
    return ("\0/tmp/.X11-unix/X%d" % nummer, "/tmp/.X11-unix/X%d" % nummer)


def belegt(nummer):
    """Whether any X server listens on the display, whether it would let us in or not."""
    for adresse in adressen(nummer):
        with socket.socket(socket.AF_UNIX) as s:
            if s.connect_ex(adresse) == 0:
                return True
    return os.path.exists("/tmp/.X%d-lock" % nummer)


def antwortet(nummer):
    """Whether the X server on the display takes a client as the program will connect."""
    with socket.socket(socket.AF_UNIX) as s:
        s.settimeout(2)
        try:
            s.connect(adressen(nummer)[0])
            # The X11 connection setup: little-endian, protocol 11.0, no authorisation.
            s.sendall(b"l\0\x0b\0\0\0\0\0\0\0\0\0")
            return s.recv(1) == b"\x01"
        except OSError:
            return False


def starte_xvfb():
    """An Xvfb on a display nobody else uses; the display number's lock file alone does not
    tell, as other X servers on the machine may not share our /tmp."""
    anfang = 200 + os.getpid() % 500
    for nummer in range(anfang, anfang + 40):
        if belegt(nummer):
            continue
        try:
            # -noreset: the server would reset, refusing clients, whenever its last one left.
            xvfb = subprocess.Popen(["Xvfb", ":%d" % nummer, "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", "-noreset"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except FileNotFoundError:
            abbruch("Xvfb fehlt (Debian-Paket xvfb)")
        ende = time.monotonic() + 20
        while xvfb.poll() is None and time.monotonic() < ende:
            if antwortet(nummer):
                return xvfb, ":%d" % nummer
            time.sleep(0.1)
        xvfb.kill()
        xvfb.wait()
    abbruch("Xvfb ließ sich auf keiner freien Anzeige starten")


def taste(*tasten):
    """Presses the keys in order and releases them in reverse, as a user would."""
    for t in tasten:
        Atspi.generate_keyboard_event(t, None, Atspi.KeySynthType.PRESS)
    for t in reversed(tasten):
        Atspi.generate_keyboard_event(t, None, Atspi.KeySynthType.RELEASE)


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def aussen():
    """Xvfb, then this script again inside a session bus of its own, which the accessibility
    bus and its registry join; they and the program all see the display."""
    xvfb, anzeige = starte_xvfb()
    # The inner run leaves this file behind once it runs inside the bus.
    marke = tempfile.NamedTemporaryFile(prefix="zugang_atspi_", delete=False).name
    os.unlink(marke)
    try:
        try:
            # A group of its own, so that a run that hangs is ended with all it started.
            innen = subprocess.Popen(["dbus-run-session", "--", sys.executable, __file__,
                                      sys.argv[1], SPRACHE, INNEN],
                                     env=dict(os.environ, DISPLAY=anzeige, ZUGANG_MARKE=marke),
                                     start_new_session=True)
        except FileNotFoundError:
            abbruch("dbus-run-session fehlt (Debian-Paket dbus)")
        try:
            innen.wait(240)
        except subprocess.TimeoutExpired:
            os.killpg(innen.pid, signal.SIGKILL)
            innen.wait()
            abbruch("die Prüfung brauchte länger als 240 s")
    finally:
        xvfb.terminate()
        xvfb.wait(10)
    if not os.path.exists(marke):
        abbruch(f"der Sitzungsbus ließ sich nicht starten (Status {innen.returncode})")
    os.unlink(marke)
    sys.exit(innen.returncode)


def main():
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        abbruch("kein Sitzungsbus")
    open(os.environ["ZUGANG_MARKE"], "w").close()
    programm = sys.argv[1]
    umgebung = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for v in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        umgebung.pop(v, None)
    umgebung["LANG"] = "de_DE.UTF-8" if SPRACHE == "de" else "en_US.UTF-8"
    prozess = None
    try:
        if Atspi.init() not in (0, 1):
            abbruch("AT-SPI ließ sich nicht einrichten")
        try:
            Atspi.get_desktop(0).get_child_count()
        except Exception as e:  # the bus launcher or registry is missing or refused
            abbruch(f"der Barrierefreiheitsbus antwortet nicht (Debian-Paket at-spi2-core): {e}")
        prozess = subprocess.Popen([programm], env=umgebung)

        def anwendung():
            if prozess.poll() is not None:
                abbruch(f"das Programm endete mit Status {prozess.returncode}")
            desktop = Atspi.get_desktop(0)
            desktop.clear_cache()
            for i in range(desktop.get_child_count()):
                a = desktop.get_child_at_index(i)
                if a is not None and a.get_process_id() == prozess.pid:
                    return a
            return None

        app = warte(anwendung, 30, "das Programm erscheint auf dem Barrierefreiheitsbus")
        # The window's controls are there once the picture is.
        warte(lambda: suche(app, "image", name("Stroboskopbild")), 20,
              "das Stroboskopbild erscheint im Baum")

        for rolle, deutsch, _ in FAELLE:
            pruefe(suche(app, rolle, name(deutsch)) is not None, f"kein {rolle} „{name(deutsch)}“")

        for o in alle(app):
            rolle = o.get_role_name()
            benannt = o.get_name()
            if o.get_state_set().contains(Atspi.StateType.FOCUSABLE) or rolle in BENANNT:
                pruefe(benannt.strip() != "", f"{rolle} ohne Namen")
            pruefe(not benannt.startswith("L_"), f"{rolle} mit Platzhalter „{benannt}“ als Namen")

        bild = noetig(app, "image", "Stroboskopbild")
        vorher = bild.get_description()
        pruefe(vorher != "", "das Bild hat keine Beschreibung")

        # While "Los!" covers it, "Stop" is neither showing nor a Tab stop: Tab from the
        # picture height's scroll bar goes on to "Überlagerung".
        stop = noetig(app, "push button", "Stop, Wurf anhalten")
        zustand = stop.get_state_set()
        pruefe(not zustand.contains(Atspi.StateType.SHOWING),
               "das verdeckte „Stop“ gilt als sichtbar")
        pruefe(not zustand.contains(Atspi.StateType.FOCUSABLE),
               "das verdeckte „Stop“ ist ein Tabulatorhalt")
        pruefe(zustand.contains(Atspi.StateType.ENABLED), "das verdeckte „Stop“ ist gesperrt")
        pruefe(noetig(app, "push button", "Los! Wurf starten").get_state_set().contains(
            Atspi.StateType.SHOWING), "„Los!“ gilt als unsichtbar")
        fenster = app.get_child_at_index(0)
        logo = next(o for o in alle(app) if o.get_role_name() == "image" and o != bild)
        r = logo.get_extents(Atspi.CoordType.SCREEN)
        Atspi.generate_mouse_event(r.x + r.width // 2, r.y + r.height // 2, "b1c")
        warte(lambda: fenster.get_state_set().contains(Atspi.StateType.ACTIVE), 10,
              "das Hauptfenster wird aktiv")
        bildhoehe = noetig(app, "scroll bar", "Bildhöhe in cm, Schieber")
        bildhoehe.grab_focus()
        warte(lambda: bildhoehe.get_state_set().contains(Atspi.StateType.FOCUSED), 10,
              "der Schieber „Bildhöhe“ hat den Fokus")
        tab = 23  # in the X server's standard key map
        taste(tab)
        ueberl = noetig(app, "check box", "Überlagerung zeichnen")

        def ueberl_hat_fokus():
            ueberl.clear_cache()
            return ueberl.get_state_set().contains(Atspi.StateType.FOCUSED)

        warte(ueberl_hat_fokus, 10, "Tab führt vom Schieber „Bildhöhe“ am verdeckten „Stop“ "
              "vorbei zu „Überlagerung“")
        stop.clear_cache()
        pruefe(not stop.get_state_set().contains(Atspi.StateType.FOCUSED),
               "das verdeckte „Stop“ hat den Fokus bekommen")

        noetig(app, "push button", "Los! Wurf starten").do_action(0)

        def neu_beschrieben():
            bild.clear_cache()
            return bild.get_description() != vorher

        warte(neu_beschrieben, 20, "die Beschreibung des Bildes ändert sich nach dem Wurf")
        marken = "Marken: " if SPRACHE == "de" else "Marks: "
        pruefe(marken in bild.get_description(),
               f"die Beschreibung nennt keine Marken: {bild.get_description()}")

        # Without a window manager nobody makes the window active: a click on the logo does.
        fenster = app.get_child_at_index(0)
        logo = next(o for o in alle(app) if o.get_role_name() == "image" and o != bild)
        raster = noetig(app, "check box", "Raster zeichnen")

        def fokus_aufs_raster():
            r = logo.get_extents(Atspi.CoordType.SCREEN)
            Atspi.generate_mouse_event(r.x + r.width // 2, r.y + r.height // 2, "b1c")
            warte(lambda: fenster.get_state_set().contains(Atspi.StateType.ACTIVE), 10,
                  "das Hauptfenster wird aktiv")
            raster.grab_focus()
            warte(lambda: raster.get_state_set().contains(Atspi.StateType.FOCUSED), 10,
                  "das Kästchen „Raster“ hat den Fokus")

        fokus_aufs_raster()

        # A popup menu is no child of the application in the tree: a screen reader learns of it
        # from its events, as here.
        gezeigt, fokus = [], []

        def bei_ereignis(ereignis):
            if ereignis.detail1 == 1:
                (fokus if ereignis.type.endswith("focused") else gezeigt).append(ereignis.source)

        horcher = Atspi.EventListener.new(bei_ereignis)
        horcher.register("object:state-changed:showing")
        horcher.register("object:state-changed:focused")
        umschalt, f10, esc = 50, 76, 9  # in the X server's standard key map
        taste(umschalt, f10)

        def bildmenue():
            for o in gezeigt:
                if o.get_role_name() in ("menu", "popup menu"):
                    eintraege = [o.get_child_at_index(i).get_name()
                                 for i in range(o.get_child_count())]
                    if all(e in eintraege for e in MENUE[SPRACHE]):
                        return o
            return None

        warte(bildmenue, 10, "Umschalt+F10 auf dem Kästchen „Raster“ öffnet das Bildmenü")
        taste(esc)

        def menue_zu():
            menue = bildmenue()
            menue.clear_cache()
            return not menue.get_state_set().contains(Atspi.StateType.SHOWING)

        warte(menue_zu, 10, "Esc schließt das Bildmenü")
        raster.clear_cache()
        pruefe(raster.get_state_set().contains(Atspi.StateType.FOCUSED),
               "das Bildmenü hat den Fokus vom Kästchen „Raster“ genommen")
        pruefe(fokus == [], "das Bildmenü hat den Fokus bewegt")

        # A message box: an angle out of range, confirmed with Enter, then closed with Enter.
        winkel = noetig(app, "text", "Startwinkel in Grad")
        winkel.grab_focus()
        warte(lambda: winkel.get_state_set().contains(Atspi.StateType.FOCUSED), 10,
              "das Feld „Startwinkel“ hat den Fokus")
        neun, eingabe = 18, 36
        for t in (neun, neun, neun, eingabe):
            taste(t)

        def meldung():
            app.clear_cache()
            for i in range(app.get_child_count()):
                kind = app.get_child_at_index(i)
                if kind is not None and kind.get_role_name() in ("alert", "dialog"):
                    return kind
            return None

        box = warte(meldung, 10, "ein Startwinkel von 999° bringt eine Meldung")
        texte = [o.get_name() for o in alle(box) if o.get_role_name() == "label"]
        pruefe(any("90" in t for t in texte), f"die Meldung nennt den Bereich nicht: {texte}")
        for o in alle(box):
            if o.get_state_set().contains(Atspi.StateType.FOCUSABLE):
                pruefe(o.get_name().strip() != "", f"{o.get_role_name()} ohne Namen in der Meldung")
        taste(eingabe)
        warte(lambda: meldung() is None, 10, "Enter schließt die Meldung")

        # The other windows of ours, opened through the menu's entries.
        for eintrag, titel in zip(MENUE[SPRACHE][1:], FENSTER[SPRACHE]):
            gezeigt.clear()
            fokus_aufs_raster()
            taste(umschalt, f10)
            menue = warte(bildmenue, 10, "Umschalt+F10 öffnet das Bildmenü noch einmal")
            punkt = next(menue.get_child_at_index(i) for i in range(menue.get_child_count())
                         if menue.get_child_at_index(i).get_name() == eintrag)
            punkt.do_action(0)
            warte(lambda: any(app.get_child_at_index(i).get_name() == titel
                              for i in range(app.get_child_count())), 20,
                  f"„{eintrag}“ öffnet das Fenster „{titel}“")
        horcher.deregister("object:state-changed:showing")
        horcher.deregister("object:state-changed:focused")

        for i in range(app.get_child_count()):
            neues = app.get_child_at_index(i)
            for o in alle(neues) if neues != fenster else ():
                if o.get_state_set().contains(Atspi.StateType.FOCUSABLE):
                    pruefe(o.get_name().strip() != "",
                           f"{o.get_role_name()} ohne Namen im Fenster „{neues.get_name()}“")
        for titel, kopf in TABELLEN[SPRACHE]:
            tabelle = suche(app, "table", titel)
            pruefe(tabelle is not None, f"keine Tabelle „{titel}“")
            if tabelle is not None:
                pruefe(tabelle.get_state_set().contains(Atspi.StateType.FOCUSABLE),
                       f"die Tabelle „{titel}“ ist kein Tabulatorhalt")
                erster = tabelle.get_column_header(0)
                pruefe(erster is not None and erster.get_name() == kopf,
                       f"die erste Spalte der Tabelle „{titel}“ hat keinen Kopf „{kopf}“")
    finally:
        if prozess is not None and prozess.poll() is None:
            prozess.terminate()
            try:
                prozess.wait(10)
            except subprocess.TimeoutExpired:
                prozess.kill()

    for f in fehler:
        print("FEHLER: " + f, file=sys.stderr)
    if fehler:
        sys.exit(1)
    print(f"AT-SPI ({SPRACHE}): {len(FAELLE)} Bedienelemente, verdecktes „Stop“ und "
          "Tabulatorfolge, Bildbeschreibung, Menütaste, Meldung, Diagramme und Kennwerte geprüft")


if INNEN in sys.argv:
    main()
else:
    aussen()
