#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its Debian package twice from the same source, one build after
# the other in folders of different names and lengths, as two packagers would, and checks
# that the two packages are the same bytes, their files stamped with the time of the last
# commit. Where they differ, it says in what.
# Usage: reproducible_test.sh SOURCE_DIR SCRATCH_DIR GENERATOR CXX_COMPILER BUILD_TYPE
set -euo pipefail
source=$1
scratch=$2
generator=$3
compiler=$4
build_type=$5

rm -rf "$scratch"
mkdir -p "$scratch"
# Each build starts from nothing, a second or more after the one before; the packager's
# environment names no time of its own.
package() {
    local build=$1
    cmake -S "$source" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
        -DCMAKE_BUILD_TYPE="$build_type" >"$build.log" 2>&1 &&
        cmake --build "$build" -j 4 >>"$build.log" 2>&1 &&
        env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" \
            >>"$build.log" 2>&1 ||
        { echo "the build in $build failed:"; tail -n 30 "$build.log"; exit 1; }
    debs=("$build"/package/*.deb)
}
package "$scratch/first"
first=${debs[0]}
package "$scratch/a-second-build-folder"
second=${debs[0]}

# Tar's verbose listing of the package's members, time stamps and sizes with them.
members() { dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time; }
if ! cmp -s "$first" "$second"; then
    echo "FAIL: two builds of one commit give different packages"
    { diff <(ar tv "$first") <(ar tv "$second")
      diff <(members "$first") <(members "$second")
      diff <(dpkg-deb -I "$first") <(dpkg-deb -I "$second"); } | head -n 40 || true
    exit 1
fi
echo "ok: the packages of two builds are the same bytes"

# Every file of the package is stamped with the time of the last commit.
commit_time=$(date -u -d "@$(git -C "$source" log -1 --format=%ct)" '+%F %T')
stamps=$(members "$first" | awk '{print $4, $5}' | sort -u)
[[ $stamps == "$commit_time" ]] ||
    { echo "FAIL: the package's files are stamped $stamps, not with the last commit's $commit_time"; exit 1; }
echo "ok: every file is stamped with the last commit's time, $commit_time"
