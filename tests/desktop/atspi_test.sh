#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears from the map: the program under a bare X server with a session
# and accessibility bus of its own, keys sent to it by xdotool, and its AT-SPI events read
# back by atspi_listen.py.
# Usage: atspi_test.sh PROGRAM
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/lib.sh"
[[ $# == 1 ]] || fail "usage: atspi_test.sh PROGRAM"
start_xvfb
# Debian's own Python, which has the accessibility bindings.
dbus-run-session -- /usr/bin/python3 -u "$here/atspi_listen.py" "$1"
