// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A library that leaks what leakRecord makes; leakcheck_test loads it, calls it and unloads it.
#include <cstdio>

namespace {

struct Record {
    int number;
    char name[60];
};

} // namespace

extern "C" [[gnu::visibility("default")]] void leakRecord()
{
    auto *record = new Record{2, "left in a library"};
    std::printf("library made record %d\n", record->number);
}
