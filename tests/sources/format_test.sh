#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source keeps the layout that .clang-format describes, whether git tracks it yet
# or not (git's ignored files, such as the build folders, aside); each line that does not is
# printed.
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
