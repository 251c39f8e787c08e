#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on two screens of different densities, as a laptop beside a projector:
# one X server (Xvfb) shown as two RandR monitors side by side, which the toolkit takes as
# two screens, one scaled to 100 % and the other to 200 % by QT_SCREEN_SCALE_FACTORS, under
# openbox. Opened on one and moved by the window manager to the other and back, the window
# keeps its size in logical pixels, and the device pixels of its map are those of the
# picture drawn for the screen it is on: assets/map.jpg at 100 %, assets/map@2x.jpg at 200 %.
# It runs once opened at 100 % and once opened at 200 %.
# Usage: screenchange_test.sh path/to/oblasti path/to/mappixels path/to/assets
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "${USERVIEW:?names the file of what a user sees, tests/userview.sh in the build folder}"
test_context="screen change"
program=$1 mappixels=$2 assets=$3

work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
xvfb_screen=2560x1024x24
start_xvfb
xrandr --setmonitor left 1280/339x1024/271+0+0 screen >/dev/null
xrandr --setmonitor right 1280/339x1024/271+1280+0 none >/dev/null
xrandr --listmonitors | grep ' right ' >/dev/null || fail "no second monitor: $(xrandr --listmonitors)"

mkdir -m 700 "$work/wm-home" "$work/runtime"
HOME=$work/wm-home openbox >"$work/openbox.log" 2>&1 &
started_pids+=($!)
window_manager_ready || fail "openbox did not start: $(cat "$work/openbox.log")"
unset WAYLAND_DISPLAY

# The window's size in device pixels, and how many of its map's device pixels differ from
# the picture for a density.
size_is() { [[ $(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {print w "x" $2}') == "$1" ]]; }
amiss=
map_shown_from() {
    amiss=$("$mappixels" "$window" "$1" "$assets/$2" "$map_left" "$map_top")
    [[ $amiss == "0 of "* ]]
}
# On the monitor at x, the window keeps its logical size and shows the map drawn for the
# monitor's density.
on_monitor() {
    local x=$1 density=$2 picture=$3
    wmctrl -i -r "$window" -e "0,$((x + 100)),100,-1,-1"
    local size=$((client_width * density))x$((client_height * density))
    eventually 20 size_is "$size" || fail "at ${density}00 % the window is not $size: $(xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' \n' ' ')"
    eventually 20 map_shown_from "$density" "$picture" ||
        fail "at ${density}00 % the map differs from $picture in $amiss device pixels"
    echo "ok: at ${density}00 % the window is $size and its map is $picture, pixel for pixel"
}

for opened_at in 1 2; do
    other=$((3 - opened_at))
    start_program "$work/program-$opened_at.log" XDG_RUNTIME_DIR="$work/runtime" \
        QT_SCREEN_SCALE_FACTORS="left=$opened_at;right=$other" "$program"
    eventually 20 program_window || fail "no window appeared: $(cat "$work/program-$opened_at.log")"
    pictures=([1]=map.jpg [2]=map@2x.jpg)
    echo "opened at ${opened_at}00 %:"
    on_monitor 0 "$opened_at" "${pictures[$opened_at]}"
    on_monitor 1280 "$other" "${pictures[$other]}"
    on_monitor 0 "$opened_at" "${pictures[$opened_at]}"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
done
