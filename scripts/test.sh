#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test.
# "scripts/test.sh quick" runs the tests in build/ only; "scripts/test.sh windows" the
# Windows build's alone.
set -euo pipefail
cd "$(dirname "$0")/.."

# The Windows build (scripts/build.sh windows) with its tests, each under Wine on an X
# server of its own (tests/windows).
windows_tests() {
    scripts/build.sh windows -DBUILD_TESTING=ON
    ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
}
if [[ ${1:-} == windows ]]; then
    windows_tests
    exit 0
fi

scripts/deps.sh test
# Everything a plain build leaves out: the tests, the map generator and the benchmarks.
options=(-DBUILD_TESTING=ON -DOBLASTI_MAPGEN=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" -DOBLASTI_BENCH=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

# "scripts/test.sh quick" stops here. Otherwise the program alone is built once more with
# clang++, which must build it as g++ does; every test runs once more in a build with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, where any report fails
# the test (cmake/sanitizers.cmake; cmake/lsan.supp lists the few system libraries whose
# leaks are forgiven), the fuzz targets run for half a minute each, and last the Windows
# build's tests.
[[ "${1:-}" == quick ]] && exit 0
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
cmake --build build-clang
export UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" -DOBLASTI_SANITIZE=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz
ctest --test-dir build-fuzz --output-on-failure -j 2

windows_tests
