// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionoutline.h"

#include "hotspots.h"
#include "regionmap.h"

#include <algorithm>

namespace {

constexpr int DarkWidth = 2;  // pixels of black from the border inwards
constexpr int LightWidth = 1; // then pixels of white
constexpr QRgb Dark = qRgb(0, 0, 0);
constexpr QRgb Light = qRgb(255, 255, 255);

// How many pixels (counted in squares around it) the nearest pixel of another region lies
// from a pixel of region, up to limit + 1.
int depthInside(const RegionMap &map, int region, QPoint point, int limit)
{
    for (int ring = 1; ring <= limit; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; dx += (dy == -ring || dy == ring) ? 1 : 2 * ring)
                if (map.regionAt(point + QPoint(dx, dy)) != region)
                    return ring;
    return limit + 1;
}

} // namespace

QImage regionOutline(const RegionMap &map, int region)
{
    QImage outline(regions::ImageWidth, regions::ImageHeight, QImage::Format_ARGB32_Premultiplied);
    outline.fill(Qt::transparent);
    for (int y = 0; y < outline.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(outline.scanLine(y));
        for (int x = 0; x < outline.width(); ++x) {
            if (map.regionAt({x, y}) != region)
                continue;
            const int depth = depthInside(map, region, {x, y}, DarkWidth + LightWidth);
            if (depth <= DarkWidth)
                row[x] = Dark;
            else if (depth <= DarkWidth + LightWidth)
                row[x] = Light;
        }
    }
    return outline;
}
