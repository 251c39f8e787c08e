#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen reader Orca says as a blind pupil goes through the map: the program and
# Orca under a bare X server with a session and accessibility bus of their own, Orca with
# no speech synthesiser (what it would say is written to its debug log all the same), keys
# sent by xdotool on the Bulgarian keyboard layout, and the log read by orca_listen.py.
# Usage: orca_test.sh PROGRAM [late [wayland]], with USERVIEW naming the file of what a user
# sees; late starts Orca after the program, wayland as on a Wayland desktop (orca_listen.py)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/lib.sh"
[[ $# -le 3 && ${2:-late} == late && ${3:-wayland} == wayland ]] ||
    fail "usage: orca_test.sh PROGRAM [late [wayland]]"
source "${USERVIEW:?names the file of what a user sees, tests/userview.sh in the build folder}"
start_xvfb
# The letters on keys of their own, as a pupil's keyboard has them. On a layout without
# them xdotool would bind each letter to a spare key code for the moment of its press and
# then unbind it: a program busy at that moment reads the key map only after the unbinding,
# finds no letter on that code and hears no key at all.
setxkbmap -layout bg
# Orca's settings, its log and whatever else it writes stay in the scratch folder.
work=$started_work
mkdir -p "$work/orca" "$work/home"
# Each region's name and sentence, a tab between them, for the listener.
for n in "${!region_names[@]}"; do
    printf '%s\t%s\n' "${region_names[n]}" "${region_sentences[n]}"
done >"$work/regions.tsv"
cat >"$work/orca/orca-customizations.py" <<'PYTHON'
import orca.debug
import orca.settings
# No synthesiser to start: Orca still writes each thing it would say to its log.
orca.settings.speechServerFactory = "none"
orca.settings.speechFactoryModules = []
# Each line of the log as it is written, for the test to read as Orca goes.
orca.debug.debugFile.reconfigure(line_buffering=True)
# Each notification Orca keeps in its list, which a pupil reads back later, in the log too.
import orca.notification_messages
keep = orca.notification_messages.saveMessage
def keepAndLog(message):
    orca.debug.println(orca.debug.LEVEL_SEVERE, "NOTIFICATION KEPT: '%s'" % message, True)
    keep(message)
orca.notification_messages.saveMessage = keepAndLog
PYTHON
HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data \
    dbus-run-session -- /usr/bin/python3 -u "$here/orca_listen.py" \
    "$1" "$work/regions.tsv" "$work/orca" "${@:2}"
