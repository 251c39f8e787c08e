# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktops the smoke test runs the program on; sourced by smoke_test.sh, which provides
# $work and the session that its cleanup ends, and lib.sh.
#
#   xfwm4, openbox, mutter   an X server (Xvfb) with that window manager
#   mutter-wayland           GNOME's compositor, headless, with its XWayland server
#   weston                   weston, headless, with its XWayland server
#   mutter-wayland-native    GNOME's compositor, headless, with no X server
#   weston-native            weston, headless, with no X server
#
# start_desktop NAME starts one and exports DISPLAY and WAYLAND_DISPLAY as a session of
# that kind has them (an X session has no WAYLAND_DISPLAY, a Wayland session without X
# no DISPLAY). It also says what the desktop gives a program, for the checks to follow:
#   x_client        the program is to open as an X client (through XWayland, where the
#                   session is a Wayland one)
#   places_windows  the window manager keeps the place an X window asks for (centred)
#   lists_actions   the window manager publishes _NET_WM_ALLOWED_ACTIONS and honours
#                   _NET_WM_STATE_ABOVE, by which the test knows it has dealt with a request
#   offers_minimise the window manager offers minimise whatever the window asks
#   takes_input     synthetic pointer and keys (XTEST) reach the program
#   takes_close     the window manager closes a window on _NET_CLOSE_WINDOW, or (on
#                   Wayland itself) the compositor takes Alt+F4 from mutterkeys

wayland_socket=oblasti-smoke

# The compositors and window managers run in a session of their own, with a session bus
# (whose address goes to $work/desktop-bus) and a home of their own; cleanup ends the whole
# session.
start_session() {
    mkdir -m 700 "$work/desktop-home"
    HOME="$work/desktop-home" setsid dbus-run-session -- \
        sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0" && exec "$@"' "$work/desktop-bus" "$@" \
        >"$work/desktop.log" 2>&1 &
    session=$!
}

desktop_log() { cat "$work/desktop.log"; }

# A window manager on $DISPLAY has announced itself and takes windows in hand.
wait_for_x_window_manager() {
    window_manager_ready || fail "$1 did not start on $DISPLAY: $(desktop_log)"
}

start_x_window_manager() {
    start_xvfb
    unset WAYLAND_DISPLAY
    start_session "$@"
    wait_for_x_window_manager "$1"
}

# The compositor takes Wayland clients once a client's round trip through its socket comes
# back with an output to show windows on; WAYLAND_DISPLAY names it from then on.
wait_for_wayland() {
    wayland_ready() {
        [[ -S $XDG_RUNTIME_DIR/$wayland_socket ]] &&
            WAYLAND_DISPLAY=$wayland_socket wayland-info 2>/dev/null | grep "interface: 'wl_output'" >/dev/null
    }
    eventually 60 wayland_ready || fail "$1 offered no Wayland output on $wayland_socket: $(desktop_log)"
    export WAYLAND_DISPLAY=$wayland_socket
}

# A name on the desktop's session bus has an owner.
bus_name_owned() {
    [[ -s $work/desktop-bus ]] &&
        DBUS_SESSION_BUS_ADDRESS=$(cat "$work/desktop-bus") dbus-send --session --print-reply \
            --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null |
        grep -q 'boolean true'
}

# The compositor names its X display in its log once it listens there; the X server itself
# starts when the first X client connects.
x_display_from_log() {
    local pattern=$1
    display_named() { grep -q -E "$pattern" "$work/desktop.log"; }
    eventually 60 display_named || fail "the compositor names no X display: $(desktop_log)"
    DISPLAY=$(grep -o -E "$pattern" "$work/desktop.log" | grep -o -E ':[0-9]+' | head -n1)
    export DISPLAY
}

start_desktop() {
    x_client=1 places_windows=1 lists_actions=1 offers_minimise=0 takes_input=1 takes_close=1
    case $1 in
    xfwm4)
        # xfwm4 reads its settings over the session bus.
        start_x_window_manager xfwm4 --compositor=off --sm-client-disable ;;
    openbox)
        # Openbox gives every normal window a minimise button and the minimise action,
        # whatever its Motif hints ask.
        offers_minimise=1
        start_x_window_manager openbox ;;
    mutter)
        start_x_window_manager mutter --x11 --replace ;;
    mutter-wayland | mutter-wayland-native)
        local no_x=()
        [[ $1 == *-native ]] && no_x=(--no-x11)
        start_session mutter --headless --wayland "${no_x[@]}" --virtual-monitor 1280x1024 \
            --wayland-display="$wayland_socket"
        wait_for_wayland mutter
        if [[ $1 == *-native ]]; then
            x_client=0
            unset DISPLAY
            # mutterkeys presses keys through mutter's remote desktop interface.
            eventually 60 bus_name_owned org.gnome.Mutter.RemoteDesktop \
                || fail "mutter offers no org.gnome.Mutter.RemoteDesktop: $(desktop_log)"
        else
            x_display_from_log 'Using public X11 display :[0-9]+'
            # Its X server admits the clients that show the key it keeps in the runtime
            # directory.
            auth_written() { compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null; }
            eventually 60 auth_written || fail "mutter wrote no key for its X server: $(desktop_log)"
            XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n1)
            export XAUTHORITY
            wait_for_x_window_manager mutter
        fi ;;
    weston | weston-native)
        local xwayland=()
        [[ $1 == weston ]] && xwayland=(--xwayland)
        start_session weston --backend=headless-backend.so --socket="$wayland_socket" \
            --width=1280 --height=1024 "${xwayland[@]}"
        wait_for_wayland weston
        # Nothing from outside reaches weston's keys or pointer, nor closes its windows.
        takes_input=0 takes_close=0
        if [[ $1 == weston ]]; then
            # Weston's own X window manager places X windows where its shell puts them
            # and publishes no allowed actions (nor takes _NET_CLOSE_WINDOW), and its
            # XWayland moves no pointer for synthetic input.
            places_windows=0 lists_actions=0
            x_display_from_log 'xserver listening on display :[0-9]+'
            wait_for_x_window_manager weston
        else
            x_client=0
            unset DISPLAY
        fi ;;
    *)
        fail "no desktop called '$1'" ;;
    esac
}
