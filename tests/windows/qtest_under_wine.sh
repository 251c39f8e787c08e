#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program of the Windows build under Wine, on an X server and in a Wine
# prefix of its own; CTest runs every such program through it (the build's emulator). The
# test's QT_* variables reach it through the registry, which Wine hands on, and what Qt
# Test prints comes back through a file, as Wine shows no Windows program's debug output.
# Usage: qtest_under_wine.sh DLL-FOLDER[:DLL-FOLDER...] PROGRAM.exe [ARGUMENT...]
# WINE_LOGPIXELS sets Windows' DPI, 96 (100 %) unless given; WINE_SYSTEM_DLL names a DLL that
# goes into Windows' system folder, which Wine then loads in place of its own of that name.
set -euo pipefail
here=$(dirname "$0")
source "$here/../desktop/lib.sh"
source "$here/wine.sh"
trap 'stop_wine; stop_started' EXIT

dll_folders=$1
program=$2
shift 2

start_xvfb
environment=('[HKEY_CURRENT_USER\Environment]')
while IFS='=' read -r -d '' name value; do
    [[ $name == QT_* ]] || continue
    value=${value//\\/\\\\}
    environment+=("\"$name\"=\"${value//\"/\\\"}\"")
done < <(env -0)
new_wine_prefix "${WINE_LOGPIXELS:-96}" "${environment[@]}"
if [[ -n ${WINE_SYSTEM_DLL:-} ]]; then
    cp "$WINE_SYSTEM_DLL" "$WINEPREFIX/drive_c/windows/system32/"
    WINEDLLOVERRIDES+=";$(basename "$WINE_SYSTEM_DLL" .dll)=n"
fi

path=()
IFS=: read -r -a folders <<<"$dll_folders"
for folder in "${folders[@]}"; do
    path+=("$(windows_path "$folder")")
done
export WINEPATH
WINEPATH=$(IFS=';' && echo "${path[*]}")

output=$wine_folder/output.txt
run() {
    status=0
    rm -f "$output"
    wine "$program" "$@" -o "$(windows_path "$output"),txt" || status=$?
}
run "$@"
# On a busy machine Wine now and then creates no window at all for the program: Qt's
# CreateWindowEx gets none back, with no error set. A program whose window Windows refuses
# is refused again; a window Wine failed to make is made at the second try.
if ((status != 0)) && [[ -f $output ]] && grep -q 'create: CreateWindowEx failed (Success.)' "$output"; then
    echo "qtest_under_wine.sh: Wine made no window for the test; once more:" >&2
    cat "$output" >&2
    run "$@"
fi
[[ -f $output ]] && cat "$output"
exit "$status"
