// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plainfit.h"

#include "fitterms.h"
#include "leastsquares.h"
#include "warpknobs.h"

#include "hotspots.h"

#include <cmath>

namespace mapgen {
namespace {

// The plain fit's parameters: x ↦ a·x + bx, y ↦ −a·y + by.
struct PlainProblem {
    const Atlas &atlas;
    const std::vector<OwnedPixel> &pixels;
    double reach;

    static Eigen::Vector2d map(const Eigen::VectorXd &t, const Eigen::Vector2d &p)
    {
        return {t[0] * p.x() + t[1], -t[0] * p.y() + t[2]};
    }
    double cost(const Eigen::VectorXd &t) const
    {
        double sum = 0;
        for (const OwnedPixel &pixel : pixels)
            sum += pixel.weight
                   * RobustCost(PixelOutsideItsRegion(atlas, pixel, map(t, pixel.centre)).excess,
                                reach);
        return sum;
    }
    // Builds the 3 by 3 normal equations from one row per pixel with a positive excess. Minimise
    // subtracts cost() at a trial point from the sum returned here, so both must measure the same
    // thing.
    double linearise(const Eigen::VectorXd &t, Eigen::MatrixXd &hessian,
                     Eigen::VectorXd &gradient) const
    {
        hessian = Eigen::MatrixXd::Zero(3, 3);
        gradient = Eigen::VectorXd::Zero(3);
        double sum = 0;
        for (const OwnedPixel &pixel : pixels) {
            const PixelExcess term = PixelOutsideItsRegion(atlas, pixel, map(t, pixel.centre));
            if (term.excess <= 0)
                continue;
            sum += pixel.weight * RobustCost(term.excess, reach);
            // The chain rule through map(): a moves the point by (x, −y), the offsets by (1, 0)
            // and (0, 1). A pixel centre (10, 4) with gradient (1, 0) gives the row (10, 1, 0).
            const Eigen::Vector3d row(term.gradient.x() * pixel.centre.x()
                                          - term.gradient.y() * pixel.centre.y(),
                                      term.gradient.x(), term.gradient.y());
            const double w = pixel.weight * RobustWeight(term.excess, reach);
            hessian += w * row * row.transpose();
            gradient += w * term.excess * row;
        }
        return sum;
    }
    // Minimise calls this after each iteration; the plain fit has no state to update.
    void accepted(const Eigen::VectorXd &) {}
};

} // namespace

PlainFit FitPlain(const Atlas &atlas, const std::vector<OwnedPixel> &pixels)
{
    // Start by laying the land's bounds over the hotspots' bounds.
    Eigen::Vector2d pixelMin(1e9, 1e9), pixelMax(-1e9, -1e9), landMin(1e9, 1e9),
        landMax(-1e9, -1e9);
    for (const OwnedPixel &pixel : pixels)
        pixelMin = pixelMin.cwiseMin(pixel.centre), pixelMax = pixelMax.cwiseMax(pixel.centre);
    for (const Atlas::Sample &sample : atlas.landSamples(1))
        landMin = landMin.cwiseMin(sample.q), landMax = landMax.cwiseMax(sample.q);
    // The geometric mean of the width and height ratios: land 400 by 225 over pixels 100 by 100
    // gives √(4 · 2.25) = 3.
    const double a = std::sqrt((landMax - landMin).prod() / (pixelMax - pixelMin).prod());
    const Eigen::Vector2d pixelMid = (pixelMin + pixelMax) / 2, landMid = (landMin + landMax) / 2;
    Eigen::VectorXd theta(3);
    // These offsets send the middle of the pixels' bounds to the middle of the land's; a · y is
    // added because map() negates y.
    theta << a, landMid.x() - a * pixelMid.x(), landMid.y() + a * pixelMid.y();
    // theta carries over, so each reach starts from the previous one's result and the order of
    // ReachKm matters.
    for (double reach : ReachKm) {
        PlainProblem problem{atlas, pixels, reach};
        Minimise(problem, theta, IterationsPerReach);
    }
    return {theta[0], {theta[1], theta[2]}};
}

Warp PlainWarp(const PlainFit &plain, double spacing)
{
    Warp warp(regions::ImageWidth, regions::ImageHeight, spacing);
    // The same mapping as PlainProblem::map, as a diagonal matrix with y negated.
    warp.setAffine(Eigen::Vector2d(plain.kmPerPixel, -plain.kmPerPixel).asDiagonal(), plain.offset);
    return warp;
}

} // namespace mapgen
