#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that exactly the program's files land
# there, that the menu entry's executable and icon are among them, that the manual page
# calls the window by its title, and that the menu entry and the AppStream metadata pass
# their validators with nothing above a remark.
# Usage: install_test.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
stage=$2
here=$(dirname "$0")
id=bg.oblasti.karta

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

echo "installed files, against installed-files.txt:"
diff <(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort) \
     <(LC_ALL=C sort "$here/installed-files.txt")
test -x "$stage/bin/oblasti"

desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
# desktop-file-validate prints only what is wrong; appstreamcli marks each finding with
# its severity, and only I: (info) and P: (pedantic) are let pass.
findings=$(desktop-file-validate "$desktop" 2>&1) || true
[[ -z $findings ]] || { echo "desktop-file-validate: $findings"; exit 1; }
appstream() {
    local findings
    findings=$(appstreamcli "$@" 2>&1) || { echo "$findings"; return 1; }
    echo "$findings"
    ! grep -E '^[EW]: ' <<<"$findings" >/dev/null
}
appstream validate --no-net --pedantic "$metainfo" || { echo "the metadata does not pass"; exit 1; }
appstream validate-tree --no-net "$stage" || { echo "the install does not pass"; exit 1; }

# The menu entry starts the installed program and finds its icon under the same id.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Exec) == oblasti ]]
[[ $(entry Icon) == "$id" ]]

# The metadata and the menu entry name no address: the program has none.
! grep -E 'https?://' "$desktop" "$metainfo" || { echo "an address is named"; exit 1; }

# The manual page names the window by the title that the window shows.
source "${USERVIEW:?names the file of what a user sees, tests/userview.sh in the build folder}"
manual=$(LANG=C.UTF-8 MANWIDTH=1000 man -l "$stage/share/man/man1/oblasti.1.gz" 2>&1 | tr -s ' \n' '  ')
[[ $manual == *"$window_title"* ]] ||
    { echo "the manual page does not name the window '$window_title': $manual"; exit 1; }

# Each icon is drawn at the size its folder promises.
png_size() {
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}
for size in 32 64 128; do
    icon=$stage/share/icons/hicolor/${size}x$size/apps/$id.png
    actual=$(png_size "$icon")
    [[ $actual == "${size}x$size" ]] || { echo "$icon is $actual"; exit 1; }
done
echo "install is complete and valid"
