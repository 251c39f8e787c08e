#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source that git tracks keeps the layout that .clang-format describes; each line
# that does not is printed.
# Usage: format_test.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run --Werror
