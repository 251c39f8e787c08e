#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and checks that it holds exactly the files that
# `cmake --install` puts in place, under /usr, that it names what the program needs, that
# its changelog is of its version, and that lintian finds nothing to fix: an error or a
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

changelog_version=$(dpkg-deb --fsys-tarfile "$deb" |
    tar -xO ./usr/share/doc/oblasti/changelog.gz | gzip -dc | sed -n '1s/^oblasti (\([^)]*\)).*/\1/p')
[[ $changelog_version == "$(field Version)" ]] ||
    { echo "changelog is of version '$changelog_version', the package of $(field Version)"; exit 1; }

echo "lintian:"
# Root is told that lintian would rather not run as root; that is no finding.
lintian --info --display-info "$deb" 2>&1 | grep -v '^running with root privileges' | tee "$out/lintian.txt"
if grep -E '^[EW]: ' "$out/lintian.txt" >/dev/null; then
    echo "lintian reports errors or warnings"
    exit 1
fi
echo "package holds the installed files and passes lintian"
