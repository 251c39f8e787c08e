// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How honest the warped map stays to the country's geography: its local scale and
// anisotropy, the regions' shares of the land, their order of size and folds; and how
// much of the room its limits give the map uses.
#pragma once

#include "atlas.h"
#include "plainfit.h"
#include "warp.h"
#include "warpknobs.h"

#include <array>
#include <string_view>

namespace mapgen {

struct Honesty {
    bool folds = false;                // anywhere in the picture
    double minScale = 0, maxScale = 0; // the map's local scale over the plain fit's, on the land
    double maxAnisotropy = 0;          // ratio of the largest to the smallest stretch, on the land
    std::array<double, regions::RegionCount> share{}, trueShare{}; // of the land's area
    double worstShareError = 0;                                    // relative
    int worstShareRegion = 0;
};

Honesty MeasureHonesty(const Warp &warp, const PlainFit &plain, const Atlas &atlas);

// Sets one limit from "NAME=VALUE", NAME one of min-scale, max-scale, max-anisotropy,
// max-share-error and max-straight-run-gain, where VALUE is a number at least as strict as
// the limit is now; returns false, changing nothing, otherwise.
bool TightenLimit(HonestLimits &limits, std::string_view assignment);

// How much of the room each limit gives the map uses: 1 at the limit, more beyond it.
struct LimitUse {
    double scale = 0, anisotropy = 0, share = 0, straightRuns = 0;
    bool sizeOrderKept = true, folds = false;
    bool broken() const;
};
// `straightRunGain` is the drawn map's straight-run share less the undistorted borders'.
LimitUse UseOfLimits(const Honesty &honesty, double straightRunGain, const HonestLimits &limits);

} // namespace mapgen
