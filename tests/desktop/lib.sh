# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the tests that run the program on a desktop of their own; source it.
#   fail MSG              prints MSG and ends the test as failed
#   eventually SECONDS CMD...   runs CMD until it succeeds, failing after SECONDS
#   start_xvfb            starts an X server on a free display, sets DISPLAY, and stops
#                         it when the test ends

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

eventually() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    until "$@"; do
        ((--tries > 0)) || fail "not within ${seconds} s: $*"
        sleep 0.1
    done
}

start_xvfb() {
    local displays
    displays=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displays" 2>/dev/null &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
    eventually 10 test -s "$displays"
    DISPLAY=":$(head -n1 "$displays")"
    export DISPLAY
    rm -f "$displays"
}
