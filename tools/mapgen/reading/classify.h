// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which region each pixel of a map picture shows, read from the picture alone: the plain
// fills are found by their flat colour, and each is named after the region whose hotspots
// it covers most, no two fills after one region.
#pragma once

#include "hotspots.h"

#include <QImage>

#include <vector>

namespace mapgen {

// Marks the background and whatever no fill is named for.
inline constexpr int NoRegion = -1;

// One region per pixel, row by row, 500 × 329. Lines, dots, labels and the shadow take
// the region of the nearest pixel that clearly is a fill, or NoRegion where that is the
// background.
std::vector<int> ClassifyPixels(const QImage &picture);

// The region that such a classification gives pixel (x, y).
inline int ShownAt(const std::vector<int> &shown, int x, int y)
{
    return shown[std::size_t(y) * regions::ImageWidth + std::size_t(x)];
}

} // namespace mapgen
