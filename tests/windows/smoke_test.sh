#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program from its zip, as a pupil starts it on Windows, unpacked into a folder of any
# name: under Wine on an X server with a window manager (openbox), at the DPI given. Its
# window, title and size (the client area grows with the DPI), a tool-tip over a hotspot
# and none over the margin, a click that writes the region's sentence, closing through the
# window manager, and nothing written by the program. What the files say of themselves
# needs no Wine: files_test.sh reads it.
# Usage: smoke_test.sh oblasti-VERSION-windows.zip LOGPIXELS
set -euo pipefail

zip=$1
logpixels=$2
here=$(dirname "$0")
source "$here/../desktop/lib.sh"
source "$here/wine.sh"
source "${USERVIEW:?names the file of what a user sees, tests/userview.sh in the build folder}"
test_context="windows at $logpixels dpi"
start_wine_desktop "$logpixels"

scale=$((logpixels / 96))
# A point of the window in logical pixels, as the screen has it.
at() { echo $(($1 * scale)) $(($2 * scale)); }

# Unpacked as from a USB stick, into a folder whose name has a blank and Cyrillic letters,
# and started from elsewhere, with nothing to tell it where its DLLs are.
stick="$work/USB стик"
mkdir "$stick" "$work/elsewhere"
unzip -q "$zip" -d "$stick"
program=$(find "$stick" -name oblasti.exe)
[[ $(dirname "$(dirname "$program")") == "$stick" ]] || fail "the zip does not hold one folder with oblasti.exe"

unset WINEPATH
touch "$work/before"
(cd "$work/elsewhere" && exec wine "$program") >"$work/program.log" 2>&1 &
program_pid=$!
started_pids+=("$program_pid")

window=
find_window() {
    window=$(xdotool search --onlyvisible --pid "$program_pid" --name . 2>/dev/null | head -n1)
    [[ -n $window ]]
}
eventually 60 find_window || fail "no window appeared: $(cat "$work/program.log")"
shown_title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[[ $shown_title == "$window_title" ]] || fail "title is '$shown_title'"
echo "ok: title"

size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {print w "x" $2}')
expected_size="$(( client_width * scale ))x$(( client_height * scale ))"
[[ $size == "$expected_size" ]] || fail "client area is $size, not $expected_size"
echo "ok: client area $size"

# A tool-tip is a window of its own that the program shows over the map.
other_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -v -x "$window"; }
tooltip_shown() { [[ -n $(other_windows) ]]; }
tooltip_gone() { ! tooltip_shown; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
# Two points of the map, by their names in map_points, where they lie in the window: one
# that hotspot 0 alone owns, and one of the green margin, which belongs to no hotspot.
read -r hotspot_x hotspot_y hotspot <<<"${map_points['hotspot 0 alone']}"
hotspot_x=$((map_left + hotspot_x)) hotspot_y=$((map_top + hotspot_y))
read -r margin_x margin_y _ <<<"${map_points['green margin']}"
margin_x=$((map_left + margin_x)) margin_y=$((map_top + margin_y))
# On a busy machine Wine can make the window active after the pointer has come to rest,
# and the toolkit shows no tool-tip on an inactive window: every 3 s until one shows, the
# window is activated again and the pointer comes to rest anew, a pixel aside within hotspot 0.
polls=0
tooltip_after_rest() {
    tooltip_shown && return 0
    if ((polls++ % 30 == 0)); then
        xdotool windowactivate "$window" 2>/dev/null || true
        xdotool mousemove --window "$window" $(at $((hotspot_x - polls / 30 % 2)) "$hotspot_y")
    fi
    return 1
}
eventually 60 tooltip_after_rest || fail "no tool-tip over hotspot 0"
xdotool mousemove --window "$window" $(at "$margin_x" "$margin_y")
eventually 60 tooltip_gone || fail "the tool-tip stays over the margin"
sleep 1.5
tooltip_gone || fail "a tool-tip shows over the margin"
echo "ok: tool-tip over a hotspot, none over the margin"

# The box's text, copied to the clipboard, which Wine shares with the X server.
box_text=
box_reads() { box_text=$(xclip -o -selection clipboard 2>/dev/null) && [[ $box_text == "$1" ]]; }
xdotool mousemove --window "$window" $(at "$hotspot_x" "$hotspot_y") click 1
xdotool mousemove --window "$window" $(at $((box_left + box_width / 2)) $((box_top + box_height / 2))) \
    click 1 key ctrl+a key ctrl+c
eventually 60 box_reads "${region_sentences[hotspot_regions[hotspot]]}" \
    || fail "after a click on hotspot 0 the box holds '$box_text'"
echo "ok: a click on hotspot 0 writes Vidin's sentence into the box"

wmctrl -i -c "$window"
program_gone() { ! kill -0 "$program_pid" 2>/dev/null; }
eventually 60 program_gone || fail "closing the window did not end the program"
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "ok: closing the window through the window manager ends the program with status 0"

# Nothing in the user's profile, the program's folder or the registry is new: Wine itself
# keeps its registry files up to date, so the registry is read through its own reg tool.
written=$(find "$WINEPREFIX/drive_c" "$stick" -newer "$work/before" -type f)
[[ -z $written ]] || fail "the program wrote $written"
for key in 'HKCU\Software' 'HKLM\Software'; do
    ! wine reg query "$key" /s 2>/dev/null | grep -i -q oblasti || fail "the program wrote into $key"
done
echo "ok: it wrote nothing"
