#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the toolkit (qtbase) for 64-bit Windows from Debian's own source package, once, and
# prints where it is installed. The build is cached outside the checkout, under a key made
# of the source's version, the configure flags, the toolchain file and the compiler's
# version, so that any change to one of them builds it anew and nothing else does.
# The source is the version of this machine's qt6-base-dev-tools, whose moc, rcc and uic
# the cross build uses as its host tools.
# Usage: scripts/windows/toolkit.sh   (OBLASTI_WINDOWS_QT_CACHE overrides the cache folder)
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$checkout/cmake/mingw-w64.cmake

# Only what the program and its tests use: QtCore, QtGui, QtWidgets, Qt Test and the
# windows platform. Debian's source lacks the wintab headers (tablet events), the
# IAccessible2 and SQLite sources.
flags=(-release -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql -no-feature-network
    -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-androiddeployqt -no-feature-tabletevent
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -no-zstd -no-icu)

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
hash=$( { echo "${flags[*]}"; echo "$compiler"; cat "$toolchain"; } | sha256sum | cut -c1-12)
if [[ $(id -u) -eq 0 ]]; then
    default_cache=/var/cache/oblasti-windows-qt
else
    default_cache=${XDG_CACHE_HOME:-$HOME/.cache}/oblasti-windows-qt
fi
cache=${OBLASTI_WINDOWS_QT_CACHE:-$default_cache}
prefix=$cache/qtbase-${version//[^A-Za-z0-9.]/_}-$hash
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

echo "Building the toolkit for Windows into $prefix (about 50 CPU-minutes)" >&2
work=$prefix.build
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
trap 'rm -rf "$work"' EXIT

# apt-get source needs a deb-src entry: the same archives and suites as the machine's own
# deb entries, so that the source is the one its binary packages were built from.
deb_src=/etc/apt/sources.list.d/oblasti-deb-src
if ! apt-get source --print-uris -qq "qt6-base=$version" >/dev/null 2>&1; then
    sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -e $f && $f != "$deb_src.list" ]] || continue
        sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' "$f"
    done | "${sudo[@]}" tee "$deb_src.list" >/dev/null
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -e $f && $f != "$deb_src.sources" ]] || continue
        awk -v RS= -v ORS='\n\n' \
            '/(^|\n)Types:[^\n]*deb( |\n|$)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done | "${sudo[@]}" tee "$deb_src.sources" >/dev/null
    "${sudo[@]}" apt-get update -qq
fi
(cd "$work" && apt-get source -qq "qt6-base=$version" >source.log 2>&1) ||
    { cat "$work/source.log" >&2; exit 1; }
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)

# The toolchain goes with the toolkit: the toolkit's own toolchain file, which the program's
# build starts from, loads it from there.
cp "$toolchain" "$prefix/mingw-w64.cmake"
mkdir "$work/build"
cd "$work/build"
"$source_dir/configure" -prefix "$prefix" "${flags[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 ||
    { tail -n 40 configure.log >&2; exit 1; }
cmake --build . --parallel "${OBLASTI_JOBS:-$(nproc)}" >build.log 2>&1 ||
    { grep -m 20 -B 2 -A 8 'FAILED\|error:' build.log >&2; exit 1; }
cmake --install . >/dev/null
touch "$prefix/.complete"
echo "$prefix"
