#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Which window system and which session bus the program really uses, over the environments
# it starts in, seen from outside: the sockets it connects to (strace) and the server on
# which its window appears. There is an X server (Xvfb), a Wayland compositor (weston,
# headless, with no X server of its own) and a session bus; each case gives the program
# its own runtime directory, with the compositor's socket and the bus in it or not.
# Usage: platform_test.sh path/to/oblasti
set -euo pipefail
source "$(dirname "$0")/lib.sh"
test_context=platform
program=$1

work=$(mktemp -d)
start_xvfb
x_display=$DISPLAY
# A display number that no X server has: none listens on its socket.
gone=99
while [[ -e /tmp/.X11-unix/X$gone || -e /tmp/.X$gone-lock ]]; do
    gone=$((gone + 1))
done

trap 'stop_started; rm -rf "$work"' EXIT

mkdir -m 700 "$work/compositor-runtime"
XDG_RUNTIME_DIR=$work/compositor-runtime weston --backend=headless-backend.so \
    --socket=wayland-test --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
started_pids+=($!)
wayland_socket=$work/compositor-runtime/wayland-test
eventually 20 test -S "$wayland_socket" || fail "weston did not start: $(cat "$work/weston.log")"

# A session bus that starts no services.
bus=$work/bus-socket
cat >"$work/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:path=$bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
started_pids+=($!)
eventually 20 test -S "$bus" || fail "the session bus did not start: $(cat "$work/bus.log")"

# Each case: its name | what the session has | the window's server | the bus it uses.
#   X            DISPLAY names the X server
#   gone         DISPLAY names a server that is not there
#   wayland      the compositor's socket, named by WAYLAND_DISPLAY, in the runtime directory
#   runtime-bus  the session bus in the runtime directory
#   given-bus    DBUS_SESSION_BUS_ADDRESS names the session bus, outside the runtime directory
#   platform=P   the user chose the platform P (QT_QPA_PLATFORM)
# The bus: given (the address as given), runtime (the runtime directory's), or none (it
# looks in the runtime directory, finds none and starts none).
cases=(
    "X, a bus in the runtime directory     | X runtime-bus                        | x       | runtime"
    "X and Wayland, no bus: X preferred    | X wayland                            | x       | none"
    "a display gone, Wayland, bus given    | gone wayland given-bus runtime-bus   | wayland | given"
    "Wayland alone, bus in the runtime dir | wayland runtime-bus                  | wayland | runtime"
    "Wayland chosen beside X, bus given    | platform=wayland X wayland given-bus | wayland | given"
    "X chosen beside Wayland, no bus       | platform=xcb X wayland               | x       | none"
)

# What the trace shows of the local socket PATH: a connection made to it (named in the
# file system or, for X, in the abstract namespace with an @), or one tried at all.
connected() { grep -F -e "sun_path=\"$1\"}" -e "sun_path=@\"$1\"}" "$trace" | grep ') = 0$' >/dev/null; }
tried() { grep -q -F "sun_path=\"$1\"}" "$trace"; }
started() { program_pid=$(grep -s -m1 -F "execve(\"$program\"" "$trace" | cut -d' ' -f1); [[ -n $program_pid ]]; }
x_socket=/tmp/.X11-unix/X${x_display#:}
# Shown on Wayland: configured by the compositor, and a picture attached to its surface after.
wayland_window() { grep -A1000000 'ack_configure' "$log" | grep -- '-> wl_surface@[0-9]*\.attach(wl_buffer' >/dev/null; }

failures=0
n=0
for case in "${cases[@]}"; do
    n=$((n + 1))
    IFS='|' read -r name session window_on bus_used <<<"$case"
    read -r name <<<"$name"
    read -r window_on <<<"$window_on"
    read -r bus_used <<<"$bus_used"
    # The runtime directory's name has a blank and a comma, which a bus address must escape.
    runtime="$work/runtime, case $n"
    home=$work/home.$n
    mkdir -m 700 "$runtime" "$home"
    environment=(HOME="$home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" WAYLAND_DEBUG=client)
    for part in $session; do
        case $part in
            X) environment+=(DISPLAY="$x_display") ;;
            gone) environment+=(DISPLAY=":$gone") ;;
            wayland) ln -s "$wayland_socket" "$runtime/wayland-test"
                     environment+=(WAYLAND_DISPLAY=wayland-test) ;;
            runtime-bus) ln -s "$bus" "$runtime/bus" ;;
            given-bus) environment+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$bus") ;;
            platform=*) environment+=(QT_QPA_PLATFORM="${part#platform=}") ;;
        esac
    done
    trace=$work/trace.$n
    log=$work/program.$n
    strace -f -qq -o "$trace" -e trace=connect,execve env -i "${environment[@]}" "$program" >"$log" 2>&1 &
    strace_pid=$!
    started_pids+=("$strace_pid")

    problems=()
    program_pid=
    eventually 20 started || fail "$name: the program did not start: $(cat "$log")"
    case $window_on in
        x) eventually 20 program_window || problems+=("no window on the X server")
           ! connected "$runtime/wayland-test" || problems+=("it connected to the compositor too") ;;
        wayland) eventually 20 wayland_window || problems+=("no window on Wayland")
                 ! connected "$x_socket" || problems+=("it connected to the X server too") ;;
    esac

    runtime_bus=$runtime/bus
    case $bus_used in
        given) eventually 20 connected "$bus" || problems+=("it did not connect to the bus as given")
               ! tried "$runtime_bus" || problems+=("it looked for a bus in the runtime directory") ;;
        runtime) eventually 20 connected "$runtime_bus" || problems+=("it did not connect to the runtime directory's bus") ;;
        none) eventually 20 tried "$runtime_bus" || problems+=("it did not look for the bus in the runtime directory")
              ! connected "$bus" || problems+=("it connected to a bus it was not given") ;;
    esac
    # Nothing else is started: no bus of its own, no helper.
    started_too=$(grep -P '^\d+ +execve\(' "$trace" | grep -v -F -e 'execve("/usr/bin/env"' -e "execve(\"$program\"" || true)
    [[ -z $started_too ]] || problems+=("it started another program: $started_too")
    [[ -z $(ls -A "$home") ]] || problems+=("it wrote into its home: $(ls -A "$home")")

    # The program and every process it started are strace's tracees; strace ends with the last.
    for pid in $(grep -l -E "^TracerPid:\s+$strace_pid$" /proc/[0-9]*/status 2>/dev/null | cut -d/ -f3); do
        kill "$pid" 2>/dev/null || true
    done
    wait "$strace_pid" 2>/dev/null || true
    if ((${#problems[@]} == 0)); then
        echo "ok: $name: window on $window_on, bus $bus_used"
    else
        failures=$((failures + 1))
        for problem in "${problems[@]}"; do
            echo "FAIL: $name: $problem" >&2
        done
    fi
done
((failures == 0)) || fail "$failures of ${#cases[@]} cases wrong"
