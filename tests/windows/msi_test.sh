#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a school's administrator deploys it, silently, in a fresh Wine prefix:
# installed for every user under Program Files, with the Start-menu shortcut and the entry
# in the installed programs, which names the folder and the licences' README; the program
# started through the shortcut; installed again, and replaced by a rebuild of the same
# version with other files, with one entry all along; replaced by a newer version (both made
# from the same installer source); removed, leaving nothing behind.
# Usage: msi_test.sh oblasti-VERSION.msi path/to/cmake path/to/makemsi.cmake
set -euo pipefail

msi=$1
cmake=$2
makemsi=$3
here=$(dirname "$0")
source "$here/../desktop/lib.sh"
source "$here/wine.sh"
source "${USERVIEW:?names the file of what a user sees, tests/userview.sh in the build folder}"
test_context=msi
start_wine_desktop 96

folder="$WINEPREFIX/drive_c/Program Files/Oblasti"
# Windows puts the shortcut of a per-machine install into the Start menu of all users; Wine's
# installer puts it into the installing user's.
shortcut_name="Start Menu/Programs/Области на България.lnk"
shortcut="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/$shortcut_name"

msiexec() {
    local status=0
    wine msiexec "$@" /qn >>"$work/msiexec.log" 2>&1 || status=$?
    ((status == 0)) || fail "msiexec $* ended with status $status: $(cat "$work/msiexec.log")"
}

# The value NAME (DisplayVersion, say; of any case, as in the registry) of each of the
# program's entries in the installed programs, one a line.
installed() {
    local key
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' |
        grep -i 'Uninstall\\' | while read -r key; do
        wine reg query "$key" 2>/dev/null | tr -d '\r' >"$work/entry"
        grep -q 'Publisher *REG_SZ *Oblasti developers$' "$work/entry" || continue
        sed -n "s/^ *$1 *REG_SZ *//Ip" "$work/entry"
    done
}
installed_versions() { installed DisplayVersion; }

msiexec /i "$(windows_path "$msi")"
[[ -f $folder/oblasti.exe && -f $folder/Qt6Widgets.dll && -f $folder/platforms/qwindows.dll ]] \
    || fail "installed under Program Files: $(ls -R "$folder" 2>&1)"
[[ -f $shortcut ]] || fail "no shortcut in the Start menu: $(ls "$(dirname "$shortcut")" 2>&1)"
version=$(basename "$msi" .msi)
version=${version#oblasti-}
[[ $(installed_versions) == "$version" ]] || fail "installed programs list '$(installed_versions)', not $version"
echo "ok: installed silently under Program Files with its shortcut, listed as $version by Oblasti developers"
[[ $(installed InstallLocation) == 'C:\Program Files\Oblasti\' &&
    $(installed Readme) == 'C:\Program Files\Oblasti\licences\README.txt' && -f $folder/licences/README.txt ]] ||
    fail "the entry names the folder '$(installed InstallLocation)' and the README '$(installed Readme)'"
echo "ok: the entry names the folder and the licences' README"

# Started as the Start menu starts it: Wine's shell opens the shortcut.
wine start /unix "$shortcut" >"$work/program.log" 2>&1
window=
find_window() { window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n1); [[ -n $window ]]; }
eventually 60 find_window || fail "the shortcut opened no window: $(cat "$work/program.log")"
pid=$(xprop -id "$window" _NET_WM_PID | sed -n 's/.*= //p')
tr '\0' ' ' <"/proc/$pid/cmdline" | grep -F 'C:\Program Files\Oblasti\oblasti.exe' >/dev/null \
    || fail "the window is not the installed program's: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
wmctrl -i -c "$window"
gone() { ! kill -0 "$pid" 2>/dev/null; }
eventually 60 gone || fail "closing the window did not end the program"
echo "ok: the shortcut starts the installed program"

msiexec /i "$(windows_path "$msi")"
[[ $(installed_versions) == "$version" ]] || fail "installed again, the installed programs list '$(installed_versions)'"
# A rebuild of the same version with another file, from a copy of the installer's files.
msiextract -C "$work/rebuilt" "$msi" >/dev/null
echo "rebuilt" >>"$work/rebuilt/Oblasti/licences/README.txt"
rebuilt=$work/oblasti-$version-rebuilt.msi
"$cmake" -DVERSION="$version" -DMSI="$rebuilt" -DFOLDER="$work/rebuilt/Oblasti" -P "$makemsi" \
    >"$work/makemsi.log" 2>&1 || fail "the rebuilt installer: $(cat "$work/makemsi.log")"
msiexec /i "$(windows_path "$rebuilt")"
[[ $(installed_versions) == "$version" ]] && cmp -s "$folder/licences/README.txt" "$work/rebuilt/Oblasti/licences/README.txt" ||
    fail "after a rebuild of $version the installed programs list '$(installed_versions)'"
echo "ok: installed again, and replaced by a rebuild of the same version, with one entry"

newer=$work/oblasti-99.0.0.msi
"$cmake" -DVERSION=99.0.0 -DMSI="$newer" -P "$makemsi" >"$work/makemsi.log" 2>&1 \
    || fail "the newer installer: $(cat "$work/makemsi.log")"
msiexec /i "$(windows_path "$newer")"
[[ $(installed_versions) == 99.0.0 && -f $folder/oblasti.exe ]] \
    || fail "after the newer version the installed programs list '$(installed_versions)'"
echo "ok: a newer version replaces the older one"

msiexec /x "$(windows_path "$newer")"
[[ ! -e $folder && ! -e $shortcut && -z $(installed_versions) ]] \
    || fail "removing left $(ls -R "$folder" 2>&1) $(ls "$shortcut" 2>&1) '$(installed_versions)'"
echo "ok: removed silently, leaving nothing"
