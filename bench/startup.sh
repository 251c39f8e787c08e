#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the whole program against an empty Qt window of the same size and title, each
# as a fresh process on a private Xvfb display: the time until the program's own window is
# mapped and until its first frame shows inside it, and its resident memory once it sits
# idle. The same empty window with one word on it shows what any text at all adds; it is the
# toolkit's floor for a window that shows text. Each round starts the three in a new random
# order, so that neither a drift in the machine's load nor one window warming the caches for
# the next favours any of them. Prints, for each, the median and the interquartile range
# over the rounds; then the ratios of the medians, and the median and interquartile range
# of the ratios within each round, of the program to each empty window and of the one-word
# window to the empty one. Last, once the program has sat idle, the timer presses Tab and then
# keys on its map: it prints how long, start by start, the first key on the map took to
# show and the slowest of four later ones, against a frame of 16.7 ms (60 Hz).
#
# Usage: bench/startup.sh [--wm xfwm4|openbox] [--wine WINDOWS_BUILD] [BUILD_DIR] [ROUNDS]
#   BUILD_DIR   a build configured with -DOBLASTI_BENCH=ON (default build)
#   ROUNDS      how many times each window is started and timed (default 15)
#   --wm NAME   under that window manager, as on a desktop, instead of none
#   --wine WINDOWS_BUILD
#               the Windows build's program (from its zip's folder) and yardstick window
#               instead, under Wine with a running wineserver (a build of scripts/build.sh
#               windows -DOBLASTI_BENCH=ON); BUILD_DIR still gives the timer
set -euo pipefail

usage() { sed -n '/^# Usage:/,/^[^#]/s/^# \{0,1\}//p' "$0"; }

wm=
wine_build=
arguments=()
while (($#)); do
    case $1 in
    --wm) wm=${2:-}; shift $(($# > 1 ? 2 : 1)) ;;
    --wm=*) wm=${1#--wm=}; shift ;;
    --wine) wine_build=${2:-}; shift $(($# > 1 ? 2 : 1)) ;;
    -h | --help) usage; exit 0 ;;
    -*) usage >&2; exit 2 ;;
    *) arguments+=("$1"); shift ;;
    esac
done
case $wm in
'' | xfwm4 | openbox) ;;
*) echo "--wm takes xfwm4 or openbox" >&2; exit 2 ;;
esac
((${#arguments[@]} <= 2)) || { usage >&2; exit 2; }
build=${arguments[0]:-build}
rounds=${arguments[1]:-15}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "ROUNDS is a whole number above 0" >&2; exit 2; }

program=$build/app/oblasti
# The yardstick, an empty window of the program's size and title (--one-word adds a label).
empty_window=$build/bench/emptywindow
timer=$build/bench/firstframe
if [[ -n $wine_build ]]; then
    program=$(find "$wine_build" -maxdepth 2 -path '*-windows/oblasti.exe' | head -n1)
    empty_window=$wine_build/emptywindow.exe
fi
for f in "$program" "$empty_window" "$timer"; do
    [[ -x $f ]] || { echo "missing $f: build with -DOBLASTI_BENCH=ON" >&2; exit 1; }
done
needs() { command -v "$1" >/dev/null || { echo "needs $1 (Debian package $2)" >&2; exit 1; }; }
needs Xvfb xvfb
needs dbus-daemon dbus-daemon
[[ -z $wm ]] || { needs "$wm" "$wm"; needs xprop x11-utils; }

# Everything started here is ended here, however the script ends: the timer that is running
# (which ends the window it started), the window manager, whatever the session bus started
# for it, the bus and the X server.
scratch=$(mktemp -d)
timer_pid= wm_pid= bus_pid= xvfb_pid=
cleanup() {
    # Each of them is ended even where another one has gone already.
    set +e
    local pid
    [[ -n $timer_pid ]] && kill "$timer_pid" 2>/dev/null
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    # The bus leads a session of its own, which the services it starts for the window
    # manager (xfwm4's settings daemon) are in.
    if [[ -n $bus_pid ]]; then
        for pid in $(ps -o pid= -s "$bus_pid"); do kill "$pid" 2>/dev/null; done
    fi
    [[ -n $wine_build ]] && wineserver --kill 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

give_up() { echo "startup.sh: $*" >&2; exit 1; }
# eventually SECONDS COMMAND...: runs COMMAND until it succeeds, for SECONDS at most.
eventually() {
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}

# A black root, so that the timer sees the first frame.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
eventually 10 test -s "$scratch/display" || give_up "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(head -n1 "$scratch/display")
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# A session bus of its own, as a desktop has, so that all three find one: without a bus, a
# window that asks for one would autolaunch it (where dbus-x11 is installed) and be timed
# for that.
read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
export DBUS_SESSION_BUS_ADDRESS

# With no window manager only the programs themselves are timed; with one, also the frame
# and placing that a desktop adds, as a pupil sees it. The compositor stays off, so that
# the timer reads the window's pixels from the screen. It keeps its settings in a home of
# its own.
if [[ -n $wm ]]; then
    mkdir "$scratch/wm-home"
    case $wm in
    xfwm4) HOME=$scratch/wm-home xfwm4 --compositor=off --sm-client-disable >"$scratch/wm.log" 2>&1 & ;;
    openbox) HOME=$scratch/wm-home openbox --sm-disable >"$scratch/wm.log" 2>&1 & ;;
    esac
    wm_pid=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }
    eventually 10 wm_ready || give_up "$wm did not start: $(cat "$scratch/wm.log")"
fi

# Under Wine: a prefix of its own, whose wineserver keeps running between the starts, as
# it does on a desktop where Wine runs, and the yardstick beside the program in a copy of
# the program's folder, so that both load the same DLLs the same way. The keys are timed on
# the Linux program only.
start=()
program_keys=(--keys)
if [[ -n $wine_build ]]; then
    needs wine wine
    export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait
    wineserver --persistent
    # Windows 10, which the program is made for, in place of Wine's Windows 7.
    wine winecfg /v win10 >/dev/null 2>&1 || give_up "winecfg could not make the prefix Windows 10"
    cp -r "$(dirname "$program")" "$scratch/folder"
    cp "$empty_window" "$scratch/folder/"
    program=$scratch/folder/oblasti.exe
    empty_window=$scratch/folder/emptywindow.exe
    start=(wine)
    program_keys=()
fi

# One window by its name: starts it under the timer, which prints "mapped_ms
# first_frame_ms resident_KiB", and for the program "first_key_ms later_key_ms" after. The
# timer runs in the background so that a signal to this script is acted on at once.
time_window() {
    case $1 in
    oblasti) "$timer" "${program_keys[@]}" "${start[@]}" "$program" & ;;
    one-word) "$timer" "${start[@]}" "$empty_window" --one-word & ;;
    empty) "$timer" "${start[@]}" "$empty_window" & ;;
    esac
    timer_pid=$!
    wait "$timer_pid" || give_up "timing $1 failed"
    timer_pid=
}
windows=(oblasti one-word empty)

# One warm-up round fills the disk cache and the font cache.
for window in $(shuf -e "${windows[@]}"); do
    time_window "$window" >/dev/null
done
load_before=$(cut -d' ' -f1 /proc/loadavg)
for ((round = 0; round < rounds; round++)); do
    for window in $(shuf -e "${windows[@]}"); do
        time_window "$window" >>"$scratch/$window"
    done
done
load_after=$(cut -d' ' -f1 /proc/loadavg)

# The median and the quartiles (interpolated between the nearest values) of the numbers on
# standard input, one a line, as "MEDIAN [Q1-Q3]" in the printf FORMAT given.
quartiles() {
    sort -g | awk -v f="$1" '
        function at(p,   h, i) { h = (NR - 1) * p; i = int(h); return v[i + 1] + (h - i) * (v[i + 2] - v[i + 1]) }
        { v[NR] = $1 }
        END { v[NR + 1] = v[NR]; printf f " [" f "-" f "]\n", at(0.5), at(0.25), at(0.75) }'
}
# One measure (a column of the timer's output) of one window, round by round.
figures() { cut -d' ' -f"$2" "$scratch/$1"; }
median() { figures "$1" "$2" | quartiles '%.6g' | cut -d' ' -f1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# Window A's figure over window B's within each round, where the two started seconds apart
# under the same load.
ratios_by_round() { paste -d' ' <(figures "$1" "$3") <(figures "$2" "$3") | awk '{ print $1 / $2 }'; }

measures=("1 mapped_ms %.1f" "2 first_frame_ms %.1f" "3 resident_KiB %.0f")
# table TITLE CELL HEADING...: a line for each measure and a column for each HEADING, where
# each cell is what "CELL HEADING COLUMN NUMBER_FORMAT" prints.
table() {
    local title=$1 cell=$2 measure column name number heading cells
    shift 2
    local format="%-15s$(printf ' %%26s%.0s' "$@")\n"
    printf '\n%s\n' "$title"
    printf "$format" "" "${@/ //}"
    for measure in "${measures[@]}"; do
        read -r column name number <<<"$measure"
        cells=()
        for heading in "$@"; do
            cells+=("$("$cell" "$heading" "$column" "$number")")
        done
        printf "$format" "$name" "${cells[@]}"
    done
}
spread() { figures "$1" "$2" | quartiles "$3"; }
ratios() {
    local a b
    read -r a b <<<"$1"
    echo "$(ratio "$(median "$a" "$2")" "$(median "$b" "$2")")   $(ratios_by_round "$a" "$b" "$2" | quartiles '%.2f')"
}

printf '%s rounds under %s, the three windows in a new random order each round;\n' "$rounds" \
    "${wm:-no window manager}"
printf 'load average %s before and %s after, on %s processors.\n' "$load_before" "$load_after" "$(nproc)"
table 'Median [interquartile range]:' spread "${windows[@]}"
table 'Ratios: of the medians, and median [interquartile range] of the ratios within each round:' \
    ratios "oblasti one-word" "oblasti empty" "one-word empty"

# Column COLUMN of the program's keys: median [interquartile range], the worst start, and how
# many starts took longer than a frame.
keys() {
    printf '%-15s %26s %10s %8s of %s\n' "$1" "$(figures oblasti "$2" | quartiles '%.1f')" \
        "$(figures oblasti "$2" | sort -g | tail -n1 | xargs printf '%.1f')" \
        "$(figures oblasti "$2" | awk '$1 > 16.7 { n++ } END { print n + 0 }')" "$rounds"
}
if ((${#program_keys[@]})); then
    printf '\nThe program, from a key pressed on its map to the frame that shows it, in ms:\n'
    printf '%-15s %26s %10s %14s\n' "" "median [IQR]" "worst" "over 16.7 ms"
    keys first_key_ms 4
    keys later_key_ms 5
fi
