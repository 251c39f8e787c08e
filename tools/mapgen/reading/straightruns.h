// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How naturally the drawn borders run: a warp that bends them to follow the hotspots'
// rectangles straightens them along rows and columns.
#pragma once

#include "warpknobs.h"

#include <vector>

namespace mapgen {

// The share of the borders between regions in `shown` (one region per pixel, as
// ClassifyPixels gives it; the country's outline aside) that runs straight for StraightRun
// pixels or more.
double StraightRunShare(const std::vector<int> &shown);

} // namespace mapgen
