// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which way an arrow key leads on the map of regions.
#pragma once

#include <QPoint>

class RegionMap;

// The region that lies in `direction` (a step of one image pixel left, up, right or down)
// from `from` on the drawn map, as the map generator found it; `from` itself when none
// does, or for any other step.
int regionInDirection(const RegionMap &map, int from, QPoint direction);
