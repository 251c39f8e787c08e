// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "centrehotspots.h"

#include "hotspots.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace mapgen {
namespace {

bool ownedByRegion(int region, int x, int y)
{
    const std::optional<int> hotspot = regions::HotspotAt(x, y);
    return hotspot && regions::Hotspots[std::size_t(*hotspot)].region == region;
}

// The share of the pixels of `bounds` that the shape touches, as `touches` tells, that
// belong to no hotspot of the region.
double shareOff(int region, const QRectF &bounds,
                const std::function<bool(const QRectF &pixel)> &touches)
{
    int touched = 0, off = 0;
    // The floor keeps a partly covered first pixel, and the strict upper bound leaves out one that
    // starts exactly at the edge: from 2.5 to 4 the loop visits 2 and 3.
    for (int y = int(std::floor(bounds.top())); y < bounds.bottom(); ++y)
        for (int x = int(std::floor(bounds.left())); x < bounds.right(); ++x)
            if (touches(QRectF(x, y, 1, 1)))
                ++touched, off += !ownedByRegion(region, x, y);
    // A shape that touches no pixel, such as a disc of radius 0, counts as wholly on the region.
    return touched ? double(off) / touched : 0;
}

} // namespace

bool UnderRegionHotspots(int region, QPointF centre, double radius)
{
    const QRectF bounds(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    const auto touches = [&](const QRectF &pixel) {
        // Clamping the centre to the pixel gives the pixel's nearest point. With centre (5, 5) and
        // radius 1.2, pixel (3, 3) lies within the bounds, but its nearest corner (4, 4) gives 2
        // against 1.44, so it is not touched.
        const double dx = std::clamp(centre.x(), pixel.left(), pixel.right()) - centre.x(),
                     dy = std::clamp(centre.y(), pixel.top(), pixel.bottom()) - centre.y();
        return dx * dx + dy * dy < radius * radius;
    };
    return shareOff(region, bounds, touches) == 0;
}

double ShareOffRegionHotspots(int region, const QRectF &box)
{
    return shareOff(region, box, [&](const QRectF &pixel) { return pixel.intersects(box); });
}

std::optional<Eigen::Vector2d> NearestInsideHotspots(int region, const Eigen::Vector2d &p,
                                                     double margin)
{
    std::optional<Eigen::Vector2d> nearest;
    double distance = std::numeric_limits<double>::max();
    for (const regions::Hotspot &hotspot : regions::Hotspots) {
        if (hotspot.region != region)
            continue;
        // The rectangle covers its pixels, from its left edge to its right pixel's right.
        const regions::PixelRect &r = hotspot.rect;
        const Eigen::Vector2d low(r.left + margin, r.top + margin),
            high(r.left + r.width - margin, r.top + r.height - margin);
        // A rectangle narrower than twice the margin has no inside left, and clamping to its
        // crossed bounds would give a false target.
        if ((low.array() > high.array()).any())
            continue;
        const Eigen::Vector2d inside = p.cwiseMax(low).cwiseMin(high);
        const double d = (inside - p).norm();
        // Clamping leaves a point already inside unchanged, so the exact comparison holds, and
        // this discards any target found earlier.
        if (d == 0)
            return std::nullopt;
        if (d < distance)
            distance = d, nearest = inside;
    }
    // Also empty when no rectangle of the region is big enough for the margin.
    return nearest;
}

} // namespace mapgen
