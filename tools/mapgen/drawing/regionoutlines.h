// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs to show a region chosen from the keyboard and to move between
// regions by the arrows, from the regions the generator fills the map with: which region
// each pixel shows, where each region's town dot stands, which regions touch and where
// each arrow leads.
#pragma once

#include "outputfiles.h"
#include "regionarrows.h"
#include "scene.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace mapgen {

struct KeyboardRegions {
    std::vector<int> filled; // as FilledRegions gives them
    std::array<QPointF, regions::RegionCount> dots;
    std::vector<std::pair<int, QRect>> names; // each printed name's region and box, with halo
    std::set<std::pair<int, int>> touching;   // as TouchingRegions gives them
    ArrowTargets arrows;                      // as RegionArrows gives them
};

// Each region's dot is its first province centre's. Throws std::runtime_error when a
// region has none.
KeyboardRegions KeyboardRegionsOf(const Scene &scene);

// The two files, for the output folder:
//  - regionmask.png: 500 × 329, 8-bit grey, each pixel's value the number of the region
//    it shows, 255 where it shows none;
//  - regionmap.txt: a line "centre N X Y" for each region, its town dot in whole image
//    pixels; then a line "name N LEFT TOP WIDTH HEIGHT" for each town name printed on the
//    map, with its halo, in N's region, its box widened to whole image pixels (so that the
//    program keeps its name tag off the names); then a line "touch A B" (A < B) for each
//    pair of regions whose pixels meet along a side; then a line "arrow N HEADING M" for
//    each arrow (left, up, right, down) that leads from region N to region M (no line
//    where it stays).
std::vector<OutputFile> RegionOutlineFiles(const KeyboardRegions &keyboard);

} // namespace mapgen
