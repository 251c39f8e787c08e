// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "honesty.h"

#include "hotspots.h"

#include <Eigen/Dense>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mapgen {

// Measures how much a warp distorts the map and rates the result against limits. MeasureHonesty
// samples the picture on a half-pixel grid, collecting the extremes of stretch and each region's
// area, and turns the areas into shares at the end. UseOfLimits divides those figures by the
// limits, which TightenLimit can make stricter beforehand, and LimitUse::broken draws the verdict
// from the quotients and the two flags.
Honesty MeasureHonesty(const Warp &warp, const PlainFit &plain, const Atlas &atlas)
{
    // Four samples a pixel, each standing for a quarter of it.
    constexpr double Step = 0.5;
    Honesty h;
    // Starts high so that the first sample on land replaces it; the maxima can start from 0.
    h.minScale = 1e9;
    std::array<double, regions::RegionCount> area{};
    const Eigen::Matrix2d flip = Eigen::Vector2d(1, -1).asDiagonal();
    // Starting at 0.25 puts each sample in the middle of its quarter pixel: 0.25, 0.75, 1.25 and
    // so on.
    for (double y = Step / 2; y < regions::ImageHeight; y += Step)
        for (double x = Step / 2; x < regions::ImageWidth; x += Step) {
            const Eigen::Vector2d p(x, y);
            // Picture y runs down while north is up, so the flip makes an unfolded warp's
            // determinant positive. Dividing by the plain fit's scale then leaves 1 for no change
            // in size.
            const Eigen::Matrix2d relative = warp.jacobian(p) * flip / plain.kmPerPixel;
            const double det = relative.determinant();
            // Tested before the region, so that a fold off the land counts too. Skipping the
            // sample keeps the roots below from a determinant of 0 or less.
            if (det <= 0) {
                h.folds = true;
                continue;
            }
            const int region = atlas.regionAt(warp(p));
            if (region < 0)
                continue;
            area[std::size_t(region)] += Step * Step;
            // The map is the warp's inverse: its stretches are the singular values' inverses.
            const Eigen::Vector2d singular =
                Eigen::JacobiSVD<Eigen::Matrix2d>(relative).singularValues();
            // A determinant of 4 means the warp covers twice the distance per pixel, so the map's
            // scale there is 1/√4 = 0.5.
            h.minScale = std::min(h.minScale, 1 / std::sqrt(det));
            h.maxScale = std::max(h.maxScale, 1 / std::sqrt(det));
            // Eigen sorts singular values in decreasing order, so the ratio is at least 1.
            h.maxAnisotropy = std::max(h.maxAnisotropy, singular[0] / singular[1]);
        }
    double total = 0;
    for (double a : area)
        total += a;
    for (int r = 0; r < regions::RegionCount; ++r) {
        const std::size_t i = std::size_t(r);
        h.share[i] = area[i] / total;
        h.trueShare[i] = atlas.area(r) / atlas.landArea();
        // The error is relative to the true share: 0.11 drawn for a true 0.10 is an error of 0.1.
        const double error = std::abs(h.share[i] / h.trueShare[i] - 1);
        if (error > h.worstShareError)
            h.worstShareError = error, h.worstShareRegion = r;
    }
    return h;
}

bool TightenLimit(HonestLimits &limits, std::string_view assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::string_view name = assignment.substr(0, equals),
                           text = assignment.substr(equals + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "0.8x" is refused. Writing !(value > 0) turns away
    // NaN as well as 0 and negatives.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0))
        return false;
    // A lower bound tightens upwards, an upper bound downwards.
    const auto tighten = [value](double &limit, bool lower) {
        // An equal value passes. With a lower bound of 0.5, 0.6 is taken and 0.4 refused.
        if (lower ? value < limit : value > limit)
            return false;
        limit = value;
        return true;
    };
    if (name == "min-scale")
        return tighten(limits.minScale, true);
    if (name == "max-scale")
        return tighten(limits.maxScale, false);
    if (name == "max-anisotropy")
        return tighten(limits.maxAnisotropy, false);
    if (name == "max-share-error")
        return tighten(limits.maxShareError, false);
    if (name == "max-straight-run-gain")
        return tighten(limits.maxStraightRunGain, false);
    return false;
}

bool LimitUse::broken() const
{
    // Exactly 1 still keeps a limit; only going beyond it breaks it.
    return scale > 1 || anisotropy > 1 || share > 1 || straightRuns > 1 || !sizeOrderKept || folds;
}

LimitUse UseOfLimits(const Honesty &h, double straightRunGain, const HonestLimits &limits)
{
    LimitUse use;
    // Scale and anisotropy by their logarithms: a fold of 1/2 is as far from 1 as one of 2.
    use.scale = std::max(std::log(h.maxScale) / std::log(limits.maxScale),
                         std::log(h.minScale) / std::log(limits.minScale));
    // The limit must differ from 1, whose logarithm is 0. With a limit of 4, a measured 2 uses
    // half the room.
    use.anisotropy = std::log(h.maxAnisotropy) / std::log(limits.maxAnisotropy);
    use.share = h.worstShareError / limits.maxShareError;
    // A map with fewer straight runs than the undistorted borders uses none of this room, rather
    // than a negative amount.
    use.straightRuns = std::max(straightRunGain, 0.0) / limits.maxStraightRunGain;
    // Each region in SizeOrder must have a strictly larger share than the next; a tie already
    // breaks the order.
    for (std::size_t k = 1; k < SizeOrder.size(); ++k)
        use.sizeOrderKept = use.sizeOrderKept
                            && h.share[std::size_t(SizeOrder[k - 1])]
                                   > h.share[std::size_t(SizeOrder[k])];
    use.folds = h.folds;
    return use;
}

} // namespace mapgen
