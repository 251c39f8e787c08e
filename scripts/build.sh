#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the program into build/; "build.sh package" also
# installs what making the Debian package needs. A build/ that scripts/test.sh configured
# keeps its tests and benchmarks, and they are brought up to date too.
# "build.sh windows [CMAKE-OPTION...]" cross-builds the program for 64-bit Windows into
# build-windows/ instead, with the toolkit that scripts/windows/toolkit.sh builds once, and
# leaves oblasti-VERSION-windows.zip and oblasti-VERSION.msi there.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == windows ]]; then
    shift
    scripts/deps.sh windows
    toolkit=$(scripts/windows/toolkit.sh)
    # A build made with another toolkit starts afresh: its cache would keep the old one.
    if [[ -f build-windows/CMakeCache.txt ]] && ! grep -q -F "$toolkit/" build-windows/CMakeCache.txt; then
        rm -rf build-windows
    fi
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolkit/lib/cmake/Qt6/qt.toolchain.cmake" "$@" >/dev/null
    cmake --build build-windows
    exit 0
fi

scripts/deps.sh "$@"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
