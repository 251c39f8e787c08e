// Figures that tell how honest the warped map stays to the country's geography.
#pragma once

#include "agreement.h"
#include "atlas.h"
#include "fit.h"

#include <array>

namespace mapgen {

struct Honesty {
    bool folds = false;          // anywhere in the picture
    double minScale = 0, maxScale = 0; // the map's local scale over the plain fit's, on the land
    double maxAnisotropy = 0;    // ratio of the largest to the smallest stretch, on the land
    std::array<double, regions::RegionCount> share{}, trueShare{}; // of the land's area
    double worstShareError = 0;  // relative
    int worstShareRegion = 0;
};

Honesty MeasureHonesty(const Warp &warp, const PlainFit &plain, const Atlas &atlas);

// Which region the warped geography itself shows under each pixel's centre, before
// anything is drawn; as ClassifyPixels gives it for a picture.
std::vector<int> RegionsUnderPixels(const Warp &warp, const Atlas &atlas);

} // namespace mapgen
