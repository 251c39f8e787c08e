// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs to show a region chosen from the keyboard, read from the finished
// picture: which region each pixel shows, where each region's town dot stands and which
// regions touch on the drawn map.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <vector>

namespace mapgen {

// Writes into folder:
//  - regionmask.png: 500 × 329, 8-bit grey, each pixel's value the number of the region
//    it shows, 255 where it shows none;
//  - regionmap.txt: a line "centre N X Y" for each region, its town dot in whole image
//    pixels, then a line "touch A B" (A < B) for each pair of regions whose pixels meet
//    along a side.
// classified is picture's classification, one region per pixel row by row, which thin
// strips of a fill are given back to; centres are the dots of the province centres.
// Throws std::runtime_error when a region has no dot or a file cannot be written.
void WriteRegionOutlines(const std::vector<int> &classified, const QImage &picture,
                         const std::vector<QPointF> &centres, const QString &folder);

} // namespace mapgen
