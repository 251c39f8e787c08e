// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the warp to the hotspots: every hotspot pixel should show the region that owns
// it, while the map stays true to the country's shape and sizes.
#pragma once

#include "atlas.h"
#include "warp.h"
#include "warpknobs.h"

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

// The plain fit: the projection scaled and shifted onto the picture, north up, with no
// bending. Its scale (km per pixel) is the yardstick for the bent fit's local scale.
struct PlainFit {
    double kmPerPixel;
    Eigen::Vector2d offset; // the plane point at image point (0, 0)
};
PlainFit FitPlain(const Atlas &atlas, const std::vector<OwnedPixel> &pixels);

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

// The plain fit as a warp on the same kind of lattice.
Warp PlainWarp(const PlainFit &plain, double spacing);

} // namespace mapgen
