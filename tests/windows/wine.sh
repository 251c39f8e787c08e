# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows tests share; sourced after tests/desktop/lib.sh.
#   new_wine_prefix LOGPIXELS [REGISTRY-LINE...]
#                       makes a fresh Wine prefix (a Windows user's profile and registry)
#                       in a folder of its own, with a wineserver of its own that serves it
#                       until stop_wine, and exports WINEPREFIX: Windows 10 at LOGPIXELS
#                       dots per inch (96 is 100 %, 192 is 200 %), Times New Roman served by
#                       Liberation Serif, as on Linux, and the lines given added to the
#                       registry (REGEDIT4 lines, under their own [KEY] lines)
#   windows_path PATH   the Windows name of a file of this machine (on Wine's drive Z:)
#   stop_wine           ends every process of the prefix and its server and removes them;
#                       call it from the script's EXIT trap, before stop_started
#   start_wine_desktop LOGPIXELS
#                       for a test of the shipped program: a folder of the test's own in
#                       $work, an X server with a window manager (openbox, as desktops.sh
#                       starts it) and a fresh prefix at LOGPIXELS; all of it is ended and
#                       removed when the script exits
# Wine drops every QT_* variable of the environment on its way to a Windows program, but
# adds the variables of the registry key HKCU\Environment.

export WINEDEBUG=-all
# Wine would write menu entries into the home for what is installed, and offer to install
# its .NET and browser engines.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
wine_folder=

windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

new_wine_prefix() {
    local logpixels=$1
    shift
    wine_folder=$(mktemp -d)
    export WINEPREFIX=$wine_folder/prefix
    # One wineserver serves the prefix throughout. Debian's ends as soon as its last program
    # does (-p0), and the next program, meeting it as it shuts down, can die of it ("wine
    # client error:0: recvmsg: Connection reset by peer"). 60 s without a program, longer
    # than a test waits between two, ends one whose test was killed before stop_wine.
    mkdir "$WINEPREFIX"
    wineserver -p60 || fail "no wineserver started for $WINEPREFIX"
    # wineboot's status says little (without 32-bit Wine one of its steps always fails, and
    # now and then another): the prefix is there once winecfg runs in it. winecfg makes it
    # Windows 10, which the program is made for, in place of Wine's Windows 7.
    wineboot --init >"$wine_folder/wineboot.log" 2>&1 || true
    wine winecfg /v win10 >>"$wine_folder/wineboot.log" 2>&1 ||
        fail "wineboot made no prefix: $(cat "$wine_folder/wineboot.log")"
    {
        echo REGEDIT4
        echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
        echo '"Times New Roman"="Liberation Serif"'
        echo '[HKEY_CURRENT_USER\Control Panel\Desktop]'
        printf '"LogPixels"=dword:%08x\n' "$logpixels"
        printf '%s\n' "$@"
    } >"$wine_folder/settings.reg"
    wine regedit /S "$(windows_path "$wine_folder/settings.reg")" >/dev/null 2>&1 ||
        fail "the registry took no settings"
}

stop_wine() {
    [[ -n $wine_folder ]] || return 0
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    # Where there is no /run/user/UID, Debian's Wine keeps the server's socket in a folder of
    # TMPDIR, wine-XXXXXX, which the prefix names.
    local server_folder
    server_folder=$(cat "$WINEPREFIX/wineserver" 2>/dev/null) || true
    [[ ! $server_folder =~ ^wine-[A-Za-z0-9]{6}$ ]] || rm -rf "${TMPDIR:-/tmp}/$server_folder"
    rm -rf "$wine_folder"
    wine_folder=
}

start_wine_desktop() {
    work=$(mktemp -d)
    session=
    trap 'stop_wine; stop_started; [[ -z $session ]] || pkill -s "$session" 2>/dev/null || true; rm -rf "$work"' EXIT
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
    source "$(dirname "${BASH_SOURCE[0]}")/../desktop/desktops.sh"
    start_x_window_manager openbox
    new_wine_prefix "$1"
}
