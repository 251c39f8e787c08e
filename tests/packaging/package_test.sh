#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and checks that it holds exactly the files that
# `cmake --install` puts in place, under /usr, that it names what the program needs, that
# it recommends the toolkit's Wayland platform, that its changelog and its metadata name
# its version as their newest release, and that lintian finds nothing to fix: an error or a
# warning fails the test; informational tags are printed.
# Usage: package_test.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
out=$2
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

echo "lintian:"
# Root is told that lintian would rather not run as root; that is no finding.
lintian --info --display-info "$deb" 2>&1 | grep -v '^running with root privileges' | tee "$out/lintian.txt"
if grep -E '^[EW]: ' "$out/lintian.txt" >/dev/null; then
    echo "lintian reports errors or warnings"
    exit 1
fi
echo "package holds the installed files and passes lintian"
