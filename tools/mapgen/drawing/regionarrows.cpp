// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionarrows.h"

#include "classify.h"

#include "hotspots.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mapgen {
namespace {

// The rays fan out this many degrees to either side of the heading, one every RayStep
// degrees: as far as a pupil would still call a region "that way". A ray counts the more
// the nearer it runs to the heading, down to nearly nothing at the fan's edges.
constexpr int RayFan = 30, RayStep = 2;
// A ray crosses this many pixels off the land, where the border bends in (a river's
// loop, a notch), and goes on to the land beyond.
constexpr double MaxGap = 10;
// A region that less than this share of the fan's weight meets lies no way at all.
constexpr double MinShare = 0.05;
// How far along a ray each step goes, in pixels.
constexpr double Step = 0.25;

// The first region other than `from` that the ray meets before it leaves the land for
// good or the picture ends; NoRegion when none.
int firstMet(const std::vector<int> &filled, int from, QPointF start, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    const QPointF step(std::cos(angle), std::sin(angle));
    double offLand = 0;
    for (int k = 0;; ++k) {
        const QPointF p = start + k * Step * step;
        const int x = int(std::floor(p.x())), y = int(std::floor(p.y()));
        if (x < 0 || y < 0 || x >= regions::ImageWidth || y >= regions::ImageHeight)
            return NoRegion;
        const int region = ShownAt(filled, x, y);
        if (region == NoRegion) {
            if ((offLand += Step) > MaxGap)
                return NoRegion;
        } else if (region != from) {
            return region;
        } else {
            offLand = 0;
        }
    }
}

using Shares = std::array<double, regions::RegionCount>;

// The share of the fan's weight that meets each region first.
Shares sharesMet(const std::vector<int> &filled, int from, QPointF start, double degrees)
{
    Shares share{};
    double fan = 0;
    for (int off = -RayFan; off <= RayFan; off += RayStep) {
        const double weight = 1 - std::abs(off) / double(RayFan + RayStep);
        fan += weight;
        if (const int met = firstMet(filled, from, start, degrees + off); met != NoRegion)
            share[std::size_t(met)] += weight;
    }
    for (double &s : share)
        s /= fan;
    return share;
}

int mostMet(const Shares &share)
{
    return int(std::max_element(share.begin(), share.end()) - share.begin());
}

// What the rays of each arrow of each region meet, by region and heading.
using MetByArrow = std::array<std::array<Shares, Headings.size()>, regions::RegionCount>;

// The region the rays of arrow h from `from` meet most, unless another arrow meets it
// more and leads to it and this one meets another region too: from a town near the
// corner of its region, the neighbour above may reach into the rays to the side as well.
int firstChoice(const MetByArrow &met, int from, std::size_t h)
{
    const auto &mine = met[std::size_t(from)];
    const auto takenElsewhere = [&](int region) {
        for (std::size_t other = 0; other < Headings.size(); ++other)
            if (other != h && mostMet(mine[other]) == region
                && mine[other][std::size_t(region)] > mine[h][std::size_t(region)])
                return true;
        return false;
    };
    std::vector<int> candidates;
    for (int r = 0; r < regions::RegionCount; ++r)
        if (mine[h][std::size_t(r)] >= MinShare)
            candidates.push_back(r);
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
        return mine[h][std::size_t(a)] > mine[h][std::size_t(b)];
    });
    const auto free = std::find_if_not(candidates.begin(), candidates.end(), takenElsewhere);
    return free != candidates.end() ? *free : candidates.empty() ? from : candidates.front();
}

bool leadsTo(const ArrowTargets &targets, int from, int to)
{
    return std::ranges::find(targets[std::size_t(from)], to) != targets[std::size_t(from)].end();
}

// Whether the region that arrow h of `from` leads to is one press from `from` without
// that arrow: by another arrow of `from`, or by one of its own.
bool joinedWithout(const ArrowTargets &targets, int from, std::size_t h)
{
    const int to = targets[std::size_t(from)][h];
    for (std::size_t other = 0; other < Headings.size(); ++other)
        if (other != h && targets[std::size_t(from)][other] == to)
            return true;
    return leadsTo(targets, to, from);
}

// Whether the town at `to` lies within the rays' fan around the heading from `from`: as
// far as a pupil would still call it that way.
bool withinFan(QPointF from, QPointF to, double degrees)
{
    const QPointF way = to - from;
    const double towards = std::atan2(way.y(), way.x()) * 180 / std::numbers::pi;
    return std::abs(std::remainder(towards - degrees, 360.0)) <= RayFan;
}

// Joins touching regions that no press leads between: of the arrows of either whose rays
// meet the other, whose town lies that way, and whose present target stays one press
// away without it, the one whose rays meet the other most leads there instead. A joined
// pair stays joined, so the order of the pairs only settles which of two pairs that
// want the same arrow gets it.
void joinTouching(ArrowTargets &targets, const MetByArrow &met,
                  const std::array<QPointF, regions::RegionCount> &dots,
                  const std::set<std::pair<int, int>> &touching)
{
    for (const auto &[a, b] : touching) {
        if (leadsTo(targets, a, b) || leadsTo(targets, b, a))
            continue;
        int bestFrom = NoRegion;
        std::size_t bestHeading = 0;
        double bestShare = 0;
        for (const auto &[from, to] : {std::pair{a, b}, std::pair{b, a}})
            for (std::size_t h = 0; h < Headings.size(); ++h)
                if (const double share = met[std::size_t(from)][h][std::size_t(to)];
                    share >= MinShare && share > bestShare
                    && withinFan(dots[std::size_t(from)], dots[std::size_t(to)],
                                 Headings[h].degrees)
                    && joinedWithout(targets, from, h))
                    bestFrom = from, bestHeading = h, bestShare = share;
        if (bestFrom != NoRegion)
            targets[std::size_t(bestFrom)][bestHeading] = bestFrom == a ? b : a;
    }
}

} // namespace

ArrowTargets RegionArrows(const std::vector<int> &filled,
                          const std::array<QPointF, regions::RegionCount> &dots,
                          const std::set<std::pair<int, int>> &touching)
{
    MetByArrow met;
    for (int from = 0; from < regions::RegionCount; ++from)
        for (std::size_t h = 0; h < Headings.size(); ++h)
            met[std::size_t(from)][h] = sharesMet(filled, from, dots[std::size_t(from)],
                                                  Headings[h].degrees);
    ArrowTargets targets;
    for (int from = 0; from < regions::RegionCount; ++from)
        for (std::size_t h = 0; h < Headings.size(); ++h)
            targets[std::size_t(from)][h] = firstChoice(met, from, h);
    joinTouching(targets, met, dots, touching);
    return targets;
}

} // namespace mapgen
