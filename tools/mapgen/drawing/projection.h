// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map's projection: Lambert's conformal conic on the sphere with the standard
// parallels of Bulgaria's national grid (42° and 43°20′ north, centred on 25°30′ east).
// Being conformal it keeps shapes; over the country its areas are true to 0.2 %.
#pragma once

#include <QPointF>

namespace mapgen {

// Kilometres east and north of the centre of the country.
QPointF Project(QPointF lonLat);

} // namespace mapgen
