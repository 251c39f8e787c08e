# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca and the program, goes through every region of the map from the keyboard and
checks what Orca says, from its debug log: the region's name as a letter chooses it, and its
sentence after Enter, with the focus still on the map. Run on a session bus of its own.
Usage: orca_listen.py PROGRAM REGIONS_TSV ORCA_PREFERENCES_DIR
(REGIONS_TSV: each region's name and sentence, a tab between them, as users see them)"""
import os
import re
import subprocess
import sys
import time

PROGRAM, REGIONS, PREFERENCES = sys.argv[1:4]
LOG = os.path.join(PREFERENCES, "debug.log")
ORCA_OUTPUT = os.path.join(PREFERENCES, "output.txt")
# Limits that only end a run that hangs: on a busy machine Orca has taken over 30 s to
# start, and a step several seconds.
START_S = 120
STEP_S = 60


def regions():
    """(name, sentence) of each region, in the catalogue's order, as users see them."""
    with open(REGIONS, encoding="utf-8") as table:
        return [tuple(line.rstrip("\n").split("\t", 1)) for line in table]


class Log:
    """Orca's debug log, read on from where the last look ended."""

    def __init__(self):
        self.offset = 0
        self.said = []

    def spoken(self):
        """What Orca has said since the last call."""
        try:
            with open(LOG, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return []
        # Only whole lines: Orca may be writing the last one.
        text = text[: text.rfind("\n") + 1]
        self.offset += len(text.encode("utf-8", errors="replace"))
        # Each line: the text in quotes, then the voice, if another, and its settings.
        lines = re.findall(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\}|None)?$", text, re.M)
        self.said += lines
        return lines

    def heard(self, test):
        """Whether Orca has said a line that passes test since the last forget()."""
        self.spoken()
        return any(test(line) for line in self.said)

    def wait_for(self, heard, what, seconds=STEP_S):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.heard(heard):
                return True
            time.sleep(0.05)
        print(f"FAIL: {what}; Orca said:", *self.said, sep="\n  ", file=sys.stderr)
        return False

    def forget(self):
        self.spoken()
        self.said = []


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout


def start_orca():
    """Orca, and its log once it has said it is on (None if it has not within START_S). Orca
    ends at once, with a line on its output, while another Orca of the same user runs, as
    that of a test run beside this one does: it is started anew until that one has ended."""
    deadline = time.monotonic() + START_S
    while True:
        with open(ORCA_OUTPUT, "w") as output:
            orca = subprocess.Popen(["orca", "--user-prefs", PREFERENCES, "--debug-file", LOG],
                                    stdout=output, stderr=subprocess.STDOUT)
        log = Log()
        while orca.poll() is None and time.monotonic() < deadline:
            if log.heard(lambda line: line == "Screen reader on."):
                return orca, log
            time.sleep(0.05)
        if time.monotonic() >= deadline:
            break
        time.sleep(1)
    with open(ORCA_OUTPUT, encoding="utf-8", errors="replace") as output:
        print(f"FAIL: Orca did not start within {START_S} s; its output:", output.read(),
              "Orca said:", *log.said, sep="\n  ", file=sys.stderr)
    return orca, None


def main():
    orca, log = start_orca()
    program = None
    try:
        if not log:
            return 1
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = subprocess.Popen([PROGRAM], env=environment)
        window = None
        deadline = time.monotonic() + START_S
        while not window and time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                                   capture_output=True, text=True).stdout.split()
            window = found[-1] if found else None
            time.sleep(0.1)
        if not window:
            print("FAIL: the window never showed", file=sys.stderr)
            return 1
        # No window manager: the program's window takes the keyboard itself. Orca names the
        # window once it has its focus, and the box, which has the focus at start.
        xdotool("windowfocus", "--sync", window)
        if not log.wait_for(lambda line: line.startswith("Данни за областта"), "the box not read at start",
                            START_S):
            return 1

        def press(key, heard, what):
            log.forget()
            # A letter is typed, which presses the key the Bulgarian layout has for it; a
            # key is pressed by its name.
            xdotool("type" if len(key) == 1 else "key", "--window", window, key)
            return log.wait_for(heard, what)

        def said_first(text):
            return lambda line: line.startswith(text + " ")

        def said_sentence(sentence):
            # Every blank counts: the sentence ends where Orca's quote does, after the dot
            # Orca puts as a pause after a word that ends a thing said.
            spoken = sentence + "." if sentence[-1].isalnum() else sentence
            return lambda line: line.endswith(" " + spoken) or line == spoken

        # Home takes the first region; each next region in the catalogue's order is the
        # next one named with its first letter. The first step not heard ends the test.
        steps = [("Tab", said_first("География - карта на области"), "Tab: the map")]
        for number, (name, sentence) in enumerate(regions()):
            key = "Home" if number == 0 else name[0].lower()
            steps += [(key, said_first(name), f"{key}: {name}"),
                      ("Return", said_sentence(sentence), f"Enter on {name}: its sentence")]
        # Orca's focus stayed on the map: the next key names the first region again.
        steps.append(("Home", said_first(regions()[0][0]), "Home after the last Enter"))
        if not all(press(*step) for step in steps):
            return 1
        print(f"PASS: Orca said each of the {len(regions())} sentences")
        return 0
    finally:
        for process in (program, orca):
            if process:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()


sys.exit(main())
