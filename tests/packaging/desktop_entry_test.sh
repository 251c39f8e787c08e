#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed menu entry against the installed program: a desktop files the entry under
# its main category, and ties the window that opens to the entry by StartupWMClass, which
# must name the window's real class (WM_CLASS, read from the running program).
# Usage: on_xvfb.sh desktop_entry_test.sh BUILD_DIR SCRATCH_DIR   (needs an X display, no
# window manager: the window class is the program's own property of its window)
set -euo pipefail
build=$1
scratch=$2
id=bg.oblasti.karta

source "$(dirname "$0")/../desktop/lib.sh"
test_context=desktop_entry

rm -rf "$scratch"
mkdir -p "$scratch"
stage=$scratch/prefix
cmake --install "$build" --prefix "$stage" >/dev/null
desktop=$stage/share/applications/$id.desktop

# One value of the [Desktop Entry] group; other groups (actions) are not looked at.
entry() {
    awk -v key="$1" -F= '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$desktop"
}

# --- Categories ------------------------------------------------------------------------

# The menus' main categories; every entry needs one of them to show in a menu, and a
# teaching program belongs under Education.
main_categories=(AudioVideo Audio Video Development Education Game Graphics Network Office
    Science Settings System Utility)
categories=$(entry Categories)
IFS=';' read -r -a listed <<<"$categories"
main=()
for category in "${listed[@]}"; do
    for known in "${main_categories[@]}"; do
        [[ $category == "$known" ]] && main+=("$category")
    done
done
((${#main[@]} > 0)) || fail "Categories=$categories names no main category"
[[ " ${main[*]} " == *" Education "* ]] || fail "Categories=$categories does not file it under Education"
echo "ok: Categories=$categories, main category Education"

# --- StartupWMClass against the running program ------------------------------------------

wm_class=$(entry StartupWMClass)
[[ -n $wm_class ]] || fail "the entry has no StartupWMClass"

# The entry's Exec names the program as installed under bin/.
exec_line=$(entry Exec)
program=$stage/bin/${exec_line%% *}
[[ -x $program ]] || fail "Exec=$exec_line is not an installed program"

mkdir -m 700 "$scratch/home" "$scratch/runtime"
env -u QT_QPA_PLATFORM HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
started_pids+=("$program_pid")

window=
find_window() { window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n1); [[ -n $window ]]; }
eventually 60 find_window || fail "the installed program showed no window: $(cat "$scratch/program.log")"

# WM_CLASS(STRING) = "instance", "class"
real=$(xprop -id "$window" WM_CLASS)
[[ $real =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]] || fail "no WM_CLASS: $real"
instance=${BASH_REMATCH[1]}
class=${BASH_REMATCH[2]}
[[ $wm_class == "$class" ]] ||
    fail "StartupWMClass=$wm_class, but the window's class is \"$class\" (instance \"$instance\")"
echo "ok: StartupWMClass=$wm_class is the class of the installed program's window"
