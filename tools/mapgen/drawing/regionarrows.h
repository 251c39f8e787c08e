// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where each arrow key leads on the drawn map: to the region that lies that way of a
// region, as a pupil looking from its town sees it, and back again by the opposite arrow
// wherever the map allows.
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

// The heading opposite heading h, in the order of Headings.
constexpr std::size_t Opposite(std::size_t h)
{
    return (h + 2) % Headings.size();
}

// For each region and each heading, in the order of Headings, the region the arrow leads
// to, or the region itself where nothing lies that way.
using ArrowTargets = std::array<std::array<int, Headings.size()>, regions::RegionCount>;

// Whether the town at `to` lies way h of the town at `from` at all: further left for the
// arrow left, and so on.
bool LiesThatWay(QPointF from, QPointF to, std::size_t h);

// Where each arrow leads, from the filled regions (as FilledRegions gives them), the town
// dots and the touching pairs (as TouchingRegions gives them):
//  - An arrow looks at the stretch of the region's border that faces its way, within 30°
//    of the heading as seen from the town, and at what lies across it: regions, or the
//    land's end. The touching regions across a good part of it are its choices.
//  - An arrow is paired with the opposite arrow of one of its choices that has this region
//    among its own, the pairs whose regions see each other best first, each arrow and each
//    pair of regions once; paired arrows lead to each other.
//  - An arrow left over leads to what lies across most of its stretch, and stays at the
//    land's end; one that stays leads back to a touching region whose town lies that way
//    and whose opposite arrow leads here.
ArrowTargets RegionArrows(const std::vector<int> &filled,
                          const std::array<QPointF, regions::RegionCount> &dots,
                          const std::set<std::pair<int, int>> &touching);

} // namespace mapgen
