#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started where it can open no window: it says so in one line of Bulgarian on
# the standard error, writes nothing else (none of the toolkit's English advice), and ends
# with status 1 rather than by an abort.
# Usage: nodisplay_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
expected='Програмата се нуждае от графичен работен плот: не може да отвори прозорец.'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runtime=$work/runtime
mkdir -m 700 "$runtime"
empty=$work/empty
mkdir "$empty"

# A display number that no X server has: none listens on its socket.
gone=99
while [[ -e /tmp/.X11-unix/X$gone || -e /tmp/.X$gone-lock ]]; do
    gone=$((gone + 1))
done

# Each case: its name, then the environment the program starts in (on top of none of the
# session's display variables). Without a runtime directory the Wayland library writes a
# complaint of its own.
cases=(
    "no display at all|XDG_RUNTIME_DIR=$runtime"
    "no display at all, no runtime directory|"
    "DISPLAY names a server that is gone|DISPLAY=:$gone XDG_RUNTIME_DIR=$runtime"
    "DISPLAY names a server that is gone, no runtime directory|DISPLAY=:$gone"
    "WAYLAND_DISPLAY names no socket|WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR=$runtime"
    "WAYLAND_DISPLAY names no socket, no runtime directory|WAYLAND_DISPLAY=wayland-gone"
    "the platform's plugin is missing|QT_QPA_PLATFORM=wayland QT_QPA_PLATFORM_PLUGIN_PATH=$empty XDG_RUNTIME_DIR=$runtime"
)

failures=0
for case in "${cases[@]}"; do
    name=${case%%|*}
    read -r -a environment <<<"${case#*|}"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM \
        -u QT_QPA_PLATFORM_PLUGIN_PATH "${environment[@]}" \
        "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
    problems=()
    ((status == 1)) || problems+=("ended with status $status, not 1")
    [[ $(cat "$work/err") == "$expected" && $(wc -l <"$work/err") -eq 1 ]] \
        || problems+=("wrote to the standard error: $(cat "$work/err")")
    [[ -s $work/out ]] && problems+=("wrote to the standard output: $(cat "$work/out")")
    for problem in "${problems[@]}"; do
        echo "$name: $problem" >&2
    done
    ((${#problems[@]} == 0)) || failures=$((failures + 1))
done
((failures == 0)) || fail "$failures of ${#cases[@]} cases wrong"

# Where the window opens, what the toolkit writes as it starts still comes out: here its
# warning that it makes a runtime directory of its own.
status=0
env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen timeout 5 "$program" 2>"$work/err" </dev/null \
    || status=$?
((status == 124)) || fail "on the offscreen platform the program ended with status $status"
grep -q XDG_RUNTIME_DIR "$work/err" || fail "the toolkit's warning at start is lost: $(cat "$work/err")"
echo "All ${#cases[@]} cases end with the one line and status 1; a window that opens keeps its warnings."
