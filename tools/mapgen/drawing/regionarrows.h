// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where each arrow key leads on the drawn map: to the region that a pupil looking from a
// region's town that way sees first.
#pragma once

#include "catalogue.h"

#include <QPointF>

#include <array>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace mapgen {

// The arrows, by the words regionmap.txt names them with; y points down the picture.
struct Heading {
    std::string_view word;
    double degrees; // from the picture's x axis towards its y axis
};
inline constexpr std::array<Heading, 4> Headings{
    {{"left", 180}, {"up", 270}, {"right", 0}, {"down", 90}}};

// For each region and each heading, in the order of Headings, the region the arrow leads
// to, or the region itself where nothing lies that way.
using ArrowTargets = std::array<std::array<int, Headings.size()>, regions::RegionCount>;

// Rays from each region's town dot, fanned out within 30° of the heading over the filled
// regions (one per pixel, as FilledRegions gives them), each stop at the first pixel of
// another region, or where the land ends for more than a bend of the border. The arrow
// leads to the region the rays meet most, those nearer the heading counting more, and
// stays where the rays meet (nearly) nothing. A region that another arrow meets more and
// leads to is left to that arrow where this one meets another region too.
// Two regions that touch (a pair of `touching`, as TouchingRegions gives them) but that no
// press leads between either way are joined where one's town lies within the fan of an
// arrow of the other whose rays meet it: that arrow leads there instead, as long as the
// region it led to stays one press away by another arrow, either way.
ArrowTargets RegionArrows(const std::vector<int> &filled,
                          const std::array<QPointF, regions::RegionCount> &dots,
                          const std::set<std::pair<int, int>> &touching);

} // namespace mapgen
