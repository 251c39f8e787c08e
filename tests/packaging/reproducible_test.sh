#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its Debian package twice from the last commit, as two packagers
# would: each from a clone of its own, made when the build before it has ended, in folders
# of different names and lengths (one build folder beside its clone, one inside it), under
# different umasks (077, then 002, the usual 022 being the other tests'), in the build type
# and with the sanitizers as given. Checks that the two packages are the same bytes, their
# files stamped with the time of that commit, every folder rwxr-xr-x, the program
# rwxr-xr-x and every other file rw-r--r--. Where they differ, it says in what. Changes not
# yet committed are not in the clones.
# With the sanitizers, the two clones take turns in one folder: the sanitizers' reports
# name each source file by the whole path the compiler was given, which neither g++ 12 nor
# clang++ 14 lets a prefix map change.
# Usage: reproducible_test.sh SOURCE_DIR SCRATCH_DIR GENERATOR CXX_COMPILER BUILD_TYPE SANITIZE
set -euo pipefail
source=$1
scratch=$2
generator=$3
compiler=$4
build_type=$5
sanitize=$6

# The packagers' environments name no time of their own.
unset SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE
commit=$(git -C "$source" rev-parse --verify 'HEAD^{commit}')
echo "two packages of commit $commit, $build_type, sanitizers $sanitize"

rm -rf "$scratch"
mkdir -p "$scratch"
source "$(dirname "$0")/buildcommit.sh"
package() {
    local build=$2
    umask "$3"
    build_commit "$1" "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE="$build_type" \
        -DOBLASTI_SANITIZE="$sanitize" -- -j 4
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" \
        >>"$scratch/build.log" 2>&1 || build_failed "$build"
    debs=("$build"/package/*.deb)
}
package "$scratch/first/oblasti" "$scratch/first/build" 077
first=$scratch/first.deb
mv "${debs[0]}" "$first"
case ${sanitize^^} in
ON | TRUE | YES | 1)
    rm -rf "$scratch/first"
    package "$scratch/first/oblasti" "$scratch/first/build" 002 ;;
*)
    package "$scratch/the-second-packager/src" "$scratch/the-second-packager/src/build-here" 002 ;;
esac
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

# Every file of the package is stamped with the time of the commit.
commit_time=$(date -u -d "@$(git -C "$source" log -1 --format=%ct "$commit")" '+%F %T')
stamps=$(members "$first" | awk '{print $4, $5}' | sort -u)
[[ $stamps == "$commit_time" ]] ||
    { echo "FAIL: the package's files are stamped $stamps, not with the commit's $commit_time"; exit 1; }
echo "ok: every file is stamped with the commit's time, $commit_time"

# The modes are those of a Debian package, not those the packagers' umasks would give.
modes=$(members "$first" | awk '{ name = substr($6, 3)
    wanted = name ~ /\/$/ ? "drwxr-xr-x" : name == "usr/bin/oblasti" ? "-rwxr-xr-x" : "-rw-r--r--"
    if ($1 != wanted) print $1, name }')
[[ -z $modes ]] || { echo "FAIL: members with other modes:"; echo "$modes"; exit 1; }
echo "ok: every folder and the program rwxr-xr-x, every other file rw-r--r--"
