// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionarrows.h"

#include "classify.h"

#include "hotspots.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace mapgen {
namespace {

// A border pixel counts for an arrow where it lies within this many degrees of the heading
// as seen from the town: as far as a pupil would still call it that way. It counts the
// more the nearer it lies to the heading, down to nothing at the fan's edges.
constexpr double Fan = 30;
// A region is among an arrow's choices where it lies across at least this part of what the
// region (or the land's end) across most of the border facing that way does: enough for
// the second region on a side to come back (София → Пазарджик), not for one a pupil would
// not call that way.
constexpr double ShareOfMost = 0.25;

constexpr int Count = regions::RegionCount;
constexpr int LandsEnd = Count; // the last entry of a Shares
constexpr int Unset = -1;

// The share of the border facing one way that each region lies across, and the land's end.
using Shares = std::array<double, Count + 1>;
using SharesByArrow = std::array<std::array<Shares, Headings.size()>, Count>;
using Touching = std::set<std::pair<int, int>>;

// The arrows right and down: every pair holds one of them, with the opposite arrow.
constexpr std::size_t Right = 2, Down = 3;
static_assert(Headings[Right].word == "right" && Headings[Down].word == "down");

// One pixel on, for each heading.
constexpr std::array<QPoint, Headings.size()> Steps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

// How many degrees the way `way` turns off heading h, either side.
double degreesOff(QPointF way, std::size_t h)
{
    const double towards = std::atan2(way.y(), way.x()) * 180 / std::numbers::pi;
    return std::abs(std::remainder(towards - Headings[h].degrees, 360.0));
}

// For each region and heading, what lies across the stretch of its border facing that way.
SharesByArrow lookEachWay(const std::vector<int> &filled, const std::array<QPointF, Count> &dots)
{
    const auto regionAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= regions::ImageWidth || y >= regions::ImageHeight
                   ? NoRegion
                   : ShownAt(filled, x, y);
    };
    SharesByArrow across{};
    for (int y = 0; y < regions::ImageHeight; ++y)
        for (int x = 0; x < regions::ImageWidth; ++x) {
            const int region = ShownAt(filled, x, y);
            if (region == NoRegion)
                continue;
            const QPointF way = QPointF(x + 0.5, y + 0.5) - dots[std::size_t(region)];
            for (std::size_t h = 0; h < Headings.size(); ++h) {
                const int beyond = regionAt(x + Steps[h].x(), y + Steps[h].y());
                if (const double off = degreesOff(way, h); beyond != region && off < Fan)
                    across[std::size_t(region)][h]
                          [std::size_t(beyond == NoRegion ? LandsEnd : beyond)] += 1 - off / Fan;
            }
        }
    for (auto &byHeading : across)
        for (Shares &shares : byHeading) {
            double all = 0;
            for (const double s : shares)
                all += s;
            if (all == 0) // no border that way at all: the land ends there
                shares[LandsEnd] = all = 1;
            for (double &s : shares)
                s /= all;
        }
    return across;
}

bool touch(const Touching &touching, int a, int b)
{
    return touching.contains({std::min(a, b), std::max(a, b)});
}

// Pairs arrows, the pairs whose regions see each other best first; the others stay Unset.
ArrowTargets pairedArrows(const SharesByArrow &across, const Touching &touching)
{
    const auto share = [&](int from, std::size_t h, int to) {
        return across[std::size_t(from)][h][std::size_t(to)];
    };
    const auto chooses = [&](int from, std::size_t h, int to) {
        const Shares &shares = across[std::size_t(from)][h];
        return touch(touching, from, to)
               && share(from, h, to) >= ShareOfMost * *std::ranges::max_element(shares);
    };
    // Every arrow right or down with the opposite arrow of one of its choices, and how well
    // the two regions see each other: the smaller of the two shares.
    std::vector<std::tuple<double, int, std::size_t, int>> pairs;
    for (int from = 0; from < Count; ++from)
        for (const std::size_t h : {Right, Down})
            for (int to = 0; to < Count; ++to)
                if (chooses(from, h, to) && chooses(to, Opposite(h), from))
                    pairs.emplace_back(std::min(share(from, h, to), share(to, Opposite(h), from)),
                                       from, h, to);
    std::ranges::stable_sort(pairs, std::greater{}, [](const auto &p) { return std::get<0>(p); });

    ArrowTargets targets;
    for (auto &row : targets)
        row.fill(Unset);
    Touching paired;
    for (const auto &[seen, from, h, to] : pairs)
        if (targets[std::size_t(from)][h] == Unset && targets[std::size_t(to)][Opposite(h)] == Unset
            && paired.emplace(std::min(from, to), std::max(from, to)).second) {
            targets[std::size_t(from)][h] = to;
            targets[std::size_t(to)][Opposite(h)] = from;
        }
    return targets;
}

} // namespace

bool LiesThatWay(QPointF from, QPointF to, std::size_t h)
{
    const QPointF way = to - from;
    return way.x() * Steps[h].x() + way.y() * Steps[h].y() > 0;
}

ArrowTargets RegionArrows(const std::vector<int> &filled, const std::array<QPointF, Count> &dots,
                          const Touching &touching)
{
    const SharesByArrow across = lookEachWay(filled, dots);
    ArrowTargets targets = pairedArrows(across, touching);
    // The arrows left over.
    for (int from = 0; from < Count; ++from)
        for (std::size_t h = 0; h < Headings.size(); ++h)
            if (int &target = targets[std::size_t(from)][h]; target == Unset) {
                const Shares &shares = across[std::size_t(from)][h];
                const int most = int(std::ranges::max_element(shares) - shares.begin());
                target = most == LandsEnd || !touch(touching, from, most) ? from : most;
            }

    // The arrows that stay lead back, where a region's opposite arrow comes here; where
    // several do, to the one whose town lies nearest the heading.
    const ArrowTargets ruled = targets;
    for (int from = 0; from < Count; ++from)
        for (std::size_t h = 0; h < Headings.size(); ++h) {
            const QPointF town = dots[std::size_t(from)];
            int &target = targets[std::size_t(from)][h];
            for (int back = 0; back < Count; ++back)
                if (ruled[std::size_t(from)][h] == from && back != from
                    && ruled[std::size_t(back)][Opposite(h)] == from && touch(touching, from, back)
                    && LiesThatWay(town, dots[std::size_t(back)], h)
                    && (target == from
                        || degreesOff(dots[std::size_t(back)] - town, h)
                               < degreesOff(dots[std::size_t(target)] - town, h)))
                    target = back;
        }
    return targets;
}

} // namespace mapgen
