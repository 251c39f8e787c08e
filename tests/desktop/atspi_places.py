# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program with the desktop's accessibility switch on, and checks that the places
AT-SPI gives screen readers and magnifiers are where the window shows on the screen, in the
screen's pixels, at the scale the program runs at (QT_SCALE_FACTOR): the window's, the
information box's and its first character's, and which region lies under a point of the map.
Run on a session bus of its own.
Usage: atspi_places.py PROGRAM "CLIENT_WIDTH CLIENT_HEIGHT" "BOX_LEFT BOX_TOP BOX_WIDTH
BOX_HEIGHT" "X Y REGION" (X, Y: a point of the window, REGION: whose hotspot owns it)"""
import os
import subprocess
import sys
import time

import pyatspi

PROGRAM = sys.argv[1]
CLIENT = [int(n) for n in sys.argv[2].split()]
BOX = [int(n) for n in sys.argv[3].split()]
POINT_X, POINT_Y, REGION = sys.argv[4].split(maxsplit=2)
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))
WAIT_S = 60
SCREEN = pyatspi.DESKTOP_COORDS


def x_geometry(window):
    """The window's place and size as the X server has it, in the screen's pixels."""
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    value = lambda key: int(next(line for line in info.splitlines() if key in line).split(":")[1])
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height"))


def scaled(length):
    return round(length * SCALE)


def near(got, due):
    """Places on the screen's pixels, where a logical pixel may end inside one of them."""
    return all(abs(g - d) <= 1 for g, d in zip(got, due))


def main():
    # The desktop's switch, as its accessibility settings or a screen reader turn it on.
    for command in (["org.a11y.Bus.GetAddress"],
                    ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                     "string:IsEnabled", "variant:boolean:true"]):
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", *command], check=True, capture_output=True)
    program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        frame = window = None
        deadline = time.monotonic() + WAIT_S
        while not (frame and window) and time.monotonic() < deadline:
            time.sleep(0.1)
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                                   capture_output=True, text=True).stdout.split()
            window = found[-1] if found else None
            desktop = pyatspi.Registry.getDesktop(0)
            apps = [desktop[i] for i in range(desktop.childCount)]
            frame = next((app[0] for app in apps if app and app.childCount), None)
        if not (frame and window):
            print("FAIL: the window never showed to AT-SPI", file=sys.stderr)
            return 1
        failures = []

        def check(what, got, due):
            if not near(got, due):
                failures.append(f"{what}: {got}, where {due} was due")

        shown = x_geometry(window)
        check("the window, against the X server's", tuple(frame.queryComponent().getExtents(SCREEN)),
              shown)
        check("the window's size", shown[2:], (scaled(CLIENT[0]), scaled(CLIENT[1])))
        box = next(frame[i] for i in range(frame.childCount)
                   if frame[i].getRole() == pyatspi.ROLE_TEXT)
        box_place = tuple(box.queryComponent().getExtents(SCREEN))
        check("the information box", box_place,
              (shown[0] + scaled(BOX[0]), shown[1] + scaled(BOX[1]), scaled(BOX[2]), scaled(BOX[3])))
        first = tuple(box.queryText().getCharacterExtents(0, SCREEN))
        if not (box_place[0] <= first[0] < box_place[0] + box_place[2]
                and box_place[1] <= first[1] < box_place[1] + box_place[3] and first[2] > 0):
            failures.append(f"the box's first character at {first}, outside the box at {box_place}")
        # The middle of the screen pixel under the logical point's middle.
        at_x = shown[0] + int((int(POINT_X) + 0.5) * SCALE)
        at_y = shown[1] + int((int(POINT_Y) + 0.5) * SCALE)
        under = frame.queryComponent().getAccessibleAtPoint(at_x, at_y, SCREEN)
        while under and under.childCount and under.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            under = under.queryComponent().getAccessibleAtPoint(at_x, at_y, SCREEN)
        if not under or under.name != REGION:
            failures.append(f"at {at_x}, {at_y} {under.name if under else 'nothing'}, where {REGION}")
        for what in failures:
            print("FAIL:", what, file=sys.stderr)
        if not failures:
            print(f"PASS: the places at {SCALE:g} are the screen's")
        return 1 if failures else 0
    finally:
        program.terminate()
        program.wait(10)


sys.exit(main())
