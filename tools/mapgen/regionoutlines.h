// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs to show a region chosen from the keyboard, read from the finished
// picture: which region each pixel shows, where each region's town dot stands and which
// regions touch on the drawn map.
#pragma once

#include "outputfiles.h"

#include <QImage>
#include <QPointF>

#include <vector>

namespace mapgen {

// The two files, for the output folder:
//  - regionmask.png: 500 × 329, 8-bit grey, each pixel's value the number of the region
//    it shows, 255 where it shows none;
//  - regionmap.txt: a line "centre N X Y" for each region, its town dot in whole image
//    pixels, then a line "touch A B" (A < B) for each pair of regions whose pixels meet
//    along a side.
// classified is picture's classification, one region per pixel row by row, which thin
// strips of a fill are given back to; centres are the dots of the province centres.
// Throws std::runtime_error when a region has no dot.
std::vector<OutputFile> RegionOutlineFiles(const std::vector<int> &classified,
                                           const QImage &picture,
                                           const std::vector<QPointF> &centres);

} // namespace mapgen
