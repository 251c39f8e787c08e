#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "run.sh: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi

scripts/deps.sh
# A build of the program alone, apart from the test build in build/ (the tests need more).
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/run --target oblasti
exec build/run/app/oblasti
