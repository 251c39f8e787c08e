// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownedpixels.h"

#include "hotspots.h"
#include "warpknobs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mapgen {

// Walks the picture once to list the owned pixels and count them per hotspot, then goes over the
// list again to weight them, because a weight needs its hotspot's final count.
std::vector<OwnedPixel> OwnedPixels()
{
    std::vector<OwnedPixel> pixels;
    std::array<int, regions::HotspotCount> owned{};
    for (int y = 0; y < regions::ImageHeight; ++y)
        for (int x = 0; x < regions::ImageWidth; ++x)
            if (const std::optional<int> hotspot = regions::HotspotAt(x, y)) {
                pixels.push_back({{x + 0.5, y + 0.5},
                                  *hotspot,
                                  regions::Hotspots[std::size_t(*hotspot)].region,
                                  1});
                ++owned[std::size_t(*hotspot)];
            }
    // Inside a rectangle less its edges, which neighbours share as a one-pixel strip.
    const auto coversAnother = [](const OwnedPixel &pixel) {
        const int x = int(pixel.centre.x()), y = int(pixel.centre.y());
        return std::any_of(
            regions::Hotspots.begin(), regions::Hotspots.end(), [&](const regions::Hotspot &h) {
                const regions::PixelRect &r = h.rect;
                // With left 10 and width 5, x passes from 11 to 13; columns 10 and 14 are edge.
                return h.region != pixel.region && r.left < x && x < r.left + r.width - 1
                       && r.top < y && y < r.top + r.height - 1;
            });
    };
    // A hotspot that owns exactly the mean gets a factor of 1. The division below is by at least
    // 1, since every listed pixel was counted for its own hotspot.
    const double mean = double(pixels.size()) / regions::HotspotCount;
    for (OwnedPixel &pixel : pixels)
        pixel.weight = std::pow(mean / owned[std::size_t(pixel.hotspot)], SmallHotspotEmphasis)
                       * (coversAnother(pixel) ? OverlapEmphasis : 1);
    return pixels;
}

} // namespace mapgen
