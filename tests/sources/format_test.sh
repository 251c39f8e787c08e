#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source keeps the layout that .clang-format describes, whether git tracks it yet
# or not (git's ignored files, such as the build folders, aside), and no comment runs past
# its column limit, which clang-format leaves comments free to do; each line that does not
# is printed.
# Usage: format_test.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
sources=()
while IFS= read -r -d '' file; do
    # A tracked file removed from the work tree has no layout to check.
    [[ -e $file ]] && sources+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard --deduplicate -- '*.cpp' '*.h')
"$clang_format" --dry-run --Werror "${sources[@]}"

# Characters, not bytes, counted: a Cyrillic letter is two bytes of UTF-8.
limit=$(sed -n 's/^ColumnLimit: *//p' .clang-format)
if grep -nE '^ *(//|/\*|\*)' "${sources[@]}" |
    LC_ALL=C.UTF-8 grep -E "^[^:]+:[0-9]+:.{$((limit + 1))}"; then
    echo "the comments above run past the column limit of $limit" >&2
    exit 1
fi
