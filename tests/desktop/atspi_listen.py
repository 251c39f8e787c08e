# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program, presses keys on its map and checks what AT-SPI tells a screen reader:
each region chosen gets the focus as a push button named after it, and Enter's sentence
comes as a text change of the information box. Run on a session bus of its own."""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
WAIT_MS = 10000

heard = []  # (event type, role, name, detail, text) as they come


def listen(event):
    try:
        role, name = event.source.getRole(), event.source.name
    except Exception:  # the object may be gone already
        role, name = None, ""
    text = event.any_data if isinstance(event.any_data, str) else ""
    heard.append((event.type, role, name, event.detail1, text))


def focused(role, name):
    return lambda: any(
        t.startswith("object:state-changed:focused") and r == role and n == name and on
        for t, r, n, on, _ in heard
    )


def focused_button(name):
    return focused(pyatspi.ROLE_PUSH_BUTTON, name)


def text_changed(fragment):
    return lambda: any(t.startswith("object:text-changed") and fragment in x for t, _, _, _, x in heard)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout


MAP = focused(pyatspi.ROLE_IMAGE, "География - карта на области")
BOX = focused(pyatspi.ROLE_TEXT, "Данни за областта")

# Each step: the key pressed, what must be heard after it, and what the step shows.
STEPS = [
    ("Tab", MAP, "Tab: the focus on the map"),
    ("Home", focused_button("Благоевград"), "Home: the focus on Благоевград, a button"),
    ("End", focused_button("Ямбол"), "End: the focus on Ямбол, a button"),
    ("Up", focused_button("Сливен"), "Up from Ямбол: the focus on Сливен"),
    ("Return", text_changed("Област Сливен е с площ 3544 кв.км. "), "Enter: the sentence as a text change"),
    ("Escape", MAP, "Escape: the focus back on the map"),
    ("Home", focused_button("Благоевград"), "Home: the focus on Благоевград again"),
    # The map is told of before the box gets the focus, if at all.
    ("Tab", lambda: BOX() and not MAP(), "Tab: the focus on the box, and never back on the map"),
]


def main():
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused", "object:text-changed")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([PROGRAM], env=environment)
    loop = GLib.MainLoop()
    failures = []
    state = {"step": -1, "waited": 0, "window": None}

    def tick():
        if state["window"] is None:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                                   capture_output=True, text=True).stdout.split()
            # The program alone on this bus: it is there once its bridge is up.
            if not found or pyatspi.Registry.getDesktop(0).childCount == 0:
                state["waited"] += 100
                if state["waited"] > WAIT_MS:
                    failures.append("the window never showed")
                    loop.quit()
                return True
            state["window"] = found[-1]
            # No window manager: the program's window takes the keyboard itself.
            xdotool("windowfocus", "--sync", state["window"])
            state["waited"] = 0
        step = state["step"]
        if step >= 0:
            _, heardIt, what = STEPS[step]
            if not heardIt():
                state["waited"] += 100
                if state["waited"] <= WAIT_MS:
                    return True
                failures.append(what)
        if step + 1 == len(STEPS):
            loop.quit()
            return False
        state["step"], state["waited"] = step + 1, 0
        heard.clear()  # what each key makes heard, from its press on
        xdotool("key", "--window", state["window"], STEPS[step + 1][0])
        return True

    GLib.timeout_add(100, tick)
    loop.run()
    program.terminate()
    program.wait(10)
    for what in failures:
        print("FAIL:", what, file=sys.stderr)
    if failures:
        print("heard:", *heard, sep="\n  ", file=sys.stderr)
    else:
        print("PASS:", len(STEPS), "steps")
    return 1 if failures else 0


sys.exit(main())
