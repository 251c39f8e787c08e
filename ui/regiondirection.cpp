// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regiondirection.h"

#include "regionmap.h"

// Turns a unit step into an arrow's stored target; the look-up indexes by `from` unchecked, so it
// must be a region's number.
int regionInDirection(const RegionMap &map, int from, QPoint direction)
{
    if (direction == QPoint(-1, 0))
        return map.arrowTarget(from, RegionMap::Left);
    if (direction == QPoint(0, -1))
        return map.arrowTarget(from, RegionMap::Up);
    if (direction == QPoint(1, 0))
        return map.arrowTarget(from, RegionMap::Right);
    if (direction == QPoint(0, 1))
        return map.arrowTarget(from, RegionMap::Down);
    // Diagonal, zero or longer steps, such as (-2, 0), end here.
    return from;
}
