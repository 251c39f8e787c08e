// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bent fit: the plain fit bent so that every hotspot pixel shows the region that owns
// it, while the map stays true to the country's shape and sizes.
#pragma once

#include "atlas.h"
#include "ownedpixels.h"
#include "plainfit.h"
#include "warp.h"
#include "warpknobs.h"

#include <vector>

namespace mapgen {

// A province centre's town, which the bent fit holds inside a hotspot of its region, so
// that pointing at the town's dot names the region.
struct TownPin {
    Eigen::Vector2d q; // the town on the plane (km)
    int region;
};

// Bends the plain fit, first on a lattice twice as wide and then on one of `spacing`
// pixels, within the limits to its local scale and anisotropy and to the regions' areas.
Warp FitBent(const PlainFit &plain, const Atlas &atlas, const std::vector<OwnedPixel> &pixels,
             const std::vector<TownPin> &towns, double spacing, const BendLimits &limits);

} // namespace mapgen
