// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionsunderpixels.h"

#include "hotspots.h"

namespace mapgen {

// Walks the picture row by row, asking the atlas which region lies where the warp carries each
// pixel's centre, so pixel (x, y) lands at index y·ImageWidth + x.
std::vector<int> RegionsUnderPixels(const Warp &warp, const Atlas &atlas)
{
    std::vector<int> shown;
    shown.reserve(std::size_t(regions::ImageWidth) * regions::ImageHeight);
    for (int y = 0; y < regions::ImageHeight; ++y)
        for (int x = 0; x < regions::ImageWidth; ++x)
            shown.push_back(atlas.regionAt(warp(Eigen::Vector2d(x + 0.5, y + 0.5))));
    return shown;
}

} // namespace mapgen
