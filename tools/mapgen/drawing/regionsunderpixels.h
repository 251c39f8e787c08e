// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The regions that the warped geography shows before anything is drawn: how well the fit
// itself agrees with the hotspots, apart from the lines and labels drawn over it.
#pragma once

#include "atlas.h"
#include "warp.h"

#include <vector>

namespace mapgen {

// Which region the warped geography itself shows under each pixel's centre, before
// anything is drawn; as ClassifyPixels gives it for a picture.
std::vector<int> RegionsUnderPixels(const Warp &warp, const Atlas &atlas);

} // namespace mapgen
