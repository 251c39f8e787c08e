#!/usr/bin/env bash
# The real program under an X server and a window manager (xfwm4, which honours the Motif
# hints that say which buttons a frame has), for what the offscreen
# platform cannot show: the frame the window manager gives the window, its fixed size, its
# place on the screen, its tool-tips, and that closing it ends the program.
# Starts its own Xvfb on a free display and cleans up after itself.
# Usage: smoke_test.sh path/to/oblasti
set -euo pipefail

program=$1
work=$(mktemp -d)
pids=()

cleanup() {
    local pid try
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # The window manager's session: the bus and the services it started (xfconfd writes
    # its settings into the home as it goes), all gone before the home is removed.
    if [[ -n ${wm_session:-} ]]; then
        pkill -s "$wm_session" 2>/dev/null || true
        for try in $(seq 50); do
            pgrep -s "$wm_session" >/dev/null || break
            sleep 0.1
        done
    fi
    rm -rf "$work" || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Tries a condition every tenth of a second for up to ten seconds.
eventually() {
    local try
    for try in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# --- X server and window manager ---------------------------------------------------------

screen_width=1280
screen_height=1024
# Xvfb picks a free display number itself and writes it once it takes connections.
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
eventually test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -m 700 "$work/home" "$work/runtime"
# xfwm4 reads its settings over a session bus of its own, in a session of its own that
# cleanup ends whole.
HOME="$work/home" setsid dbus-run-session -- xfwm4 --compositor=off --sm-client-disable \
    >"$work/wm.log" 2>&1 &
wm_session=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
eventually wm_ready || fail "the window manager did not start: $(cat "$work/wm.log")"
# The window manager may leave files in its own home; the program gets a home of its own.
mkdir -m 700 "$work/program-home"

# --- The program -------------------------------------------------------------------------

env -u QT_QPA_PLATFORM HOME="$work/program-home" XDG_RUNTIME_DIR="$work/runtime" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

window=
find_window() { window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n1); [[ -n $window ]]; }
eventually find_window || fail "no window appeared: $(cat "$work/program.log")"

prop() { xprop -id "$window" "$@"; }

# Client position and size, frame extents, and the frame rectangle they give.
read_geometry() {
    local info extents
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    height=$(awk '/Height:/ {print $2}' <<<"$info")
    extents=$(prop _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n $extents ]] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    frame_x=$((x - left)) frame_y=$((y - top))
    frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
}

# The frame's centre lies within half a pixel of the screen's.
centred() {
    read_geometry || return 1
    local dx=$((2 * frame_x + frame_width - screen_width))
    local dy=$((2 * frame_y + frame_height - screen_height))
    ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1))
}

eventually centred || fail "frame ${frame_width}x${frame_height} at ($frame_x, $frame_y) is not centred on ${screen_width}x${screen_height}"
[[ "${width}x${height}" == 519x464 ]] || fail "client area is ${width}x${height}, not 519x464"
echo "ok: client area 519x464, frame ${frame_width}x${frame_height} centred at ($frame_x, $frame_y)"

title=$(prop _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[[ $title == "www.nsi.bg География - области в България" ]] || fail "title is '$title'"
echo "ok: title"

prop _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32x32 window icon"
echo "ok: 32x32 icon"

# --- The frame: close and move only ------------------------------------------------------

hints=$(prop WM_NORMAL_HINTS)
grep -q 'minimum size: 519 by 464' <<<"$hints" && grep -q 'maximum size: 519 by 464' <<<"$hints" \
    || fail "size hints do not fix the size: $hints"

# What the program asks of any window manager that reads Motif hints.
read -r _ functions decorations _ <<<"$(prop _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ',')"
mwm_func_minimize=0x8 mwm_func_maximize=0x10 mwm_func_close=0x20
mwm_decor_menu=0x10 mwm_decor_minimize=0x20 mwm_decor_maximize=0x40
((functions & mwm_func_close)) || fail "Motif functions $functions lack close"
((!(functions & (mwm_func_minimize | mwm_func_maximize)))) || fail "Motif functions $functions allow minimise or maximise"
((decorations & mwm_decor_menu)) || fail "Motif decorations $decorations lack the system menu"
((!(decorations & (mwm_decor_minimize | mwm_decor_maximize)))) || fail "Motif decorations $decorations have minimise or maximise boxes"

# What the window manager makes of them.
actions=$(prop _NET_WM_ALLOWED_ACTIONS)
for action in CLOSE MOVE; do
    grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" || fail "window manager does not allow $action: $actions"
done
for action in RESIZE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    ! grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" || fail "window manager allows $action: $actions"
done
echo "ok: frame allows close and move, not resize, minimise or maximise"

xdotool windowsize "$window" 800 600
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 0.5
read_geometry
[[ "${width}x${height}" == 519x464 ]] || fail "resizing or maximising made it ${width}x${height}"
! prop _NET_WM_STATE | grep -q MAXIMIZED || fail "window got maximised: $(prop _NET_WM_STATE)"
echo "ok: resizing and maximising leave it 519x464"

# --- Tool-tips -----------------------------------------------------------------------------

# A tool-tip is a window of the program's own with the tool-tip window type.
tooltip_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
    done
    return 1
}
# The map's origin is at (10, 26) in the window; (64, 30) of the map is hotspot 0.
timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 74 56
eventually tooltip_shown || fail "no tool-tip over hotspot 0"
# (2, 2) of the map, its green margin, belongs to no hotspot.
xdotool mousemove --window "$window" 12 28
tooltip_gone() { ! tooltip_shown; }
eventually tooltip_gone || fail "the tool-tip stays over the margin"
sleep 1.5
! tooltip_shown || fail "a tool-tip shows over the margin"
echo "ok: tool-tip over a hotspot, none over the margin"

# --- Closing --------------------------------------------------------------------------------

wmctrl -i -c "$window"
# Ended, even if not yet waited for.
gone() {
    local state=
    [[ -e /proc/$program_pid/stat ]] && read -r _ _ state _ <"/proc/$program_pid/stat"
    [[ -z $state || $state == Z ]]
}
eventually gone || fail "closing the window did not end the program"
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail "the program ended with status $status"
[[ -z $(ls -A "$work/program-home") ]] || fail "the program wrote into its home: $(ls -A "$work/program-home")"
echo "ok: closing the window ends the program with status 0, and it wrote nothing"
