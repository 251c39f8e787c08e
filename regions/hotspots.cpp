// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotspots.h"

#include "catalogue.h"

namespace regions {

// Scans the rectangles from the top of the stack and stops at the first that contains the point.
std::optional<int> HotspotAt(int x, int y)
{
    if (x < 0 || y < 0 || x >= ImageWidth || y >= ImageHeight)
        return std::nullopt;
    // Point (104, 50) lies in hotspots 1 and 2; 1 comes earlier in this order and is returned.
    for (int i : StackingOrder) {
        if (Hotspots[static_cast<std::size_t>(i)].rect.contains(x, y))
            return i;
    }
    return std::nullopt;
}

std::string_view HotspotToolTip(int hotspot)
{
    if (hotspot < 0 || hotspot >= HotspotCount)
        return {};
    return Regions[static_cast<std::size_t>(Hotspots[static_cast<std::size_t>(hotspot)].region)]
        .name;
}

} // namespace regions
