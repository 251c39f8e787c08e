#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A mutation pass, for a developer to run by hand: puts each small fault of a list into a
# scratch copy of the tree, one at a time, rebuilds incrementally and runs the test suite,
# and reports which faults the suite caught. A fault the suite misses is one a user could
# meet without any test failing.
#
# Usage: tests/mutation/run.sh [-l LIST] [-k PATTERN] [-d SCRATCH] [-- CTEST_ARGS...]
#   -l LIST     the faults (default: mutants.tsv beside this script); its format is told
#               at its top
#   -k PATTERN  only the faults whose line matches this extended regular expression
#   -d SCRATCH  the scratch folder (default: a new one under /tmp); kept afterwards, so a
#               second run there only rebuilds what the faults touch
#   CTEST_ARGS  passed on to ctest, e.g. -E '^desktop\.smoke' to leave out a test that cannot
#               pass on this machine
# The suite must pass on the unchanged copy first. Needs what scripts/deps.sh installs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(git -C "$here" rev-parse --show-toplevel)
list=$here/mutants.tsv
pattern=
scratch=
while getopts l:k:d: option; do
    case $option in
        l) list=$(realpath "$OPTARG") ;;
        k) pattern=$OPTARG ;;
        d) scratch=$OPTARG ;;
        *) sed -n '7,15p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[[ ${1:-} == -- ]] && shift
ctest_args=("$@")
jobs=${MUTATION_JOBS:-6}

scratch=${scratch:-$(mktemp -d /tmp/mutation.XXXXXX)}
source=$scratch/src
build=$scratch/build
log=$scratch/log
mkdir -p "$source" "$log"
echo "scratch copy in $scratch"

# The tracked and new files of the tree, as they stand. Only files that differ from the
# copy are written, and they get a new time stamp: the build sees what changed since the
# last run in the same scratch folder, even where the tree's file is older than the build.
incoming=$scratch/incoming
rm -rf "$incoming"
mkdir -p "$incoming"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 -I{} sh -c 'test -e "{}" && printf "%s\0" "{}"' |
    tar --null -T - -cf -) | tar -xf - -C "$incoming"
(cd "$incoming" && find . -type f -print0) | while IFS= read -r -d '' file; do
    if ! cmp -s "$incoming/$file" "$source/$file"; then
        mkdir -p "$(dirname "$source/$file")"
        cp "$incoming/$file" "$source/$file"
    fi
done
rm -rf "$incoming"
# Tests read the tree's file list and its last commit through git, as in a checkout: the
# copy is a repository of its own, whose last commit is the tree as it was copied.
[[ -d $source/.git ]] || git -C "$source" init -q
git -C "$source" add -A
git -C "$source" -c user.name=mutation -c user.email=mutation@oblasti.invalid \
    commit -q --allow-empty -m "the tree as copied"
# The project finds its shared folder (geodata) beside itself.
[[ -e $scratch/shared ]] || ln -s "$(realpath "$root/../shared")" "$scratch/shared"

# Returns 2 where the build fails, 1 where a test fails.
build_and_test() {
    cmake --build "$build" -j"$jobs" >"$1.build" 2>&1 </dev/null || return 2
    # The layout check is left out: it sees a fault's layout, not what a user sees.
    ctest --test-dir "$build" -j"$jobs" --stop-on-failure --no-tests=error -LE layout "${ctest_args[@]}" \
        >"$1.test" 2>&1 </dev/null || return 1
}

# The options scripts/test.sh builds with: a plain build has no tests.
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON -DOBLASTI_MAPGEN=ON >"$log/configure" 2>&1 ||
    { cat "$log/configure"; exit 1; }
if ! build_and_test "$log/unchanged"; then
    echo "the suite does not pass on the unchanged copy; see $log/unchanged.*"
    grep -A20 'tests FAILED' "$log/unchanged.test" 2>/dev/null || tail -20 "$log/unchanged.build"
    exit 1
fi

# Replaces the one occurrence of ORIGINAL in FILE by MUTATED; fails where there is not
# exactly one. The texts come with \n, \t and \\ escaped.
apply() {
    python3 - "$@" <<'EOF'
import sys
path, original, mutated = sys.argv[1:4]
unescape = lambda text: text.encode().decode('unicode_escape').encode('latin-1').decode()
original, mutated = unescape(original), unescape(mutated)
with open(path, encoding='utf-8') as f:
    text = f.read()
if text.count(original) != 1:
    sys.exit(f'{path}: the original text stands {text.count(original)} times')
with open(path, 'w', encoding='utf-8') as f:
    f.write(text.replace(original, mutated))
EOF
}

# A fault is taken out again however the run ends.
target=
restore() {
    if [[ -n $target ]]; then
        cp "$scratch/original" "$target"
        target=
    fi
}
trap restore EXIT

caught=0 missed=0 skipped=0 n=0
missed_list=()
# Read whole before anything runs: the tests must not share a file offset with the loop.
mapfile -t faults <"$list"
for fault in "${faults[@]}"; do
    [[ -z $fault || $fault == \#* ]] && continue
    # Split by hand: read would take two tabs around an empty field for one.
    file=${fault%%$'\t'*} rest=${fault#*$'\t'}
    original=${rest%%$'\t'*} rest=${rest#*$'\t'}
    mutated=${rest%%$'\t'*} seen=${rest#*$'\t'}
    [[ -n $pattern && ! $fault =~ $pattern ]] && continue
    n=$((n + 1))
    : >"$log/$n.apply"
    if [[ -f $source/$file ]]; then
        cp "$source/$file" "$scratch/original"
        target=$source/$file
    else
        echo "$file: no such file" >"$log/$n.apply"
    fi
    if [[ -z $target ]] || ! apply "$target" "$original" "$mutated" 2>>"$log/$n.apply"; then
        result="skipped ($(cat "$log/$n.apply"))"
        skipped=$((skipped + 1))
    else
        status=0
        build_and_test "$log/$n" || status=$?
        case $status in
            0) result=MISSED; missed=$((missed + 1)); missed_list+=("$file: $seen") ;;
            1) result="caught by $(grep -m1 -oP '^\s*\d+ - \K\S+' "$log/$n.test" || echo '?')"
               caught=$((caught + 1)) ;;
            2) result="does not build"; skipped=$((skipped + 1)) ;;
        esac
    fi
    # Back as it was, with a new time stamp, so that the next build redoes what this changed.
    restore
    printf '%3d  %-8s %s: %s\n' "$n" "${result%% *}" "$file" "$seen"
    [[ $result == MISSED ]] || printf '              %s\n' "$result"
done

# The unchanged copy once more, so the scratch build is left as the tree is.
cmake --build "$build" -j"$jobs" >/dev/null 2>&1 || true

tried=$((caught + missed))
echo
echo "caught $caught of $tried faults that build ($skipped skipped)"
((tried > 0)) && echo "score: $((100 * caught / tried)) %"
for m in "${missed_list[@]}"; do
    echo "missed: $m"
done
