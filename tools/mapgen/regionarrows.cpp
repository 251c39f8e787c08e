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

} // namespace

ArrowTargets RegionArrows(const std::vector<int> &filled,
                          const std::array<QPointF, regions::RegionCount> &dots)
{
    ArrowTargets targets;
    for (int from = 0; from < regions::RegionCount; ++from) {
        std::array<Shares, Headings.size()> met;
        for (std::size_t h = 0; h < Headings.size(); ++h)
            met[h] = sharesMet(filled, from, dots[std::size_t(from)], Headings[h].degrees);
        for (std::size_t h = 0; h < Headings.size(); ++h) {
            // A region that another arrow meets more and leads to is left to that arrow
            // where this one meets another region too: from a town near the corner of its
            // region, the neighbour above may reach into the rays to the side as well.
            const auto takenElsewhere = [&](int region) {
                for (std::size_t other = 0; other < Headings.size(); ++other)
                    if (other != h && mostMet(met[other]) == region
                        && met[other][std::size_t(region)] > met[h][std::size_t(region)])
                        return true;
                return false;
            };
            std::vector<int> candidates;
            for (int r = 0; r < regions::RegionCount; ++r)
                if (met[h][std::size_t(r)] >= MinShare)
                    candidates.push_back(r);
            std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
                return met[h][std::size_t(a)] > met[h][std::size_t(b)];
            });
            const auto free = std::find_if_not(candidates.begin(), candidates.end(),
                                               takenElsewhere);
            targets[std::size_t(from)][h] = free != candidates.end() ? *free
                                            : candidates.empty()     ? from
                                                                     : candidates.front();
        }
    }
    return targets;
}

} // namespace mapgen
