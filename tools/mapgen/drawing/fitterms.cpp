// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitterms.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mapgen {

// Each function here works out one term of a cost from plain values and holds no state.
// PullOnPixel combines RobustCost and RobustWeight, called with the same reach so that the slope
// it returns belongs to the cost it returns. ShapeExcess gives the value of the shape term, and
// ShapeExcessGradient calls it again at nudged matrices to find the slope.
PixelExcess PixelOutsideItsRegion(const Atlas &atlas, const OwnedPixel &pixel,
                                  const Eigen::Vector2d &q)
{
    Eigen::Vector2d gradient;
    const double excess = atlas.signedDistance(pixel.region, q, gradient) + InsideKm;
    if (excess <= 0)
        return {0, Eigen::Vector2d::Zero()};
    return {excess, gradient};
}

double RobustCost(double e, double reach)
{
    // At e = reach = 2 this is 2·ln 2 ≈ 1.39, where half the square would be 2.
    return 0.5 * reach * reach * std::log1p(e * e / (reach * reach));
}

double RobustWeight(double e, double reach)
{
    // Times e this is the slope of RobustCost; that product peaks at e = reach, where the weight
    // is 1/2, and falls beyond.
    return 1 / (1 + e * e / (reach * reach));
}

PixelPull PullOnPixel(double excess, double weight, double reach, double deepWeight, bool overLand)
{
    // The spring: the square of the excess beyond DeepKm, over another region's land.
    const double deep = deepWeight > 0 && excess > DeepKm && overLand ? excess - DeepKm : 0;
    const double robust = weight * RobustWeight(excess, reach);
    const double spring = deep > 0 ? deepWeight * weight : 0;
    // The stiffness leaves out how the robust weight itself changes with the excess, so it cannot
    // turn negative while the weights are not.
    return {weight * RobustCost(excess, reach), 0.5 * deepWeight * weight * deep * deep,
            robust * excess + spring * deep, robust + spring};
}

double ShapeExcess(const Eigen::Matrix2d &relative, const BendLimits &limits)
{
    const double det = relative.determinant();
    if (det <= 1e-6)
        return std::numeric_limits<double>::infinity();
    // The map is the warp's inverse: its scale is 1/√det, its anisotropy the same.
    const double logScale = -0.5 * std::log(det);
    // Singular values σ1 ≥ σ2: (σ1 ± σ2)² = |M|² ± 2·det.
    const double frobenius = relative.squaredNorm();
    // Singular values 2 and 1 give sum √(5+4) = 3 and difference √(5−4) = 1, hence a ratio of 4/2
    // = 2 below. The max guards the root against rounding when both are equal.
    const double sum = std::sqrt(frobenius + 2 * det),
                 difference = std::sqrt(std::max(frobenius - 2 * det, 0.0));
    const double logAnisotropy = std::log((sum + difference) / (sum - difference));
    return std::max(0.0, logScale - std::log(limits.maxScale))
           + std::max(0.0, std::log(limits.minScale) - logScale)
           + std::max(0.0, logAnisotropy - std::log(limits.maxAnisotropy));
}

Eigen::Matrix2d ShapeExcessGradient(const Eigen::Matrix2d &relative, const BendLimits &limits,
                                    double excess)
{
    Eigen::Matrix2d gradient;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            Eigen::Matrix2d moved = relative;
            moved(a, b) += 1e-6;
            // A forward difference, so `excess` must be the finite value at `relative`: at a fold
            // infinity less infinity would give NaN.
            gradient(a, b) = (ShapeExcess(moved, limits) - excess) / 1e-6;
        }
    return gradient;
}

double BoundExcess(double value, double lower, double upper)
{
    return std::max(value - upper, lower - value);
}

} // namespace mapgen
