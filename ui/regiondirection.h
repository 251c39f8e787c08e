// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which way an arrow key leads on the map of regions.
#pragma once

#include <QPoint>

class RegionMap;

// The region that touches `from` on the drawn map and whose town dot lies best in
// `direction` (a step in image pixels, y downwards) from from's dot, nearest along it
// and least off its line, among those no more
// than a little past the diagonals off it; `from` itself when none does.
int regionInDirection(const RegionMap &map, int from, QPoint direction);
