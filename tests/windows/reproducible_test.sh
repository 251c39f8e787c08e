#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows zip and installer twice from the last commit, as two packagers would:
# each from a clone of its own, in folders of different names and lengths, one after the
# other, under other umasks and time zones, with the toolkit given. Checks that the two zips
# and the two installers are the same bytes, and that the zip's files, the PE headers of its
# programs and libraries and the installer's summary carry the time of that commit. Where
# they differ, it says in what. Changes not yet committed are not in the clones.
# Usage: reproducible_test.sh SOURCE_DIR SCRATCH_DIR TOOLCHAIN_FILE GENERATOR
set -euo pipefail
source=$1
scratch=$2
toolchain=$3
generator=$4

# The packagers' environments name no time of their own.
unset SOURCE_DATE_EPOCH
commit=$(git -C "$source" rev-parse --verify 'HEAD^{commit}')
echo "two Windows builds of commit $commit"

rm -rf "$scratch"
mkdir -p "$scratch"
source "$(dirname "$0")/../packaging/buildcommit.sh"
package() {
    build_commit "$1" "$2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -- --target windows_packages -j 2
}
first=$scratch/first/build
(umask 022 && export TZ=UTC && package "$scratch/first/oblasti" "$first")
second=$scratch/the-second-packager/src/build-here
(umask 002 && export TZ=Pacific/Kiritimati && package "$scratch/the-second-packager/src" "$second")

same=true
for file in "$first"/oblasti-*.zip "$first"/oblasti-*.msi; do
    name=$(basename "$file")
    cmp -s "$file" "$second/$name" && continue
    same=false
    echo "FAIL: two builds of one commit give different $name"
    case $name in
    *.zip) diff <(zipinfo -l "$file") <(zipinfo -l "$second/$name") | head -n 20 || true ;;
    *.msi) for build in "$first" "$second"; do
               mkdir -p "$build/dump" && (cd "$build/dump" && msidump -t -s "$build/$name" >/dev/null)
           done
           diff -r "$first/dump" "$second/dump" | head -n 20 || true ;;
    esac
done
$same || exit 1
echo "ok: the zips and the installers of two builds are the same bytes"

epoch=$(git -C "$source" log -1 --format=%ct "$commit")
zip=$(ls "$first"/oblasti-*.zip)
problems=()
# Zip keeps DOS times, in two-second steps, rounded up.
zip_time=$(date -u -d "@$(((epoch + 1) / 2 * 2))" +%Y%m%d.%H%M%S)
stamps=$(TZ=UTC zipinfo -T "$zip" | awk '/^-/ { print $7 }' | sort -u)
[[ $stamps == "$zip_time" ]] || problems+=("the zip's files are stamped $stamps, not $zip_time")
# The PE header's time stamp lies 8 bytes after its signature, whose place is at 0x3c.
unzip -q "$zip" -d "$scratch/unzipped"
while read -r program; do
    header=$(od -An -tu4 -j 60 -N4 "$program" | tr -d ' ')
    stamp=$(od -An -tu4 -j $((header + 8)) -N4 "$program" | tr -d ' ')
    ((stamp == epoch)) || problems+=("$(basename "$program") is stamped $stamp")
done < <(find "$scratch/unzipped" -name '*.exe' -o -name '*.dll')
created=$(TZ=UTC msiinfo suminfo "$(ls "$first"/oblasti-*.msi)" | sed -n 's/^Created: //p')
[[ $created == "$(TZ=UTC date -d "@$epoch" '+%a %b %e %H:%M:%S %Y')" ]] ||
    problems+=("the installer was created $created")
((${#problems[@]} == 0)) || { echo "FAIL: not the commit's time $epoch: ${problems[*]}"; exit 1; }
echo "ok: the zip's files, every program's and library's header and the installer carry the commit's time, $(date -u -d "@$epoch")"
