// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionoutline.h"

#include "hotspots.h"
#include "regionmap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int DarkWidth = 2;  // pixels of black from the border inwards
constexpr int LightWidth = 1; // then pixels of white
constexpr int BandWidth = DarkWidth + LightWidth;
constexpr QRgb Dark = qRgb(0, 0, 0);
constexpr QRgb Light = qRgb(255, 255, 255);
constexpr int Width = regions::ImageWidth;

} // namespace

QImage regionOutline(const RegionMap &map, int region)
{
    // Only the region's own rectangle is marked, and a pixel beyond it on either side of a
    // row tells where the region ends.
    const QRect bounds = map.bounds(region);
    if (bounds.isEmpty())
        return {}; // the map draws none of the region
    const int left = std::max(bounds.left() - 1, 0),
              right = std::min(bounds.right() + 1, Width - 1);
    const int width = right - left + 1;

    // How far along its row each pixel of the region lies from a pixel of another region
    // (beyond the picture's edge counts as another), up to one past the band.
    std::vector<int> across(std::size_t(width) * bounds.height());
    const auto at = [&](int x, int y) -> int & {
        return across[std::size_t(y - bounds.top()) * width + (x - left)];
    };
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = left, run = 0; x <= right; ++x) {
            run = map.regionAt({x, y}) == region ? std::min(run + 1, BandWidth + 1) : 0;
            at(x, y) = run;
        }
        for (int x = right, run = 0; x >= left; --x) {
            run = at(x, y) ? std::min(run + 1, BandWidth + 1) : 0;
            at(x, y) = std::min(at(x, y), run);
        }
    }

    // A pixel's depth is its distance in squares to the nearest pixel outside the region:
    // over the nearby rows, the least of the row's offset or the distance along that row,
    // whichever is larger. Rows beyond the rectangle hold none of the region.
    QImage outline(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    outline.setOffset(bounds.topLeft());
    outline.fill(Qt::transparent);
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(outline.scanLine(y - bounds.top()));
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (at(x, y) == 0)
                continue;
            int depth = at(x, y);
            for (int dy = -BandWidth; dy <= BandWidth && depth > 1; ++dy) {
                const int off = std::abs(dy);
                depth = std::min(depth,
                                 bounds.contains(x, y + dy) ? std::max(off, at(x, y + dy)) : off);
            }
            if (depth <= DarkWidth)
                row[x - bounds.left()] = Dark;
            else if (depth <= BandWidth)
                row[x - bounds.left()] = Light;
        }
    }
    return outline;
}
