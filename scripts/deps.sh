#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building needs; with "package", also what making the
# Debian package needs, and with "test", also what the tests, the map generator and the
# benchmarks need (the package's needs included); with "windows", what the Windows build
# and its tests under Wine need. Does nothing when they are all there.
# Usage: scripts/deps.sh [package|test|windows]...
set -euo pipefail

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev
    qt6-translations-l10n   # the toolkit's own Bulgarian texts, built into the program
    libfontconfig-dev   # the program reads the font configuration ahead, on a thread of its own
    fonts-liberation2   # metric-compatible stand-in for Times New Roman, with Cyrillic
)
package_packages=(
    dpkg-dev file   # cpack reads the libraries the program links with dpkg-shlibdeps
)
test_packages=(
    libgtest-dev
    xvfb xfwm4 dbus-daemon x11-utils xdotool wmctrl   # the window under a real X server and window manager
    openbox mutter      # the smoke test's other X window managers; mutter is also GNOME's Wayland compositor
    weston xwayland     # the smoke test's headless Wayland compositor, and the X server it and mutter offer
    wayland-utils       # wayland-info: the smoke test waits until a compositor answers and has an output
    qt6-wayland         # the toolkit's Wayland platform, for the program as a Wayland client
    xclip               # the smoke test reads the information box back through the X selection
    x11-xserver-utils   # xrandr: the screen change test shows one X server as two monitors
    dbus-x11            # its bus autolaunch, which the program must not set off when it has no session bus
    strace valgrind clang libclang-rt-14-dev   # the quiet run, memory checks and fuzzing
    desktop-file-utils appstream lintian   # checks of the install and the Debian package
    devscripts          # hardening-check, which reads the packaged program's hardening
    python3-debian      # Debian's own strict reader of the machine-readable copyright file
    libglib2.0-bin      # gio, the launcher of GLib's desktops, starts the installed menu entry
    clang-format git                       # the layout of the tracked sources
    reuse               # every file's copyright and licence, REUSE's way (reuse lint)
    libeigen3-dev libjpeg-dev   # the map generator's warp fit and its 4:4:4 JPEG writer
    qemu-user           # the icons drawn as other processors, whose drawing code the toolkit picks
    libbenchmark-dev libxcb1-dev libxcb-damage0-dev   # bench/ and its start-up script
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi   # the accessibility bus and a listener on it, for the screen-reader test
    orca                # the screen reader itself, whose log shows what a blind pupil hears
)
windows_packages=(
    g++-mingw-w64-x86-64-posix   # the cross compiler, with the POSIX threads std::thread needs
    dpkg-dev xz-utils perl   # apt-get source unpacks the toolkit's source; its build runs perl
    icoutils                # the .ico and the installer's file versions; the tests read both
    wixl msitools           # the installer: wixl compiles it, msitools' msibuild adds its Cyrillic
    zip                     # the zip, with its files in a fixed order and no owners or access times
    osslsigncode openssl    # signing with a builder's certificate; the test signs with one it makes
    libxml2-utils git       # the tests read the program's manifest, and build a commit twice
    wine wine64             # the tests run the Windows program and installer
    xvfb openbox dbus-daemon x11-utils xdotool wmctrl xclip unzip fonts-liberation2
)

packages=("${build_packages[@]}")
for part in "$@"; do
    case $part in
        package) packages+=("${package_packages[@]}") ;;
        test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
        windows) packages+=("${windows_packages[@]}") ;;
        *) echo "scripts/deps.sh: no such part: $part" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [[ "$status" == installed ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
