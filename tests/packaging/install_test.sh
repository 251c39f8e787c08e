#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that exactly the program's files land
# there, that the menu entry's executable and icon are among them, and that the menu entry
# and the AppStream metadata pass their validators.
# Usage: install_test.sh SOURCE_DIR BUILD_DIR SCRATCH_DIR
set -euo pipefail
source=$1
build=$2
stage=$3
here=$(dirname "$0")
id=bg.oblasti.karta

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

echo "installed files, against installed-files.txt:"
diff <(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort) \
     <(LC_ALL=C sort "$here/installed-files.txt")
test -x "$stage/bin/oblasti"

desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
appstreamcli validate-tree --no-net "$stage"

# The menu entry starts the installed program and finds its icon under the same id.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Exec) == oblasti ]]
[[ $(entry Icon) == "$id" ]]

# The screenshot is published under the name of the one in docs/.
screenshot=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
[[ $(basename "$screenshot") == screenshot.png && -f $source/docs/screenshot.png ]] ||
    { echo "no docs/screenshot.png for $screenshot"; exit 1; }

# Each icon is drawn at the size its folder promises.
png_size() {
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}
for size in 32 64 128; do
    icon=$stage/share/icons/hicolor/${size}x$size/apps/$id.png
    actual=$(png_size "$icon")
    [[ $actual == "${size}x$size" ]] || { echo "$icon is $actual"; exit 1; }
done
echo "install is complete and valid"
