#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an X server of its own: Xvfb on a free display, no window manager.
# Usage: on_xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
test_context=on_xvfb.sh
start_xvfb
"$@"
