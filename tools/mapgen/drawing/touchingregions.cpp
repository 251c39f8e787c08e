// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "touchingregions.h"

#include "classify.h"

#include "catalogue.h"
#include "hotspots.h"

#include <algorithm>
#include <array>

namespace mapgen {
namespace {

// Two regions whose fills meet at a corner, or for a pixel or two, do not touch.
constexpr int MinSharedSides = 4;

} // namespace

std::set<std::pair<int, int>> TouchingRegions(const std::vector<int> &filled)
{
    constexpr int Width = regions::ImageWidth, Height = regions::ImageHeight;
    std::array<std::array<int, regions::RegionCount>, regions::RegionCount> sides{};
    const auto meet = [&](int a, int b) {
        if (a != b && a != NoRegion && b != NoRegion)
            ++sides[std::size_t(std::min(a, b))][std::size_t(std::max(a, b))];
    };
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            if (x + 1 < Width)
                meet(ShownAt(filled, x, y), ShownAt(filled, x + 1, y));
            if (y + 1 < Height)
                meet(ShownAt(filled, x, y), ShownAt(filled, x, y + 1));
        }
    std::set<std::pair<int, int>> pairs;
    for (int a = 0; a < regions::RegionCount; ++a)
        for (int b = a + 1; b < regions::RegionCount; ++b)
            if (sides[std::size_t(a)][std::size_t(b)] >= MinSharedSides)
                pairs.emplace(a, b);
    return pairs;
}

} // namespace mapgen
