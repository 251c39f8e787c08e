# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca and the program as a pupil's desktop does, goes through the map from the
keyboard and checks, from Orca's debug log, what Orca says, what it puts on a braille
display and what it keeps in its list of notifications. Run on a session bus of its own.
Usage: orca_listen.py PROGRAM REGIONS_TSV ORCA_PREFERENCES_DIR [late [wayland]]
(REGIONS_TSV: each region's name and sentence, a tab between them, as users see them;
late: the program first and Orca after it, as when a pupil starts Orca with the program
already open; wayland: without the accessibility bus's address on the X server's root
window, which the bus gives on an X desktop and not on a Wayland one)"""
import os
import re
import subprocess
import sys
import time

PROGRAM, REGIONS, PREFERENCES = sys.argv[1:4]
LATE = sys.argv[4:5] == ["late"]
WAYLAND = sys.argv[5:] == ["wayland"]
LOG = os.path.join(PREFERENCES, "debug.log")
ORCA_OUTPUT = os.path.join(PREFERENCES, "output.txt")
# Limits that only end a run that hangs: on a busy machine Orca has taken over 30 s to
# start, and a step several seconds.
START_S = 120
STEP_S = 60
# How long a key is held down at the country's edge; the X server repeats it meanwhile.
HOLD_S = 1.2
# What Orca says after a key has been said in full by then, on a quiet machine in well
# under a second; a check that something is not said waits this long.
SETTLE_S = 3


def regions():
    """(name, sentence) of each region, in the catalogue's order, as users see them."""
    with open(REGIONS, encoding="utf-8") as table:
        return [tuple(line.rstrip("\n").split("\t", 1)) for line in table]


class Log:
    """Orca's debug log, read on from where the last look ended: what Orca said, what it put
    on the braille display and the notifications it kept (orca_test.sh has Orca log those)."""

    def __init__(self):
        self.offset = 0
        self.said, self.braille, self.kept = [], [], []

    def read(self):
        try:
            with open(LOG, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return
        # Only whole lines: Orca may be writing the last one.
        text = text[: text.rfind("\n") + 1]
        self.offset += len(text.encode("utf-8", errors="replace"))
        # Each line: the text in quotes, then the voice, if another, and its settings.
        self.said += re.findall(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\}|None)?$", text, re.M)
        self.braille += re.findall(r"BRAILLE LINE:  '(.*)'$", text, re.M)
        self.kept += re.findall(r"NOTIFICATION KEPT: '(.*)'$", text, re.M)

    def heard(self, test):
        """Whether Orca has said a line that passes test since the last forget()."""
        self.read()
        return any(test(line) for line in self.said)

    def wait_for(self, check, what, seconds=STEP_S):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.read()
            if check(self):
                return True
            time.sleep(0.05)
        self.fail(what)
        return False

    def fail(self, what):
        print(f"FAIL: {what}; Orca said:", *self.said, "on the braille display:", *self.braille,
              "and kept:", *self.kept, sep="\n  ", file=sys.stderr)

    def forget(self):
        self.read()
        self.said, self.braille, self.kept = [], [], []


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


def start_program():
    """The program as a desktop starts it, with nothing that switches accessibility on, and
    its window once it shows (None if it has not within START_S)."""
    program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    deadline = time.monotonic() + START_S
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            # No window manager: the program's window takes the keyboard itself.
            xdotool("windowfocus", "--sync", found[-1])
            return program, found[-1]
        time.sleep(0.1)
    print("FAIL: the window never showed", file=sys.stderr)
    return program, None


def said(test):
    return lambda log: any(test(line) for line in log.said)


def said_first(text):
    return said(lambda line: line.startswith(text + " ") or line == text + ".")


def said_sentence(sentence):
    # Every blank counts: the sentence ends where Orca's quote does, after the dot Orca puts
    # as a pause after a word that ends a thing said.
    spoken = sentence + "." if sentence[-1].isalnum() else sentence
    return said(lambda line: line.endswith(" " + spoken) or line == spoken)


def noticed(text):
    """A notification read out, shown on the braille display and kept, all with text."""
    return lambda log: said_sentence(text)(log) and text in log.braille and text in log.kept


def words(line):
    return len(line.split())


def main():
    # A pupil's desktop starts the accessibility bus with the session, before any program.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True, capture_output=True)
    if WAYLAND:
        subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=True)
    orca = program = other = None
    try:
        if LATE:
            program, window = start_program()
        orca, log = start_orca()
        if not log:
            return 1
        if not LATE:
            program, window = start_program()
        if not window:
            return 1
        # Orca names the window once it has its focus, says where the map is, then reads the
        # box, which has the focus at start.
        if not log.wait_for(lambda log: said(lambda line: "Tab" in line and "карта" in line)(log)
                            and said_first("Данни за областта")(log),
                            "the window not read at start, with where the map is", START_S):
            return 1

        def press(key, check, what):
            log.forget()
            # A letter is typed, which presses the key the Bulgarian layout has for it; a
            # key is pressed by its name.
            xdotool("type" if len(key) == 1 else "key", "--window", window, key)
            return log.wait_for(check, what)

        def hold(key, check, what):
            log.forget()
            xdotool("keydown", "--window", window, key)
            time.sleep(HOLD_S)
            xdotool("keyup", "--window", window, key)
            time.sleep(SETTLE_S)
            log.read()
            if check(log):
                return True
            log.fail(what)
            return False

        def away_and_back(check, what):
            """Another window of an accessible program activated, then the program's again."""
            nonlocal other
            log.forget()
            other, elsewhere = start_program()
            if not elsewhere or not log.wait_for(said_first("Данни за областта"),
                                                 "the other window not read"):
                return False
            # Back once the other program has settled, as a pupil comes back. Straight after
            # its window is read, that program's activation can still reach Orca after this
            # one's, and Orca, taking this window for inactive, ignores it (1 in 4 runs on
            # two cores).
            time.sleep(SETTLE_S)
            log.forget()
            xdotool("windowfocus", "--sync", window)
            return log.wait_for(check, what)

        first, first_sentence = regions()[0]
        steps = [
            lambda: press("Tab", lambda log: said_first("География - карта на области")(log)
                          and max(map(words, log.said)) >= 30, "Tab: the map with all its keys"),
            lambda: press("Return", said(lambda line: re.search("[а-я]", line)
                                         and "Област" not in line),
                          "Enter with no region: a word of why"),
            lambda: press("Home", said_first(first), f"Home: {first}"),
            lambda: press("Return", noticed(first_sentence), f"Enter on {first}"),
            lambda: press("Return", noticed(first_sentence), f"Enter on {first} again"),
            # At the country's south-western corner.
            lambda: hold("Down", lambda log: log.kept.count(first) == 1
                         and sum(line.rstrip(".") == first for line in log.said) == 1,
                         f"Down held at {first}: its name once"),
            lambda: press("Escape", lambda log: said_first("География - карта на области")(log)
                          and max(map(words, log.said)) < 20,
                          "Escape: the map, with its keys in a few words"),
            lambda: press("Home", said_first(first), f"Home: {first}"),
            lambda: away_and_back(said_first(first), f"back to the window: {first}"),
        ]
        # Each next region in the catalogue's order is the next one named with its first
        # letter. The first step not heard ends the test.
        for name, sentence in regions()[1:]:
            key = name[0].lower()
            steps += [lambda key=key, name=name: press(key, said_first(name), f"{key}: {name}"),
                      lambda name=name, sentence=sentence: press("Return", noticed(sentence),
                                                                 f"Enter on {name}")]
        # Orca's focus stayed on the map: the next key names the first region again.
        steps.append(lambda: press("Home", said_first(first), "Home after the last Enter"))
        if LATE:
            steps = steps[:4]
        if not all(step() for step in steps):
            return 1
        print(f"PASS: Orca said and showed each of the {len(regions())} sentences"
              if not LATE else "PASS: Orca started after the program heard it")
        return 0
    finally:
        for process in (program, other, orca):
            if process:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()


sys.exit(main())
