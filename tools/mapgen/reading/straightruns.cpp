// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "straightruns.h"

#include "classify.h"
#include "hotspots.h"

#include <algorithm>
#include <utility>

namespace mapgen {
namespace {

constexpr int Width = regions::ImageWidth, Height = regions::ImageHeight;

} // namespace

double StraightRunShare(const std::vector<int> &shown)
{
    // Walks the unit edges between neighbouring pixels along one line of them; `across`
    // gives the two pixels on either side of the k-th edge.
    int border = 0, straight = 0;
    const auto walk = [&](int length, auto across) {
        int run = 0;
        std::pair<int, int> previous{NoRegion, NoRegion};
        const auto close = [&] {
            if (run >= StraightRun)
                straight += run;
            run = 0;
        };
        for (int k = 0; k < length; ++k) {
            const auto [a, b] = across(k);
            if (a == NoRegion || b == NoRegion || a == b) {
                close();
                previous = {NoRegion, NoRegion};
                continue;
            }
            ++border;
            const std::pair<int, int> pair = std::minmax(a, b);
            if (pair != previous)
                close();
            previous = pair;
            ++run;
        }
        close();
    };
    for (int x = 0; x + 1 < Width; ++x)
        walk(Height, [&](int y) {
            return std::pair{ShownAt(shown, x, y), ShownAt(shown, x + 1, y)};
        });
    for (int y = 0; y + 1 < Height; ++y)
        walk(Width, [&](int x) {
            return std::pair{ShownAt(shown, x, y), ShownAt(shown, x, y + 1)};
        });
    return border ? double(straight) / border : 0;
}

} // namespace mapgen
