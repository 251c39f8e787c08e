// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks HotspotAt about any point and checks that the hotspot it names contains the point
// and that no hotspot stacked above it does; and that where it names none, none does.
#include "hotspots.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(int x, int y, const char *what)
{
    std::fprintf(stderr, "HotspotAt(%d, %d): %s\n", x, y, what);
    std::abort();
}

bool contains(int hotspot, int x, int y)
{
    return regions::Hotspots[static_cast<std::size_t>(hotspot)].rect.contains(x, y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Mostly points on and around the picture, where the answers differ; sometimes any int.
    const bool anywhere = input.ConsumeBool();
    auto coordinate = [&](int extent) {
        return anywhere ? input.ConsumeIntegral<int>()
                        : input.ConsumeIntegralInRange(-16, extent + 16);
    };
    const int x = coordinate(regions::ImageWidth);
    const int y = coordinate(regions::ImageHeight);

    const std::optional<int> owner = regions::HotspotAt(x, y);
    const bool inImage = 0 <= x && x < regions::ImageWidth && 0 <= y && y < regions::ImageHeight;
    if (owner && !inImage)
        fail(x, y, "names a hotspot for a point outside the picture");
    if (owner && (*owner < 0 || *owner >= regions::HotspotCount))
        fail(x, y, "names no hotspot of the table");
    if (owner && !contains(*owner, x, y))
        fail(x, y, "names a hotspot that does not contain the point");

    // Walking down the stack, every hotspot above the owner misses the point.
    for (const int hotspot : regions::StackingOrder) {
        if (owner && hotspot == *owner)
            break;
        if (contains(hotspot, x, y))
            fail(x, y,
                 owner ? "names a hotspot under one that contains the point"
                       : "names none, but a hotspot contains the point");
    }
    return 0;
}
