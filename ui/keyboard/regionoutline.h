// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of the region chosen from the keyboard: a band along the inside of the region's
// drawn border, black next to the border and white within, so that it stands out against
// every fill of the map (all light) and against the dark lines alike.
#pragma once

#include <QImage>

class RegionMap;

// An image of the region's bounds, transparent but for the band around region, whose offset()
// is where its top-left pixel lies on the map. Drawn over the map pixel for pixel, or scaled
// without smoothing, it stays crisp at any density. A null image where the map draws none of
// the region.
QImage regionOutline(const RegionMap &map, int region);
