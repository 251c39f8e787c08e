#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Explorer, Windows and an administrator's tools read from the shipped files, read here
# without Windows: the zip and the installer hold the same files; oblasti.exe's name,
# version, seven-size icon, manifest and resource languages; the licences folder, whose
# README names every program and library of the folder and every licence text beside it;
# the installer's summary in its code page, its language, codes, install location, support
# link, comment, file versions and its rule for replacing an installed version.
# Usage: files_test.sh oblasti-VERSION-windows.zip oblasti-VERSION.msi QT-VERSION [WEB-ADDRESS]
set -euo pipefail

zip=$1
msi=$2
qt_version=$3
web_address=${4:-}
source "$(dirname "$0")/../desktop/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"; stop_started' EXIT
name="Области на България"
version=$(basename "$zip" -windows.zip)
version=${version#oblasti-}

unzip -q "$zip" -d "$work/zip"
folder=$work/zip/oblasti-$version-windows
[[ -f $folder/oblasti.exe ]] || fail "the zip holds no oblasti-$version-windows/oblasti.exe"
msiextract -C "$work/msi" "$msi" >/dev/null
diff -r "$folder" "$work/msi/Oblasti" >"$work/diff" ||
    fail "the installer does not install what the zip holds: $(cat "$work/diff")"
echo "ok: the zip and the installer hold the same files"

program=$folder/oblasti.exe
version_value() {
    wrestool -x --raw --type=16 "$program" | iconv -f UTF-16LE -t UTF-8 | tr -s '\0' '\n' |
        grep -a -A1 "$1\$" | tail -n1
}
for key in ProductVersion FileVersion; do
    [[ $(version_value $key) == "$version" ]] || fail "oblasti.exe's $key is '$(version_value $key)'"
done
[[ $(version_value ProductName) == "$name" && $(version_value FileDescription) == "$name" ]] ||
    fail "oblasti.exe says it is '$(version_value ProductName)', '$(version_value FileDescription)'"
echo "ok: oblasti.exe is $name $version"

# Every resource in Bulgarian (1026) but the manifest, which Windows looks up in no language.
wrestool -l "$program" >"$work/resources"
languages=$(sed -n 's/^--type=\([0-9]*\) .*--language=\([0-9]*\) .*/\1:\2/p' "$work/resources" | sort -u | tr '\n' ' ')
[[ $languages == "14:1026 16:1026 24:0 3:1026 " ]] ||
    fail "resource types and languages are $languages: $(cat "$work/resources")"
wrestool -x --type=14 "$program" >"$work/icon.ico"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32 .*/\1/p' | tr '\n' ' ')
[[ $sizes == "16 24 32 48 64 128 256 " ]] ||
    fail "the icon has the 32-bit square pictures '$sizes': $(icotool -l "$work/icon.ico")"
echo "ok: icon of 16 to 256 pixels, resources in Bulgarian"

wrestool -x --raw --type=24 "$program" >"$work/manifest.xml"
xmllint --noout "$work/manifest.xml" || fail "the manifest is no well-formed XML"
manifest() { xmllint --xpath "string(//*[local-name()='$1']/$2)" "$work/manifest.xml"; }
[[ $(manifest supportedOS @Id) == "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" ]] ||
    fail "the manifest's supportedOS is '$(manifest supportedOS @Id)', not Windows 10 and 11's"
[[ $(manifest requestedExecutionLevel @level) == asInvoker ]] ||
    fail "the manifest asks to run as '$(manifest requestedExecutionLevel @level)'"
[[ $(manifest dpiAwareness 'text()') == PerMonitorV2 ]] ||
    fail "the manifest's DPI awareness is '$(manifest dpiAwareness 'text()')'"
echo "ok: manifest for Windows 10 and 11, as invoker, per-monitor DPI aware (v2)"

# The licences: the README names each program and library of the folder, and each text in
# the folder is one the README names, and the other way round.
readme=$folder/licences/README.txt
[[ -f $readme ]] || fail "no licences/README.txt"
(cd "$folder" && find . -name '*.exe' -o -name '*.dll') | sed 's|^\./||; s|/|\\|g' | sort >"$work/programs"
while read -r file; do
    grep -q -F "$file" "$readme" || fail "licences/README.txt says nothing of $file"
done <"$work/programs"
grep -o '[A-Za-z0-9_.-]*\.txt' "$readme" | sort -u >"$work/named"
(cd "$folder/licences" && ls | grep -v -x README.txt) >"$work/texts"
diff "$work/named" "$work/texts" >"$work/diff" ||
    fail "licences/README.txt names texts (<) the folder lacks, or not the folder's (>): $(cat "$work/diff")"
cmp -s "$folder/licences/GPL-3.0.txt" /usr/share/common-licenses/GPL-3 || fail "GPL-3.0.txt is not the GPL's text"
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/licences/LGPL-3.0.txt" &&
    grep -q 'Version 3, 29 June 2007' "$folder/licences/LGPL-3.0.txt" || fail "LGPL-3.0.txt is not the LGPL's text"
grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$folder/licences/GCC-exception-3.1.txt" || fail "no GCC run-time exception"
grep -q '© сътрудниците на' "$readme" && grep -q 'Open Database License (ODbL) 1.0' "$readme" ||
    fail "licences/README.txt does not credit OpenStreetMap's contributors under the ODbL"
echo "ok: licences/README.txt covers the $(wc -l <"$work/programs") programs and libraries" \
    "with $(wc -l <"$work/texts") texts"

# The summary information, as Explorer shows it: its texts in Windows' Cyrillic code page,
# as it declares, a Bulgarian installer for 64-bit Windows, its package code in capitals.
msiinfo suminfo "$msi" >"$work/summary"
summary() { sed -n "s/^$1: //p" "$work/summary" | iconv -f CP1251 -t UTF-8; }
[[ $(summary Subject) == "$name $version" && $(summary Comments) == *"$name"* ]] ||
    fail "the summary reads '$(summary Subject)', '$(summary Comments)' in code page 1251"
msiinfo export "$msi" _SummaryInformation | grep -x $'1\t1251\r' >/dev/null ||
    fail "the summary does not declare code page 1251"
[[ $(summary Template) == "x64;1026" ]] || fail "the summary's template is '$(summary Template)'"
package_code=$(summary 'Revision number (UUID)')
[[ $package_code =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "the package code is '$package_code'"
echo "ok: the summary, in code page 1251: '$(summary Subject)', '$(summary Comments)'"

# A table's rows, their columns split by tabs, after msiinfo's three header lines.
rows() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
property() { rows Property | awk -F '\t' -v p="$1" '$1 == p { print $2 }'; }
for code in ProductCode UpgradeCode; do
    [[ $(property $code) =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "$code is '$(property $code)'"
done
[[ $(property ProductLanguage) == 1026 && $(property ProductName) == "$name" ]] ||
    fail "the product is '$(property ProductName)' in language $(property ProductLanguage)"
[[ $(property ARPCOMMENTS) == *licences* ]] || fail "the installed programs' comment is '$(property ARPCOMMENTS)'"
for link in ARPURLINFOABOUT ARPHELPLINK; do
    [[ $(property $link) == "$web_address" ]] || fail "$link is '$(property $link)', not '$web_address'"
done
lower=$(rows Component | cut -f2 | grep -v -x -E '\{[0-9A-F-]{36}\}' || true)
[[ -z $lower ]] || fail "component codes not in capitals: $lower"
# The entry's folder and README, set once the folder is known and before the entry is written.
rows CustomAction | grep -x $'SetInstallLocation\t[0-9]*\tARPINSTALLLOCATION\t\\[INSTALLDIR\\]\t' >/dev/null &&
    rows CustomAction | grep -x $'SetReadme\t[0-9]*\tARPREADME\t\\[INSTALLDIR\\]licences\\\\README.txt\t' >/dev/null ||
    fail "no install location or README for the installed programs: $(rows CustomAction)"
sequence() { rows InstallExecuteSequence | awk -F '\t' -v a="$1" '$1 == a { print $3 }'; }
for action in SetInstallLocation SetReadme; do
    (($(sequence CostFinalize) < $(sequence $action) && $(sequence $action) < $(sequence RegisterProduct))) ||
        fail "$action runs at $(sequence $action), not between CostFinalize and RegisterProduct"
done
echo "ok: codes in capitals, Bulgarian, the entry's folder, README, comment and web address '$web_address'"

# Each program's and library's version and language, as its own version resource has them
# (the program's is its version; the toolkit's, the toolkit's), and no hash, which Windows
# Installer keeps for the files without a version.
rows File | awk -F '\t' '{ print $1, $3, $5, $6 }' >"$work/files"
rows MsiFileHash | cut -f1 >"$work/hashed"
while read -r id file file_version language; do
    path=$(cd "$folder" && find . -name "$file")
    hashed=$(grep -c -x -F "$id" "$work/hashed" || true)
    resource_language=$(wrestool -l --type=16 "$folder/$path" 2>/dev/null |
        sed -n 's/.*--language=\([0-9]*\).*/\1/p')
    listed="$file is listed as version '$file_version' in language '$language' with $hashed hashes"
    if [[ -n $resource_language ]]; then
        [[ $file_version =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ && $language == "$resource_language" &&
            $hashed == 0 ]] || fail "$listed; its version resource is in language $resource_language"
    else
        [[ -z $file_version && $hashed == 1 ]] || fail "$listed; it has no version resource"
    fi
done <"$work/files"
file_row() { awk -v f="$1" '$2 == f { print $3, $4 }' "$work/files"; }
[[ $(file_row oblasti.exe) == "$version.0 1026" ]] || fail "oblasti.exe is listed as $(file_row oblasti.exe)"
for dll in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll qwindows.dll qwindowsvistastyle.dll; do
    [[ $(file_row $dll) == "$qt_version.0 1033" ]] || fail "$dll is listed as $(file_row $dll)"
done
echo "ok: versions and languages of" $(awk '$3 != "" { print $2 }' "$work/files")

# An installed version up to and including this one is replaced (migrate features, maximum
# inclusive: 513); one above it is only detected, and refused (2, minimum exclusive).
upgrade_code=$(property UpgradeCode)
rows Upgrade | sort >"$work/upgrade"
printf '%s\t\t%s\t\t513\t\tWIX_UPGRADE_DETECTED\n%s\t%s\t\t\t2\t\tWIX_DOWNGRADE_DETECTED\n' \
    "$upgrade_code" "$version" "$upgrade_code" "$version" | sort >"$work/expected"
diff "$work/expected" "$work/upgrade" >"$work/diff" || fail "the upgrade rules: $(cat "$work/diff")"
echo "ok: replaces versions up to and including $version, refuses to replace a newer one"
