// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "handarrows.h"

#include <algorithm>
#include <optional>

namespace mapgen {
namespace {

// Applies a list of arrows given by name to the table of targets, all together or not at all.
// SetArrowsByHand turns the names into indices with the lookups, puts each arrow through a chain
// of tests, and reports the first one it fails. Arrows that pass go into a copy of the table,
// which replaces the caller's only when nothing was refused.
std::optional<int> regionNamed(std::string_view name)
{
    for (int r = 0; r < regions::RegionCount; ++r)
        if (regions::Regions[std::size_t(r)].name == name)
            return r;
    return std::nullopt;
}

// The position in Headings is also the second index into ArrowTargets.
std::optional<std::size_t> headingNamed(std::string_view word)
{
    const auto heading = std::ranges::find(Headings, word, &Heading::word);
    return heading == Headings.end() ? std::nullopt
                                     : std::optional(std::size_t(heading - Headings.begin()));
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QStringList SetArrowsByHand(ArrowTargets &arrows, std::span<const HandArrow> byHand,
                            const std::array<QPointF, regions::RegionCount> &dots,
                            const std::set<std::pair<int, int>> &touching)
{
    QStringList refused;
    ArrowTargets set = arrows;
    std::set<std::pair<int, std::size_t>> seen;
    for (const HandArrow &arrow : byHand) {
        const QString named = "the arrow set by hand " + text(arrow.heading) + " from "
                              + text(arrow.from) + " to " + text(arrow.to) + ": ";
        const std::optional<int> from = regionNamed(arrow.from), to = regionNamed(arrow.to);
        const std::optional<std::size_t> h = headingNamed(arrow.heading);
        // These two tests come first because the later ones dereference the indices. If both names
        // are unknown, only the one the arrow leaves from is reported.
        if (!from || !to) {
            refused << named + "no region is named " + text(!from ? arrow.from : arrow.to);
        } else if (!h) {
            // From here on both regions are known, and past this branch the heading is too.
            refused << named + "the heading is none of left, up, right and down";
        } else if (!seen.emplace(*from, *h).second) {
            // The test itself records the pair, so an arrow refused by a later test still counts
            // as the first of its region and heading.
            refused << named + "that arrow is set more than once";
        } else if (!touching.contains({std::min(*from, *to), std::max(*from, *to)})) {
            // Pairs are looked up with the smaller index first: an arrow from 5 to 2 asks for {2,
            // 5}.
            refused << named + text(arrow.to) + " does not touch " + text(arrow.from)
                           + " on the map";
        } else if (!LiesThatWay(dots[std::size_t(*from)], dots[std::size_t(*to)], *h)) {
            refused << named + "the town of " + text(arrow.to) + " lies no further "
                           + text(arrow.heading) + " than the town of " + text(arrow.from);
        } else {
            // Only this direction is set; the arrow leading back from the target stays as it was.
            set[std::size_t(*from)][*h] = *to;
        }
    }
    if (refused.isEmpty())
        arrows = set;
    return refused;
}

} // namespace mapgen
