# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop tests share. Source it from a bash script that runs with set -euo pipefail
# and names what it is testing in $test_context.

# Ends the test with MESSAGE on the standard error.
fail() {
    echo "FAIL (${test_context:-$(basename "$0")}): $*" >&2
    exit 1
}

# Runs COMMAND... every tenth of a second until it succeeds; fails after SECONDS.
eventually() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a free display, with no window manager, and exports DISPLAY; the server
# ends when the test does.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
    eventually 10 test -s "$display_file" || fail "Xvfb did not start"
    DISPLAY=":$(head -n1 "$display_file")"
    export DISPLAY
    rm -f "$display_file"
}
