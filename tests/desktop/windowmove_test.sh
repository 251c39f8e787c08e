#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window opens centred, and the user can still move it: under a real window manager
# (openbox on Xvfb) the title bar is dragged with the mouse, and the window stays where it
# was put. It must not be taken back to the centre once the program has seen the move.
# Usage: windowmove_test.sh path/to/oblasti
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "${USERVIEW:?names the file of what a user sees, tests/userview.sh in the build folder}"
test_context="window move"
program=$1

work=$(mktemp -d)
start_xvfb

trap 'stop_started; rm -rf "$work"' EXIT

mkdir -m 700 "$work/wm-home" "$work/runtime"
HOME=$work/wm-home openbox >"$work/openbox.log" 2>&1 &
started_pids+=($!)
window_manager_ready || fail "openbox did not start: $(cat "$work/openbox.log")"

# An X client, whatever session the test runs in.
unset WAYLAND_DISPLAY
start_program "$work/program.log" XDG_RUNTIME_DIR="$work/runtime" "$program"
eventually 20 program_window || fail "no window appeared: $(cat "$work/program.log")"

# The frame's place: the client's, less the frame's left and top extents.
frame_at() {
    local info extents left top
    info=$(xwininfo -id "$window")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n $extents ]] || return 1
    IFS=, read -r left _ top _ <<<"$extents"
    frame_x=$(($(awk '/Absolute upper-left X/ {print $4}' <<<"$info") - left))
    frame_y=$(($(awk '/Absolute upper-left Y/ {print $4}' <<<"$info") - top))
    frame_width=$(($(awk '/Width:/ {print $2}' <<<"$info") + left + ${extents##*,}))
    title_bar_height=$top
}
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {print w, $2}')
centred() {
    frame_at || return 1
    local dx=$((2 * frame_x + frame_width - screen_width))
    ((dx >= -1 && dx <= 1 && frame_y > 0))
}
eventually 20 centred || fail "the frame at ($frame_x, $frame_y) is not centred"
echo "ok: the window opens centred, its frame at ($frame_x, $frame_y)"

# The program has dealt with every event up to a point once a tool-tip shows that the
# pointer's later move brought, over a hotspot. The toolkit shows tool-tips only in its
# active window, and after a drag on a busy machine it may not have seen its window become
# active again: every 3 s until a tool-tip shows, the window is activated, as a pupil's
# click does, and the pointer comes to rest on the hotspot anew. The window manager has
# dealt with every request sent before once it shows the state asked of it last.
read -r hotspot_x hotspot_y hotspot <<<"${map_points['hotspot 0 alone']}"
above() { xprop -id "$window" _NET_WM_STATE | grep _NET_WM_STATE_ABOVE >/dev/null; }
not_above() { ! above; }
polls=0
tooltip_after_rest() {
    tooltip_shown && return 0
    if ((polls++ % 30 == 0)); then
        timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool mousemove 0 0 mousemove --window "$window" $((map_left + hotspot_x)) $((map_top + hotspot_y))
    fi
    return 1
}
settled() {
    polls=0
    eventually 60 tooltip_after_rest || fail "no tool-tip over hotspot $hotspot: the program does not answer"
    xdotool mousemove 0 0
    if above; then
        wmctrl -i -r "$window" -b remove,above
        eventually 20 not_above
    else
        wmctrl -i -r "$window" -b add,above
        eventually 20 above
    fi || fail "openbox does not answer"
}
settled

# Drags the title bar 300 pixels to the left and 200 up, as a user does.
start_x=$frame_x start_y=$frame_y
grab_x=$((frame_x + frame_width / 2)) grab_y=$((frame_y + title_bar_height / 2))
xdotool mousemove "$grab_x" "$grab_y" mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $((grab_x - 60 * step)) $((grab_y - 40 * step))
done
xdotool mouseup 1
moved() { frame_at && ((frame_x == start_x - 300 && frame_y == start_y - 200)); }
eventually 20 moved || fail "dragging the title bar left the frame at ($frame_x, $frame_y), not ($((start_x - 300)), $((start_y - 200)))"
echo "ok: dragged to ($frame_x, $frame_y)"

settled
moved || fail "once the program saw the move, the frame went to ($frame_x, $frame_y), away from ($((start_x - 300)), $((start_y - 200)))"
echo "ok: it stays where it was put"
