#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and checks that it holds exactly the files that
# `cmake --install` puts in place, under /usr, that it names what the program needs, that
# it recommends the toolkit's Wayland platform, that its changelog and its metadata name
# its version as their newest release, that its program is hardened as Debian hardens its
# own (hardening-check, where HARDENING_CHECK names it), has no run path and is stripped,
# and that lintian, pedantic, finds nothing at all to say: any tag but an override with its
# reason fails the test.
# Usage: package_test.sh BUILD_DIR SCRATCH_DIR CXX_COMPILER PROGRAM_CODE...
# (PROGRAM_CODE: the object files and static libraries the program is linked from)
set -euo pipefail
build=$1
out=$2
compiler=$3
program_code=("${@:4}")
here=$(dirname "$0")

rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
debs=("$out"/*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

echo "files in $(basename "$deb"), against installed-files.txt under usr/:"
diff <(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort) \
     <(sed 's|^|usr/|' "$here/installed-files.txt" | LC_ALL=C sort)

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == oblasti ]]
depends=$(field Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 fonts-liberation2; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || { echo "Depends lacks $needed"; exit 1; }
done

recommends=$(field Recommends)
echo "Recommends: $recommends"
# Where a desktop has no X server the window can only open as a Wayland client.
[[ ", $recommends," == *", qt6-wayland"[\ ,]* ]] || { echo "Recommends lacks qt6-wayland"; exit 1; }

# The package's version and the newest release its changelog and its metadata name are
# one: a software centre shows the metadata's, apt the package's.
packed() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/$1"; }
changelog=$(packed share/doc/oblasti/changelog.gz | gzip -dc)
changelog_version=$(sed -n '1s/^oblasti (\([^)]*\)).*/\1/p' <<<"$changelog")
[[ $changelog_version == "$(field Version)" ]] ||
    { echo "changelog is of version '$changelog_version', the package of $(field Version)"; exit 1; }
# The newest entry's trailer line: " -- NAME <ADDRESS>  DATE".
changelog_date=$(date -u -d "$(sed -n '0,/^ -- /s/^ -- .*>  //p' <<<"$changelog")" +%F)
# AppStream lists the releases newest first.
read -r release_version release_date < <(packed share/metainfo/bg.oblasti.karta.metainfo.xml |
    /usr/bin/python3 -c 'import sys, xml.etree.ElementTree as tree
release = tree.parse(sys.stdin).find("releases/release")
print(release.get("version"), release.get("date"))')
[[ $release_version == "$(field Version)" ]] ||
    { echo "the metadata's newest release is $release_version, the package is of $(field Version)"; exit 1; }
[[ $release_date == "$changelog_date" ]] ||
    { echo "the metadata's release is dated $release_date, the changelog's entry $changelog_date"; exit 1; }
echo "version $release_version of $release_date in the package, its changelog and its metadata"

mkdir "$out/unpacked"
dpkg-deb -x "$deb" "$out/unpacked"
program=$out/unpacked/usr/bin/oblasti

# The loader finds the toolkit where every program finds it, not by a path of its own.
if readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)'; then
    echo "the packaged program has a run path"
    exit 1
fi

# Stack-clash protection leaves hardening-check nothing to go by here, where no frame grows
# by a size known only at run time. The program's one frame of more than a page (the 4 KiB
# buffer that holds back the toolkit's messages until a window is open) shows it: its page
# is touched as it is taken, "or" by g++, "mov" by clang++.
objdump -d --no-show-raw-insn "$program" |
    grep -A1 -E '\ssub +\$0x1000,%rsp$' | grep -E '\s(or|mov)q +\$0x0,\(%rsp\)$' >/dev/null ||
    { echo "no stack probe in the program: built without -fstack-clash-protection?"; exit 1; }

if [[ -n ${HARDENING_CHECK:-} ]]; then
    echo "hardening-check:"
    report=$("$HARDENING_CHECK" --verbose "$program") || true
    echo "$report"
    lenient=()
    # glibc checks a call only where the compiler knows the buffer's size and cannot prove it
    # enough (packaging/lintian-overrides says which calls the program has): no protected call
    # is found, and none of a function the program does not call that way may appear.
    if [[ $report == *"Fortify Source functions: no, only unprotected functions found"* ]]; then
        unexpected=$(sed -n 's/^\tunprotected: //p' <<<"$report" |
            grep -v -x -E 'read|memcpy|memmove|memset' || true)
        [[ -z $unexpected ]] ||
            { echo "unprotected calls the program did not have: $unexpected"; exit 1; }
        lenient+=(--nofortify)
    fi
    # A program is marked for control-flow protection (IBT and SHSTK) only where everything
    # it is linked from is; where the C library's start files are not (as in Debian 12), the
    # program's own code must be: the objects and static libraries it is linked from.
    marked() { readelf -n "$1" | grep -F 'x86 feature: IBT, SHSTK' >/dev/null; }
    unmarked_start_files=()
    for file in Scrt1.o crti.o crtn.o; do
        marked "$("$compiler" -print-file-name=$file)" || unmarked_start_files+=("$file")
    done
    if ((${#unmarked_start_files[@]})); then
        ((${#program_code[@]})) || { echo "no object files of the program named"; exit 1; }
        # readelf -n prints "File: FILE" or "File: LIBRARY(OBJECT)" before each one's notes.
        unmarked=$(readelf -n "${program_code[@]}" | awk '
            /^File: / { if (object && !ok) print object; object = $2; ok = 0 }
            /x86 feature: IBT, SHSTK/ { ok = 1 }
            END { if (object && !ok) print object }')
        [[ -z $unmarked ]] || { echo "compiled without control-flow protection: $unmarked"; exit 1; }
        echo "no control-flow protection marks on the C library's ${unmarked_start_files[*]}:" \
            "the program's own code has them"
        lenient+=(--nocfprotection)
    fi
    "$HARDENING_CHECK" --quiet "${lenient[@]}" "$program" ||
        { echo "the packaged program is not hardened"; exit 1; }
fi

echo "lintian:"
# Root is told that lintian would rather not run as root; that is no finding. Overrides are
# shown (O:) with their reasons (N:), which makes lintian count them as found (its exit
# status says only whether it could run); every other tag but a classification (C:) fails.
lintian --fail-on none --display-info --display-experimental --pedantic --show-overrides \
    "$deb" 2>&1 | grep -v '^running with root privileges' | tee "$out/lintian.txt"
if grep -E '^[EWIPX]: ' "$out/lintian.txt" >/dev/null; then
    echo "lintian has something to say"
    exit 1
fi
echo "package holds the installed files, is hardened and passes lintian"
