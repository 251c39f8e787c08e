// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which region the generator fills each pixel of the map with, from the scene's geometry
// alone: what the keyboard's outlines and arrows go by, whatever colours the map is drawn in.
#pragma once

#include "scene.h"

#include <vector>

namespace mapgen {

// One region per pixel of the 500 × 329 picture, row by row (read it with ShownAt): the
// fill that covers the pixel's middle, a later fill over an earlier one as Render paints
// them, or NoRegion where no fill does.
std::vector<int> FilledRegions(const Scene &scene);

} // namespace mapgen
