#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the whole program against an empty Qt window of the same size and title,
# each as a fresh process on a private Xvfb display: the time until its window is mapped
# and until its first frame shows, and its resident memory once it sits idle. The same
# empty window with one word on it shows what any text at all adds. The three are started
# in turn, with a session bus of their own; the medians of RUNS runs of each and their ratios
# are printed.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]     (BUILD_DIR configured with -DOBLASTI_BENCH=ON)
set -euo pipefail
build=${1:-build}
runs=${2:-15}
program=$build/app/oblasti
reference=$build/bench/empty_window
timer=$build/bench/firstframe
for f in "$program" "$reference" "$timer"; do
    [[ -x $f ]] || { echo "missing $f: build with -DOBLASTI_BENCH=ON" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "needs Xvfb (Debian package xvfb)" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb_pid=
bus_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# A black root, so that the timer sees the first frame; no window manager, so that only
# the programs themselves are timed.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 2>/dev/null &
xvfb_pid=$!
exec 3>&-
until [[ -s $scratch/display ]]; do sleep 0.05; done
export DISPLAY=:$(cat "$scratch/display")
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# A session bus of its own, as a desktop has, so that all three find one: without a bus, a
# window that asks for one would autolaunch it (where dbus-x11 is installed) and be timed
# for that.
command -v dbus-daemon >/dev/null || { echo "needs dbus-daemon (Debian package dbus-daemon)" >&2; exit 1; }
read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
export DBUS_SESSION_BUS_ADDRESS

# One warm-up run each fills the disk cache and the font cache.
"$timer" "$program" >/dev/null
"$timer" "$reference" >/dev/null
"$timer" "$reference" --one-word >/dev/null
for ((i = 0; i < runs; i++)); do
    "$timer" "$program" >>"$scratch/program"
    "$timer" "$reference" >>"$scratch/reference"
    "$timer" "$reference" --one-word >>"$scratch/one-word"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
column_median() { cut -d' ' -f"$2" "$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# Ratios to the empty window; the last column is the program against the one-word window,
# the toolkit's floor for any window that shows text.
printf '%-20s %10s %8s %10s %8s %10s %10s\n' "median of $runs runs" oblasti ratio "one word" ratio "empty" "÷ one word"
for measure in "1 mapped_ms" "2 first_frame_ms" "3 resident_KiB"; do
    read -r column name <<<"$measure"
    p=$(column_median "$scratch/program" "$column")
    w=$(column_median "$scratch/one-word" "$column")
    e=$(column_median "$scratch/reference" "$column")
    printf '%-20s %10s %8s %10s %8s %10s %10s\n' "$name" "$p" "$(ratio "$p" "$e")" "$w" "$(ratio "$w" "$e")" "$e" \
        "$(ratio "$p" "$w")"
done
