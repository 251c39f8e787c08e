// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program's child mode: `oblasti_bench --resident=mapform` (or `=empty`)
// shows that window, waits for its first paint, prints its resident memory in KiB and exits.
#pragma once

#include <string_view>

inline constexpr std::string_view ChildOption = "--resident=";

// Returns the process's exit code.
int showAndReportResidentMemory(int argc, char *argv[], std::string_view window);
