#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears from the map: the program under a bare X server with a session
# and accessibility bus of its own, keys sent to it by xdotool, and its AT-SPI events read
# back by atspi_listen.py.
# Usage: atspi_test.sh PROGRAM [places]; places checks where AT-SPI says things are, at the
# scale QT_SCALE_FACTOR gives, with USERVIEW naming the file of what a user sees
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/lib.sh"
[[ $# == 1 || ($# == 2 && $2 == places) ]] || fail "usage: atspi_test.sh PROGRAM [places]"
start_xvfb
# Debian's own Python, which has the accessibility bindings.
if [[ ${2:-} != places ]]; then
    dbus-run-session -- /usr/bin/python3 -u "$here/atspi_listen.py" "$1"
    exit
fi
source "${USERVIEW:?names the file of what a user sees, tests/userview.sh in the build folder}"
read -r x y hotspot <<<"${map_points['hotspot 0 alone']}"
# A home of its own, where the accessibility bus keeps its socket and settings.
export HOME=$started_work/home
mkdir -p "$HOME"
dbus-run-session -- /usr/bin/python3 -u "$here/atspi_places.py" "$1" \
    "$client_width $client_height" "$box_left $box_top $box_width $box_height" \
    "$((map_left + x)) $((map_top + y)) ${region_names[hotspot_regions[hotspot]]}"
