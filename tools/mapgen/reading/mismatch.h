// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the pointer names over a drawn map: where the hotspot under it belongs to another
// region than the one drawn there.
#pragma once

#include "catalogue.h"

#include <array>
#include <vector>

namespace mapgen {

struct Mismatch {
    double land = 0;                                   // share of all land pixels
    std::array<double, regions::RegionCount> region{}; // share of the pixels drawn in the region
    int worstRegion = 0;
};

// Whether every pixel closer than `depth` to (x, y) shows what it shows, none beyond the
// picture's edge.
bool DeepInside(const std::vector<int> &shown, int x, int y, int depth);

// The land pixels at least `depth` pixels inside their drawn region (every land pixel at
// depth 0) where the hotspot under the pointer names another region. `shown` holds one
// region per pixel, as ClassifyPixels gives it.
Mismatch MeasureMismatch(const std::vector<int> &shown, int depth);

} // namespace mapgen
