// How well the picture agrees with the hotspots: the share of hotspot-owned pixels that
// show the region owning them.
#pragma once

#include "catalogue.h"
#include "hotspots.h"

#include <QImage>

#include <array>
#include <vector>

namespace mappicture {

// The region every pixel shows: the one whose fill it clearly is, or else (lines, dots,
// labels, shadow, background) the region of the nearest pixel that clearly is a fill;
// -1 where no pixel is. Row by row, 500 × 329.
std::vector<int> ClassifyPixels(const QImage &picture);

struct Agreement {
    double overall = 0; // over all hotspot-owned pixels
    std::array<double, regions::RegionCount> region{};   // over the pixels its hotspots own
    std::array<double, regions::HotspotCount> hotspot{}; // over the pixels it owns
    int worstRegion = 0, worstHotspot = 0;
};

// Compares a classification (one region per pixel, as ClassifyPixels gives it) with the
// hotspot table.
Agreement MeasureAgreement(const std::vector<int> &shownRegion);

} // namespace mappicture
