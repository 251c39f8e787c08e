#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed menu entry as a desktop uses it: the name a Bulgarian desktop shows, the
# main category it is filed under and the installed icon its Icon names; then started by
# gio, the launcher of GLib's desktops: it starts the installed program itself, not in a
# terminal, and its StartupWMClass, by which a desktop ties the window that opens to the
# entry, names the window's real class (WM_CLASS, read from the running program).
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

# --- What the menu shows -----------------------------------------------------------------

# A desktop shows Name[bg_BG], else Name[bg], else Name.
shown_name=$(entry 'Name[bg_BG]')
[[ -n $shown_name ]] || shown_name=$(entry 'Name[bg]')
[[ -n $shown_name ]] || shown_name=$(entry Name)
[[ $shown_name == "Области на България" ]] || fail "a Bulgarian menu shows the entry as '$shown_name'"
echo "ok: a Bulgarian menu shows it as $shown_name"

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

# An icon name is looked up in the hicolor theme, at every size, then among the pixmaps.
icon=$(entry Icon)
icons=()
for file in "$stage"/share/icons/hicolor/*/apps/"$icon".{png,svg,xpm} "$stage/share/pixmaps/$icon".{png,svg,xpm}; do
    [[ -f $file ]] && icons+=("${file#"$stage"/share/}")
done
((${#icons[@]} > 0)) || fail "Icon=$icon names no installed icon"
echo "ok: Icon=$icon is ${icons[*]}"

# --- Started as the desktop starts it ------------------------------------------------------

wm_class=$(entry StartupWMClass)
[[ -n $wm_class ]] || fail "the entry has no StartupWMClass"

# gio finds Exec's program on the PATH, where the installed one comes first. It runs in a
# session of its own, with no controlling terminal: the program gets one only if a
# terminal is started for it. Cleanup ends the whole session, the program with it.
mkdir -m 700 "$scratch/runtime"
start_program "$scratch/launch.log" XDG_RUNTIME_DIR="$scratch/runtime" \
    PATH="$stage/bin:$PATH" XDG_DATA_DIRS="$stage/share:/usr/share" \
    setsid gio launch "$desktop"
session=$program_pid
cleanup() {
    pkill -s "$session" 2>/dev/null || true
    stop_started
}
trap cleanup EXIT
launched=0
wait "$session" || launched=$?
((launched == 0)) || fail "gio did not start the entry (status $launched): $(cat "$scratch/launch.log")"

# The program that gio started, in its session (beside the session bus that GLib may
# have started for gio).
launched_program() { program_pid=$(pgrep -s "$session" -x oblasti | head -n1) && [[ -n $program_pid ]]; }
eventually 60 launched_program || fail "the entry started no program: $(cat "$scratch/launch.log")"
eventually 60 program_window || fail "the entry opened no window: $(cat "$scratch/launch.log")"

[[ $(readlink "/proc/$program_pid/exe") == "$(realpath "$stage/bin/oblasti")" ]] ||
    fail "Exec=$(entry Exec) started $(readlink "/proc/$program_pid/exe"), not the installed program"
echo "ok: Exec=$(entry Exec) starts the installed program"
# The seventh field of stat is the controlling terminal, 0 where there is none.
read -r -a stat <"/proc/$program_pid/stat"
((stat[6] == 0)) || fail "the program was started in a terminal (Terminal=$(entry Terminal))"
echo "ok: it is started in no terminal"

# WM_CLASS(STRING) = "instance", "class"
real=$(xprop -id "$window" WM_CLASS)
[[ $real =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]] || fail "no WM_CLASS: $real"
instance=${BASH_REMATCH[1]}
class=${BASH_REMATCH[2]}
[[ $wm_class == "$class" ]] ||
    fail "StartupWMClass=$wm_class, but the window's class is \"$class\" (instance \"$instance\")"
echo "ok: StartupWMClass=$wm_class is the class of the installed program's window"
