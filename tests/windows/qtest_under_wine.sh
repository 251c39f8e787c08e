#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program of the Windows build under Wine, on an X server and in a Wine
# prefix of its own; CTest runs every such program through it (the build's emulator). The
# test's QT_* variables reach it through the registry, which Wine hands on, and what Qt
# Test prints comes back through a file, as Wine shows no Windows program's debug output.
# Usage: qtest_under_wine.sh DLL-FOLDER[:DLL-FOLDER...] PROGRAM.exe [ARGUMENT...]
# WINE_LOGPIXELS sets Windows' DPI, 96 (100 %) unless given; WINE_SYSTEM_DLL names a DLL that
# goes into Windows' system folder, which Wine then loads for the test in place of its own.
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
overrides=$WINEDLLOVERRIDES
[[ -z ${WINE_SYSTEM_DLL:-} ]] || overrides+=";$(basename "$WINE_SYSTEM_DLL" .dll)=n"
make_prefix() {
    new_wine_prefix "${WINE_LOGPIXELS:-96}" "${environment[@]}"
    [[ -z ${WINE_SYSTEM_DLL:-} ]] || cp "$WINE_SYSTEM_DLL" "$WINEPREFIX/drive_c/windows/system32/"
    output=$wine_folder/output.txt
    errors=$wine_folder/errors.txt
}
make_prefix

path=()
IFS=: read -r -a folders <<<"$dll_folders"
for folder in "${folders[@]}"; do
    path+=("$(windows_path "$folder")")
done
export WINEPATH
WINEPATH=$(IFS=';' && echo "${path[*]}")

run() {
    status=0
    rm -f "$output"
    WINEDLLOVERRIDES=$overrides wine "$program" "$@" -o "$(windows_path "$output"),txt" \
        2>"$errors" || status=$?
    cat "$errors" >&2
}
run "$@"
# Second tries, each said in the output. On a busy machine Wine now and then creates no
# window at all for the program: Qt's CreateWindowEx gets none back, with no error set. A
# program whose window Windows refuses is refused again; a window Wine failed to make is made
# at the second try. A program that lost its wineserver all the same (new_wine_prefix keeps
# one running for the whole test) runs again in a new prefix, as the registry may have gone
# with the server.
if ((status != 0)); then
    if [[ -f $output ]] && grep -q 'create: CreateWindowEx failed (Success.)' "$output"; then
        echo "qtest_under_wine.sh: Wine made no window for the test; once more:" >&2
        cat "$output" >&2
        run "$@"
    elif grep -q -E '^wine client error:|^wine: .*wine ?server' "$errors"; then
        echo "qtest_under_wine.sh: the test lost its wineserver; once more, in a new prefix:" >&2
        [[ ! -f $output ]] || cat "$output" >&2
        stop_wine
        make_prefix
        run "$@"
    fi
fi
[[ -f $output ]] && cat "$output"
exit "$status"
