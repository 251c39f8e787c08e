// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting arrows by hand over the rule's, each checked against the drawn map.
#pragma once

#include "arrowsbyhand.h"
#include "regionarrows.h"

#include <QStringList>

#include <span>

namespace mapgen {

// Sets each arrow of `byHand` in `arrows`, over what the rule found. Returns a line for each
// that is refused, and then sets none: a name that is no region's, a heading that is none
// of the four, an arrow set twice, or one to a region that does not touch the region it
// leaves (a pair of `touching`) or whose town (in `dots`) does not lie that way.
QStringList SetArrowsByHand(ArrowTargets &arrows, std::span<const HandArrow> byHand,
                            const std::array<QPointF, regions::RegionCount> &dots,
                            const std::set<std::pair<int, int>> &touching);

} // namespace mapgen
