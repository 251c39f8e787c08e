// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "agreement.h"

#include <algorithm>

namespace mapgen {

// Walks the picture once and charges each pixel that a hotspot owns to three tallies, overall, by
// owning region and by hotspot, then turns the tallies into shares and finds the lowest ones.
// Pixels without a hotspot count nowhere. The classification needs an entry for every picture
// pixel, row by row, since it is indexed unchecked.
Agreement MeasureAgreement(const std::vector<int> &shownRegion)
{
    std::array<int, regions::RegionCount> regionPixels{}, regionRight{};
    std::array<int, regions::HotspotCount> hotspotPixels{}, hotspotRight{};
    int pixels = 0, right = 0;
    for (int y = 0; y < regions::ImageHeight; ++y)
        for (int x = 0; x < regions::ImageWidth; ++x) {
            const std::optional<int> hotspot = regions::HotspotAt(x, y);
            if (!hotspot)
                continue;
            const int region = regions::Hotspots[std::size_t(*hotspot)].region;
            // NoRegion, being -1, matches no region, so background under a hotspot counts as a
            // disagreement.
            const bool agrees = shownRegion[std::size_t(y) * regions::ImageWidth + x] == region;
            ++pixels, ++regionPixels[std::size_t(region)], ++hotspotPixels[std::size_t(*hotspot)];
            right += agrees, regionRight[std::size_t(region)] += agrees,
                hotspotRight[std::size_t(*hotspot)] += agrees;
        }
    Agreement agreement;
    agreement.overall = double(right) / pixels;
    // A region without pixels gives 0 / 1 = 0 and so ranks among the worst.
    for (std::size_t r = 0; r < agreement.region.size(); ++r)
        agreement.region[r] = double(regionRight[r]) / std::max(regionPixels[r], 1);
    for (std::size_t h = 0; h < agreement.hotspot.size(); ++h)
        agreement.hotspot[h] = double(hotspotRight[h]) / std::max(hotspotPixels[h], 1);
    agreement.worstRegion = int(std::min_element(agreement.region.begin(), agreement.region.end())
                                - agreement.region.begin());
    agreement.worstHotspot = int(
        std::min_element(agreement.hotspot.begin(), agreement.hotspot.end())
        - agreement.hotspot.begin());
    return agreement;
}

} // namespace mapgen
