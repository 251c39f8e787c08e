#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program (the map window, normally) for a few seconds on the offscreen platform
# under strace, with an empty HOME and a bare environment, and fails if it
#  - opens an internet socket (IPv4, IPv6 or raw packets; local sockets are fine),
#  - opens, makes, renames or removes any file outside /dev, /proc and /tmp, or in HOME,
#  - leaves anything in HOME,
#  - opens a file that its command line names (the program takes no command line),
#  - ends by itself before it is stopped.
# Usage: quietrun_test.sh PROGRAM [ARGUMENT...]
set -euo pipefail

seconds=3
work=$(mktemp -d /tmp/quietrun.XXXXXX)
trap 'rm -rf "$work"' EXIT
home=$work/home
mkdir "$home"
trace=$work/trace

environment=(HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen)
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -n "${!name:-}" ]] && environment+=("$name=${!name}")
done

# The program runs until its window is closed: timeout, traced as well, ends it.
status=0
strace -f -qq -s 4096 -o "$trace" \
    -e trace=socket,connect,open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate \
    env -i "${environment[@]}" timeout -s TERM "$seconds" "$@" || status=$?

failed=0
complain() {
    echo "$1"
    failed=1
}

[[ $status -eq 124 ]] || complain "The program ended by itself with status $status before it was stopped."

if grep -E '(socket|connect)\((AF_INET|AF_INET6|AF_PACKET|\{sa_family=AF_INET)' "$trace"; then
    complain "The program opened an internet socket (above)."
fi

# Calls that write: every open for writing, and everything that makes, renames or
# removes a name. Each path they name must lie in /dev, /proc or /tmp, and not in HOME.
writing_open='^[0-9]+ +(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)'
changing_names='^[0-9]+ +(creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate)\('
while IFS= read -r line; do
    while IFS= read -r path; do
        if [[ "$path" == "$home" || "$path" == "$home"/* ]] \
            || ! [[ "$path" == /dev/* || "$path" == /proc/* || "$path" == /tmp/* ]]; then
            complain "Writes to $path: $line"
        fi
    done < <(grep -oE '"[^"]*"' <<<"$line" | tr -d '"')
done < <(grep -E "$writing_open|$changing_names" "$trace" || true)

# Every argument with a slash in it could name a file; the program opens none of them.
for argument in "${@:2}"; do
    [[ "$argument" == */* ]] || continue
    while IFS= read -r line; do
        complain "Opens $argument, which its command line names: $line"
    done < <(grep -F -- "\"$argument\"" "$trace" || true)
done

if [[ -n "$(ls -A "$home")" ]]; then
    complain "HOME is no longer empty:"
    ls -lAR "$home"
fi

exit "$failed"
