// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the province centres stand among the hotspots: pointing at a centre's dot must
// name its region, so the dot lies wholly over hotspots of that region.
#pragma once

#include <Eigen/Core>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace mapgen {

// Whether every pixel that the disc touches belongs to a hotspot of `region`.
bool UnderRegionHotspots(int region, QPointF centre, double radius);
// The share of the pixels that the box touches that do not; 0 where pointing anywhere at
// the box names the region.
double ShareOffRegionHotspots(int region, const QRectF &box);

// The point nearest p inside the region's hotspot rectangles, each shrunk by `margin`
// pixels; nothing where p lies inside one already.
std::optional<Eigen::Vector2d> NearestInsideHotspots(int region, const Eigen::Vector2d &p,
                                                     double margin);

} // namespace mapgen
