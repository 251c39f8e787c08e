// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A process's resident memory, as the kernel counts it.
#pragma once

#include <fstream>
#include <string>

// VmRSS from /proc/PROCESS/status in KiB (PROCESS a pid, or "self"), or -1 if there is none.
inline long residentKiB(const std::string &process)
{
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return -1;
}
