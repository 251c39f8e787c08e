#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the program ends once its window is closed. On Wayland it ends at once, with the
# window's status, what it has written flushed, and none of the toolkit's teardown run
# (which can wait there for good); elsewhere the teardown runs as the program returns.
# Shown by shortrun, the program's start and end around an event loop that ends at once,
# on weston (headless, with no X server) and on the offscreen platform.
# Usage: runend_test.sh path/to/shortrun
set -euo pipefail
source "$(dirname "$0")/lib.sh"
test_context=runend
shortrun=$1

work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
runtime=$work/runtime
mkdir -m 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-runend \
    --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
started_pids+=($!)
eventually 20 test -S "$runtime/wayland-runend" || fail "weston did not start: $(cat "$work/weston.log")"

# Each case: the platform named in QT_QPA_PLATFORM (none: the toolkit picks it, Wayland
# here, as on a Wayland desktop) | the lines the standard output holds at the end, joined
# by "+".
cases=(
    "wayland   | event loop ended"
    "none      | event loop ended"
    "offscreen | event loop ended+toolkit teardown"
)
failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r platform expected <<<"$case"
    read -r platform <<<"$platform"
    read -r expected <<<"$expected"
    status=0
    chosen=(QT_QPA_PLATFORM="$platform")
    [[ $platform != none ]] || chosen=(-u QT_QPA_PLATFORM)
    env -u DISPLAY "${chosen[@]}" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-runend \
        timeout 60 "$shortrun" >"$work/out" 2>"$work/err" </dev/null || status=$?
    written=$(paste -s -d+ "$work/out")
    if ((status == 3)) && [[ $written == "$expected" ]]; then
        echo "ok: $platform: status 3, wrote $written"
    else
        failures=$((failures + 1))
        echo "FAIL: $platform: status $status, wrote '$written', where status 3 and '$expected' were due: $(cat "$work/err")" >&2
    fi
done
((failures == 0)) || fail "$failures of ${#cases[@]} cases wrong"
