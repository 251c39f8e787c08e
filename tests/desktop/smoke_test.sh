#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on the desktops pupils have (see desktops.sh), for what the
# offscreen platform cannot show: the frame the window manager gives the window, its fixed
# size, its place on the screen, its tool-tips, a click, that closing it ends the program,
# and that it writes nothing, not even with no session bus. It is started with the
# toolkit's own command-line options, which must change nothing.
# Starts its desktop in a runtime directory of its own and ends every process it started.
# Usage: smoke_test.sh DESKTOP path/to/oblasti path/to/mutterkeys
set -euo pipefail

desktop=$1
program=$2
mutterkeys=$3
here=$(dirname "$0")
source "$here/lib.sh"
source "${USERVIEW:?names the file of what a user sees, tests/userview.sh in the build folder}"
test_context=$desktop
work=$(mktemp -d)
session=

cleanup() {
    local try
    stop_started
    # The desktop's session: its bus and every service and server it started (xfconfd
    # writes its settings into the home as it goes), all gone before the home is removed.
    if [[ -n $session ]]; then
        pkill -s "$session" 2>/dev/null || true
        for try in $(seq 50); do
            pgrep -s "$session" >/dev/null || break
            sleep 0.1
        done
        pkill -KILL -s "$session" 2>/dev/null || true
    fi
    rm -rf "$work" || true
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
source "$here/desktops.sh"
start_desktop "$desktop"

# --- The program -------------------------------------------------------------------------

# On Wayland the client library logs the protocol, which is all there is to see of the
# window there.
program_environment=()
((x_client)) || program_environment+=(WAYLAND_DEBUG=client)
# The toolkit's own options, which must change nothing: taken, -platform would leave no
# window on the desktop and -qwindowtitle would change the title checked below (the quiet
# run checks that the style sheet is not even opened).
echo 'QWidget { background: red }' >"$work/style.qss"
start_program "$work/program.log" "${program_environment[@]}" \
    "$program" -qwindowtitle Подменено -platform offscreen -reverse -style windows \
    -stylesheet "$work/style.qss"

# Ended, even if not yet waited for.
program_gone() {
    local state=
    [[ -e /proc/$program_pid/stat ]] && read -r _ _ state _ <"/proc/$program_pid/stat"
    [[ -z $state || $state == Z ]]
}

check_ends_when_closed() {
    eventually 60 program_gone || fail "closing the window did not end the program; its log ends: $(tail -n 8 "$work/program.log")"
    local status=0
    wait "$program_pid" || status=$?
    # What it said, without the protocol log.
    ((status == 0)) || fail "the program ended with status $status: $(grep -v '^\[' "$work/program.log" | tail -n 30)"
    echo "ok: closing the window ends the program with status 0"
}

# What the program leaves behind, once it has ended by itself or been ended.
check_nothing_written() {
    if ! program_gone; then
        kill "$program_pid"
        eventually 60 program_gone || fail "the program does not end"
    fi
    [[ -z $(ls -A "$program_home") ]] || fail "the program wrote into its home: $(ls -A "$program_home")"
    echo "ok: it wrote nothing"
}

# --- On an X server ----------------------------------------------------------------------

window=
prop() { xprop -id "$window" "$@"; }

# Client position and size, frame extents where the window manager gives them, and the
# frame rectangle they make.
read_geometry() {
    local info extents=0,0,0,0
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    height=$(awk '/Height:/ {print $2}' <<<"$info")
    if ((places_windows)); then
        extents=$(prop _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
        [[ -n $extents ]] || return 1
    fi
    IFS=, read -r left right top bottom <<<"$extents"
    frame_x=$((x - left)) frame_y=$((y - top))
    frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
}

size=${client_width}x$client_height
fixed_size() { [[ "${width}x${height}" == "$size" ]]; }

# The frame's centre lies within half a pixel of the screen's.
centred() {
    read_geometry || return 1
    local dx=$((2 * frame_x + frame_width - screen_width))
    local dy=$((2 * frame_y + frame_height - screen_height))
    ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1))
}

in_normal_state() {
    read_geometry && fixed_size && ! prop _NET_WM_STATE | grep -E 'FULLSCREEN|MAXIMIZED' >/dev/null
}

check_x_window() {
    eventually 60 program_window || fail "no X window appeared (on Wayland itself, or on another platform?): $(cat "$work/program.log")"
    read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {print w, $2}')

    if ((places_windows)); then
        eventually 60 centred || fail "frame ${frame_width}x${frame_height} at ($frame_x, $frame_y) is not centred on ${screen_width}x${screen_height}"
        echo "ok: frame ${frame_width}x${frame_height} centred at ($frame_x, $frame_y)"
    fi
    read_geometry
    fixed_size || fail "client area is ${width}x${height}, not $size"
    echo "ok: client area $size"

    local shown_title
    shown_title=$(prop _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    [[ $shown_title == "$window_title" ]] || fail "title is '$shown_title'"
    echo "ok: title"

    prop _NET_WM_ICON | grep 'Icon (32 x 32)' >/dev/null || fail "no 32x32 window icon"
    echo "ok: 32x32 icon"

    # The frame: the size hints fix the size, and what the program asks of any window
    # manager that reads Motif hints is close and move.
    local hints functions decorations
    hints=$(prop WM_NORMAL_HINTS)
    grep -q "minimum size: $client_width by $client_height" <<<"$hints" &&
        grep -q "maximum size: $client_width by $client_height" <<<"$hints" \
        || fail "size hints do not fix the size: $hints"
    read -r _ functions decorations _ <<<"$(prop _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ',')"
    local mwm_func_minimize=0x8 mwm_func_maximize=0x10 mwm_func_close=0x20
    local mwm_decor_menu=0x10 mwm_decor_minimize=0x20 mwm_decor_maximize=0x40
    ((functions & mwm_func_close)) || fail "Motif functions $functions lack close"
    ((!(functions & (mwm_func_minimize | mwm_func_maximize)))) || fail "Motif functions $functions allow minimise or maximise"
    ((decorations & mwm_decor_menu)) || fail "Motif decorations $decorations lack the system menu"
    ((!(decorations & (mwm_decor_minimize | mwm_decor_maximize)))) || fail "Motif decorations $decorations have minimise or maximise boxes"
    echo "ok: size hints and Motif hints ask for close and move only"

    if ((lists_actions)); then
        local actions refused=(RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT)
        ((offers_minimise)) || refused+=(MINIMIZE)
        actions=$(prop _NET_WM_ALLOWED_ACTIONS)
        for action in CLOSE MOVE; do
            grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" || fail "window manager does not allow $action: $actions"
        done
        for action in "${refused[@]}"; do
            ! grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" || fail "window manager allows $action: $actions"
        done
        echo "ok: window manager allows close and move, not ${refused[*]}"

        # Requests from another program, as a window manager's menu or keys make them
        # too. The window manager deals with them in turn, so once the window is "above"
        # it has dealt with the others; the window is then to be back, or still, in its
        # normal state and size. (A window left in full screen may never become "above".)
        xdotool windowsize "$window" 800 600
        wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
        wmctrl -i -r "$window" -b add,fullscreen
        wmctrl -i -r "$window" -b add,above
        above() { prop _NET_WM_STATE | grep _NET_WM_STATE_ABOVE >/dev/null; }
        eventually 60 above || true
        eventually 60 in_normal_state || fail "resizing, maximising or full screen made it ${width}x${height}: $(prop _NET_WM_STATE)"
        wmctrl -i -r "$window" -b remove,above
        if ((places_windows)); then
            eventually 60 centred || fail "full screen and back left the frame at ($frame_x, $frame_y)"
        fi
        echo "ok: resizing, maximising and full screen leave it $size in its place"
    fi

    if ((takes_input)); then
        check_tool_tips
        check_click
    fi

    if ((takes_close)); then
        wmctrl -i -c "$window"
        check_ends_when_closed
    fi
}

tooltip_gone() { ! tooltip_shown; }

# Two points of the map, by their names in map_points, where they lie in the window: one
# over a hotspot that no other covers, and one in the margin, which no hotspot covers.
read -r hotspot_x hotspot_y hotspot <<<"${map_points['hotspot 0 alone']}"
hotspot_x=$((map_left + hotspot_x)) hotspot_y=$((map_top + hotspot_y))
read -r margin_x margin_y _ <<<"${map_points['green margin']}"
margin_x=$((map_left + margin_x)) margin_y=$((map_top + margin_y))

check_tool_tips() {
    timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" "$hotspot_x" "$hotspot_y"
    eventually 60 tooltip_shown || fail "no tool-tip over hotspot $hotspot"
    # The green margin belongs to no hotspot. That no tool-tip comes up can only be seen by
    # waiting longer than the tool-tip delay.
    xdotool mousemove --window "$window" "$margin_x" "$margin_y"
    eventually 60 tooltip_gone || fail "the tool-tip stays over the margin"
    sleep 1.5
    tooltip_gone || fail "a tool-tip shows over the margin"
    echo "ok: tool-tip over a hotspot, none over the margin"
}

# What the information box holds, read back through the X selection that selecting all of
# its text makes.
box_text=
box_reads() {
    box_text=$(xclip -o -selection primary 2>/dev/null) && [[ $box_text == "$1" ]]
}

check_click() {
    local region=${hotspot_regions[hotspot]}
    xdotool mousemove --window "$window" "$hotspot_x" "$hotspot_y" click 1
    # Into the middle of the box, and all of its text selected.
    xdotool mousemove --window "$window" $((box_left + box_width / 2)) $((box_top + box_height / 2)) \
        click 1 key ctrl+a
    eventually 60 box_reads "${region_sentences[region]}" \
        || fail "after a click on hotspot $hotspot the box holds '$box_text'"
    echo "ok: a click on hotspot $hotspot writes the sentence of ${region_names[region]} into the box"
}

# --- On Wayland --------------------------------------------------------------------------

# The last request of a kind that the program made, as the client library logs it.
last_request() { grep -o -E -- "-> xdg_toplevel@[0-9]+\.$1\(.*\)" "$work/program.log" | tail -n1 | sed 's/^[^(]*//'; }

check_wayland_window() {
    # Shown: configured by the compositor, and a picture attached to its surface after.
    shown() { grep -A1000000 'ack_configure' "$work/program.log" | grep -- '-> wl_surface@[0-9]*\.attach(wl_buffer' >/dev/null; }
    eventually 60 shown || fail "no Wayland window appeared: $(tail -n 20 "$work/program.log")"

    [[ $(last_request set_title) == "(\"$window_title\")" ]] || fail "title is $(last_request set_title)"
    echo "ok: title"
    # The compositor finds the icon through the menu entry that the app id names.
    [[ $(last_request set_app_id) == '("bg.oblasti.karta")' ]] || fail "app id is $(last_request set_app_id)"
    echo "ok: app id"
    local limits="($client_width, $client_height)"
    [[ $(last_request set_min_size) == "$limits" && $(last_request set_max_size) == "$limits" ]] \
        || fail "size limits are $(last_request set_min_size) to $(last_request set_max_size)"
    echo "ok: minimum and maximum size $size"
    ! grep -q -E -- '-> xdg_toplevel@[0-9]+\.set_(maximized|fullscreen|minimized)' "$work/program.log" \
        || fail "the program asked for another state: $(grep -E 'set_(maximized|fullscreen|minimized)' "$work/program.log")"
    echo "ok: it stays in its normal state"

    if ((takes_close)); then
        # Alt+F4, GNOME's close keystroke, closes the active window: once the compositor
        # has activated the program's (a configure that carries a state, the only one the
        # program can be in).
        activated() { grep -q -E '^\[[0-9. ]+\] xdg_toplevel@[0-9]+\.configure\([0-9]+, [0-9]+, array\[[1-9]' "$work/program.log"; }
        eventually 60 activated || fail "the compositor did not activate the window: $(tail -n 20 "$work/program.log")"
        DBUS_SESSION_BUS_ADDRESS=$(cat "$work/desktop-bus") "$mutterkeys" 0xffe9 0xffc1 \
            || fail "mutter took no keys"
        check_ends_when_closed
    fi
}

if ((x_client)); then
    check_x_window
else
    check_wayland_window
fi
check_nothing_written
