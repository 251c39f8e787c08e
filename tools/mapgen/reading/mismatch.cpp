// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mismatch.h"

#include "classify.h"
#include "hotspots.h"

#include <algorithm>

namespace mapgen {
namespace {

// Counts the drawn pixels whose hotspot belongs to another region and divides by the drawn pixels,
// over the whole land and by region. The depth leaves out disagreements near a border, while the
// divisors stay the same at every depth.
constexpr int Width = regions::ImageWidth, Height = regions::ImageHeight;

} // namespace

bool DeepInside(const std::vector<int> &shown, int x, int y, int depth)
{
    const int region = ShownAt(shown, x, y);
    // Checks the pixels closer than depth. At 0 the loops are empty and every pixel passes; at 5
    // the offset (3, 4) gives 25 >= 25 and is skipped. Beyond the picture counts as another
    // region.
    for (int dy = -depth + 1; dy < depth; ++dy)
        for (int dx = -depth + 1; dx < depth; ++dx) {
            if (dx * dx + dy * dy >= depth * depth)
                continue;
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= Width || ny >= Height || ShownAt(shown, nx, ny) != region)
                return false;
        }
    return true;
}

Mismatch MeasureMismatch(const std::vector<int> &shown, int depth)
{
    std::array<int, regions::RegionCount> drawn{}, wrong{};
    int land = 0, wrongLand = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const int region = ShownAt(shown, x, y);
            if (region == NoRegion)
                continue;
            ++land, ++drawn[std::size_t(region)];
            // A pixel without a hotspot counts as land but never as wrong.
            const std::optional<int> hotspot = regions::HotspotAt(x, y);
            if (hotspot && regions::Hotspots[std::size_t(*hotspot)].region != region
                && DeepInside(shown, x, y, depth))
                ++wrongLand, ++wrong[std::size_t(region)];
        }
    Mismatch m;
    m.land = double(wrongLand) / std::max(land, 1);
    for (std::size_t r = 0; r < m.region.size(); ++r)
        m.region[r] = double(wrong[r]) / std::max(drawn[r], 1);
    m.worstRegion = int(std::max_element(m.region.begin(), m.region.end()) - m.region.begin());
    return m;
}

} // namespace mapgen
