#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs .ci/run as CI does, on a machine that has nothing yet: a fresh Debian 12 minbase root,
# a clean clone of one commit with ../shared beside it (read-only), as root, CI=true, no
# display and no standard input. Prints the verdict and the time it took. The whole run is
# in it, the Windows part too, whose toolkit the root builds from nothing, as it has no cache.
# With --cores N it runs on the first N cores of the machine alone (taskset), as on a CI
# machine of N cores: every build and test there takes its number of jobs from nproc.
# The bootstrapped root is kept in /var/cache/oblasti-fresh-check and copied for each run,
# so that every run starts from the same bare system. It takes its packages from where this
# machine takes its own: its apt sources, with their keys. Everything the run mounted is
# unmounted, and its scratch copy removed, however the run ends.
# Usage: scripts/fresh-check.sh [--cores N] [COMMIT-OR-BRANCH]   (default: HEAD; needs root,
#        or sudo)
set -euo pipefail

if [[ $(id -u) -ne 0 ]]; then
    exec sudo -- "$0" "$@"
fi

cores=
on_cores=()
if [[ ${1:-} == --cores ]]; then
    cores=${2:-}
    [[ $cores =~ ^[1-9][0-9]*$ ]] && ((cores <= $(nproc))) ||
        { echo "fresh-check: --cores takes a number from 1 to $(nproc)" >&2; exit 2; }
    on_cores=(taskset -c "0-$((cores - 1))")
    shift 2
fi

repository=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repository" rev-parse --verify "${1:-HEAD}^{commit}")
# ../shared lies beside the main checkout, which a worktree shares its history with.
shared=$(dirname "$(git -C "$repository" rev-parse --path-format=absolute --git-common-dir)")/../shared
[[ -d $shared ]] || { echo "fresh-check: no $shared to put beside the clone" >&2; exit 1; }

cache=/var/cache/oblasti-fresh-check
base=$cache/bookworm-minbase
# The archive this machine takes Debian 12's own packages from, as apt has it.
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(IDENTIFIER)' |
    awk '$2 == "bookworm" && $3 == "Packages" && !found {print $1; found = 1}')
[[ -n $mirror ]] || { echo "fresh-check: this machine's apt sources have no bookworm archive" >&2; exit 1; }

if ! command -v debootstrap >/dev/null; then
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends debootstrap
fi
# One bootstrap at a time: a check started beside this one waits for it, and then uses it.
mkdir -p "$cache"
exec {bootstrap_lock}>"$cache/bootstrap.lock"
flock "$bootstrap_lock"
if [[ ! -d $base ]]; then
    # Kept only once it is complete, so that an interrupted bootstrap starts over.
    rm -rf "$base.partial"
    debootstrap --variant=minbase bookworm "$base.partial" "$mirror"
    mv "$base.partial" "$base"
fi
flock -u "$bootstrap_lock"

root=$(mktemp -d /var/tmp/oblasti-fresh-check.XXXXXX)
mounted=()
cleanup() {
    local pid i
    # Whatever the run left running in the root (servers, buses) keeps it busy.
    for pid in /proc/[0-9]*; do
        [[ $(readlink "$pid/root" 2>/dev/null) == "$root" ]] && kill -KILL "${pid#/proc/}" 2>/dev/null
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
    # Only once nothing is mounted in it any more: removing would reach into a mount.
    if ! grep -q " $root/" /proc/self/mounts; then
        rm -rf "$root"
    else
        echo "fresh-check: $root still has mounts, left in place" >&2
    fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_in_root() {
    local target=$root/$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}

cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# This machine's apt sources in place of the one debootstrap wrote, with the keys they are
# signed by (keys the root has already are kept).
rm -f "$root/etc/apt/sources.list"
[[ ! -f /etc/apt/sources.list ]] || cp /etc/apt/sources.list "$root/etc/apt/"
for folder in /etc/apt/sources.list.d /etc/apt/trusted.gpg.d /etc/apt/keyrings /usr/share/keyrings; do
    [[ ! -d $folder ]] || { mkdir -p "$root$folder" && cp -n -r "$folder/." "$root$folder/"; }
done
# As in Debian's container images: packages start no services inside the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

git clone --quiet --no-checkout "$repository" "$root/ci/oblasti"
git -C "$root/ci/oblasti" checkout --quiet --detach "$commit"
mkdir -p "$root/ci/shared"
mount_in_root ci/shared --bind "$shared"
mount -o remount,bind,ro "$root/ci/shared"

mount_in_root proc -t proc proc
mount_in_root sys -t sysfs sysfs
mount_in_root dev --bind /dev
mount_in_root dev/pts -t devpts devpts -o newinstance,ptmxmode=0666
mount_in_root dev/shm -t tmpfs tmpfs -o mode=1777
# The tests' X servers choose free display numbers by lock files in /tmp and by sockets in
# the abstract namespace, which the root shares with the machine: with the machine's /tmp
# too, a server in the root and one outside never take the same number.
mount_in_root tmp --bind /tmp

echo "fresh-check: .ci/run of $(git -C "$repository" log -1 --format='%h %s' "$commit")${cores:+ on $cores cores}"
start=$(date +%s)
# In the background, so that a signal to this script ends the wait (and so the run) at once.
"${on_cores[@]}" chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root CI=true LANG=C.UTF-8 \
    bash -c 'cd /ci/oblasti && exec bash .ci/run' </dev/null &
status=0
wait $! || status=$?
elapsed=$(($(date +%s) - start))

time_taken=$(printf '%d min %02d s' $((elapsed / 60)) $((elapsed % 60)))
if ((status == 0)); then
    echo "fresh-check: PASS in $time_taken"
else
    echo "fresh-check: FAIL (status $status) in $time_taken"
fi
exit "$status"
