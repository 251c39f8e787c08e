// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain fit: the projection scaled and shifted onto the hotspots, before any bending.
#pragma once

#include "atlas.h"
#include "ownedpixels.h"
#include "warp.h"

#include <vector>

namespace mapgen {

// The plain fit: the projection scaled and shifted onto the picture, north up, with no
// bending. Its scale (km per pixel) is the yardstick for the bent fit's local scale.
struct PlainFit {
    double kmPerPixel;
    Eigen::Vector2d offset; // the plane point at image point (0, 0)
};
PlainFit FitPlain(const Atlas &atlas, const std::vector<OwnedPixel> &pixels);

// The plain fit as a warp on the same kind of lattice.
Warp PlainWarp(const PlainFit &plain, double spacing);

} // namespace mapgen
