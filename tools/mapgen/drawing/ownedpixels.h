// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels that the hotspots own, which the fits pull into their regions.
#pragma once

#include <Eigen/Core>

#include <vector>

namespace mapgen {

// A pixel of the picture, the region whose hotspot owns it, and how much it counts.
struct OwnedPixel {
    Eigen::Vector2d centre;
    int hotspot;
    int region;
    double weight;
};

// Every hotspot-owned pixel of the picture. Pixels of small hotspots weigh more, so
// that the fit does not give up a small hotspot for a few pixels of a large one.
std::vector<OwnedPixel> OwnedPixels();

} // namespace mapgen
