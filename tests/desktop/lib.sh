# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that start display servers share; sourced, after "set -euo pipefail".
# Under pipefail a pipe that ends in "grep -q" can fail on a match: grep stops reading at
# the first one, and the writer dies of SIGPIPE. The tests' pipes end in "grep >/dev/null".
#   fail MESSAGE...     says "FAIL (<test_context>): MESSAGE" (or "FAIL: MESSAGE" where
#                       test_context is unset) on standard error and ends the test with 1
#   eventually SECONDS COMMAND [ARGUMENT...]
#                       runs COMMAND every tenth of a second until it succeeds; returns 1
#                       once SECONDS have passed without
#   start_xvfb          starts an X server of its own on a free display, exports DISPLAY
#                       once it takes connections, and fails with its log if it does not;
#                       its screen is xvfb_screen's size and depth, 1280x1024x24 unless set
#   window_manager_ready
#                       waits until the X window manager on DISPLAY has announced itself
#                       and takes windows in hand; returns 1 if it has not within 60 s
#   start_program LOG [NAME=VALUE...] PROGRAM [ARGUMENT...]
#                       starts PROGRAM in the background as a desktop starts a program, with
#                       nothing of the test's own: no platform chosen for it
#                       (QT_QPA_PLATFORM), no session bus, a new empty home (program_home),
#                       and the variables given; its output goes to LOG, its pid to
#                       program_pid, and stop_started ends it
#   program_window      puts in window the visible X window whose _NET_WM_PID is
#                       program_pid; returns 1 while there is none
#   tooltip_shown       whether the program whose pid is in program_pid shows a tool-tip
#   stop_started        ends the servers started here; it runs when the shell exits, and
#                       a script that sets its own EXIT trap calls it from there
# Waits are for a server's own sign that it is ready; their limits only end a run that
# would hang, and are generous for a busy machine.

fail() {
    echo "FAIL${test_context:+ ($test_context)}: $*" >&2
    exit 1
}

eventually() {
    local seconds=$1
    shift
    # Whole microseconds from bash's own clock, so that a slow COMMAND counts too.
    local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.1
    done
}

started_pids=()
started_work=

stop_started() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    started_pids=()
    [[ -z $started_work ]] || rm -rf "$started_work"
}
trap stop_started EXIT

# Xvfb picks a free display number itself and writes it, with a line end, once it takes
# connections. It never resets: by default it does when its last client leaves, and a
# program that connects in that moment is refused, so a test that starts programs one
# after another would see one fall back to another window system now and then.
start_xvfb() {
    [[ -n $started_work ]] || started_work=$(mktemp -d)
    : >"$started_work/display"
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$started_work/display" 2>"$started_work/xvfb.log" &
    local xvfb=$!
    started_pids+=("$xvfb")
    local number=
    answered() { read -r number <"$started_work/display" || ! kill -0 "$xvfb" 2>/dev/null; }
    eventually 60 answered || fail "Xvfb did not take connections within 60 s: $(cat "$started_work/xvfb.log")"
    [[ $number =~ ^[0-9]+$ ]] || fail "Xvfb ended before it took connections: $(cat "$started_work/xvfb.log")"
    export DISPLAY=:$number
}

# A window manager names its check window on the root (_NET_SUPPORTING_WM_CHECK) before it
# has finished starting, and openbox on a busy machine has been seen to lose for good a
# window mapped in that moment: it never maps it. So it is ready once it has also taken a
# window in hand, a probe window of xev's, which it gives WM_STATE; a probe it loses is
# ended, and another one mapped, every 2 s.
window_manager_ready() {
    announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }
    eventually 60 announced || return 1
    local name="window manager probe $$" probe tries
    probe_managed() {
        local w
        w=$(xdotool search --name "^$name\$" 2>/dev/null | head -n1)
        [[ -n $w ]] && xprop -id "$w" WM_STATE 2>/dev/null | grep 'window state' >/dev/null
    }
    for ((tries = 0; tries < 30; tries++)); do
        xev -name "$name" -geometry 1x1 >/dev/null 2>&1 &
        probe=$!
        if eventually 2 probe_managed; then
            kill "$probe" 2>/dev/null
            wait "$probe" 2>/dev/null || true
            return 0
        fi
        kill "$probe" 2>/dev/null
        wait "$probe" 2>/dev/null || true
    done
    return 1
}

start_program() {
    local log=$1
    shift
    [[ -n $started_work ]] || started_work=$(mktemp -d)
    program_home=$(mktemp -d "$started_work/home.XXXXXX")
    env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS HOME="$program_home" "$@" >"$log" 2>&1 &
    program_pid=$!
    started_pids+=("$program_pid")
}

# xdotool finds windows by their _NET_WM_PID.
program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null; }

program_window() {
    window=$(program_windows | head -n1)
    [[ -n $window ]]
}

# A tool-tip is a window of the program's own with the tool-tip window type.
tooltip_shown() {
    local w
    for w in $(program_windows); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep _NET_WM_WINDOW_TYPE_TOOLTIP >/dev/null && return 0
    done
    return 1
}
