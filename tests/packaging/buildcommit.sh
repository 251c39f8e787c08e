# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that build one commit as a packager would share; sourced, with source (the
# repository), commit, generator and scratch set.
#   build_commit CLONE BUILD [CONFIGURE_OPTION...] -- [BUILD_OPTION...]
#                       clones the commit into CLONE, configures BUILD from it with the
#                       options and builds it, logging to $scratch/build.log
#   build_failed BUILD  prints the end of that log and ends the test with 1

build_failed() {
    echo "the build in $1 failed:"
    tail -n 30 "$scratch/build.log"
    exit 1
}

build_commit() {
    local clone=$1 build=$2 configure=()
    shift 2
    while [[ $1 != -- ]]; do
        configure+=("$1")
        shift
    done
    shift
    git clone --quiet --no-checkout "$source" "$clone" &&
        git -C "$clone" checkout --quiet --detach "$commit" &&
        cmake -S "$clone" -B "$build" -G "$generator" "${configure[@]}" \
            >"$scratch/build.log" 2>&1 &&
        cmake --build "$build" "$@" >>"$scratch/build.log" 2>&1 ||
        build_failed "$build"
}
