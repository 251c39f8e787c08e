// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How well the picture agrees with the hotspots: the share of hotspot-owned pixels that
// show the region owning them.
#pragma once

#include "catalogue.h"
#include "classify.h"
#include "hotspots.h"

#include <array>
#include <vector>

namespace mapgen {

struct Agreement {
    double overall = 0;                                  // over all hotspot-owned pixels
    std::array<double, regions::RegionCount> region{};   // over the pixels its hotspots own
    std::array<double, regions::HotspotCount> hotspot{}; // over the pixels it owns
    int worstRegion = 0, worstHotspot = 0;
};

// Compares a classification (one region per pixel, as ClassifyPixels gives it) with the
// hotspot table.
Agreement MeasureAgreement(const std::vector<int> &shownRegion);

} // namespace mapgen
