#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the program into build/; "build.sh package" also
# installs what making the Debian package needs. A build/ that scripts/test.sh configured
# keeps its tests and benchmarks, and they are brought up to date too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh "$@"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
