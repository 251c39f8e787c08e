// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terms of the fits' costs, each for one pixel, one point of the lattice or one bound,
// apart from the problems that sum them.
#pragma once

#include "atlas.h"
#include "ownedpixels.h"
#include "warpknobs.h"

#include <Eigen/Core>

namespace mapgen {

// How far a pixel shows outside its region, beyond the depth it should lie at (km; 0 when
// deep enough), and the direction on the plane in which that grows.
struct PixelExcess {
    double excess;
    Eigen::Vector2d gradient;
};
PixelExcess PixelOutsideItsRegion(const Atlas &atlas, const OwnedPixel &pixel,
                                  const Eigen::Vector2d &q);

// The lenient pull on an excess e: quadratic near 0, growing only logarithmically beyond
// `reach`; and its Gauss–Newton weight, the cost's slope over e.
double RobustCost(double e, double reach);
double RobustWeight(double e, double reach);

// What a pixel with `excess` > 0 and `weight` adds to the bent fit's cost: the lenient pull
// and, `deepWeight` hard, the spring on its excess beyond DeepKm where it shows land (of
// another region); with the pull (the cost's slope by the excess) and the stiffness (its
// Gauss–Newton second derivative) of the two together.
struct PixelPull {
    double robustCost, springCost;
    double pull, stiffness;
};
PixelPull PullOnPixel(double excess, double weight, double reach, double deepWeight, bool overLand);

// How far the map's local shape breaks the limits, given the warp's derivative relative
// to the plain fit (north up: the y axis turned over): the logarithms by which its scale
// and anisotropy pass them, summed. Infinite for a fold.
double ShapeExcess(const Eigen::Matrix2d &relative, const BendLimits &limits);
// Its derivative by the entries of `relative`, numerically, given its value there.
Eigen::Matrix2d ShapeExcessGradient(const Eigen::Matrix2d &relative, const BendLimits &limits,
                                    double excess);

// How far `value` lies outside [lower, upper]; negative inside.
double BoundExcess(double value, double lower, double upper);

} // namespace mapgen
