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

// What lies each way of a region is read off its border: the stretch of it that faces
// that way (each pixel of the region whose neighbour that way is not the region) and lies
// within 30° of the heading as seen from the town, the middle counting most; each region
// across it, or the land's end, takes its share. An arrow's choices are the regions
// touching (a pair of `touching`, as TouchingRegions gives them) across a good part of
// that stretch. Arrows are then paired, the pairs whose two regions see each other best
// first: an arrow and the opposite arrow of one of its choices, that has this region among
// its own, lead to each other, unless either is paired already or the two regions are.
// An arrow left over leads to the region across most of its stretch, and stays where the
// land ends across most of it; one that stays leads back to a touching region that lies
// that way where that region's opposite arrow leads here.
ArrowTargets RegionArrows(const std::vector<int> &filled,
                          const std::array<QPointF, regions::RegionCount> &dots,
                          const std::set<std::pair<int, int>> &touching);

} // namespace mapgen
