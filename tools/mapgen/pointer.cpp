// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointer.h"

#include "classify.h"
#include "hotspots.h"

#include <algorithm>
#include <utility>

namespace mappicture {
namespace {

// Measures a drawn map, held row by row as one region per pixel, in two independent ways: how
// often the hotspot under a pixel names another region than the one drawn, and how much of the
// border between regions runs straight along pixel edges. Both read the picture through at(),
// which does not check its bounds, so callers keep x and y inside.
constexpr int Width = regions::ImageWidth, Height = regions::ImageHeight;

int at(const std::vector<int> &shown, int x, int y)
{
    return shown[std::size_t(y) * Width + std::size_t(x)];
}

} // namespace

bool DeepInside(const std::vector<int> &shown, int x, int y, int depth)
{
    const int region = at(shown, x, y);
    for (int dy = -depth + 1; dy < depth; ++dy)
        for (int dx = -depth + 1; dx < depth; ++dx) {
            // Trims the square to a disc: at depth 4 the offset (3, 2) counts, as 13 < 16, but (3,
            // 3) does not, as 18 ≥ 16.
            if (dx * dx + dy * dy >= depth * depth)
                continue;
            const int nx = x + dx, ny = y + dy;
            // The bounds come first, so that at() is not reached for a pixel off the picture.
            if (nx < 0 || ny < 0 || nx >= Width || ny >= Height || at(shown, nx, ny) != region)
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
            const int region = at(shown, x, y);
            if (region == NoRegion)
                continue;
            ++land, ++drawn[std::size_t(region)];
            const std::optional<int> hotspot = regions::HotspotAt(x, y);
            // A pixel without a hotspot counts as drawn but never as wrong.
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

double StraightRunShare(const std::vector<int> &shown)
{
    // Walks the unit edges between neighbouring pixels along one line of them; `across`
    // gives the two pixels on either side of the k-th edge.
    int border = 0, straight = 0;
    const auto walk = [&](int length, auto across) {
        int run = 0;
        std::pair<int, int> previous{NoRegion, NoRegion};
        const auto close = [&] {
            if (run >= mapgen::StraightRun)
                straight += run;
            run = 0;
        };
        for (int k = 0; k < length; ++k) {
            const auto [a, b] = across(k);
            // Only an edge between two different regions is border; the country's outline is not,
            // and it ends a run.
            if (a == NoRegion || b == NoRegion || a == b) {
                close();
                previous = {NoRegion, NoRegion};
                continue;
            }
            ++border;
            // Put in order, 3 beside 7 and 7 beside 3 are the same pair, so a run goes on where
            // the two regions swap sides.
            const std::pair<int, int> pair = std::minmax(a, b);
            if (pair != previous)
                close();
            previous = pair;
            ++run;
        }
        // A run that reaches the end of the line has no later edge to close it.
        close();
    };
    // Stopping one short of the last column keeps x + 1 inside the picture.
    for (int x = 0; x + 1 < Width; ++x)
        walk(Height, [&](int y) { return std::pair{at(shown, x, y), at(shown, x + 1, y)}; });
    for (int y = 0; y + 1 < Height; ++y)
        walk(Width, [&](int x) { return std::pair{at(shown, x, y), at(shown, x, y + 1)}; });
    return border ? double(straight) / border : 0;
}

} // namespace mappicture
