// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "arrowfigures.h"

#include <algorithm>

namespace mapgen {

// Counts the arrows that leave their region and those the opposite arrow at the far end takes
// straight back, then picks out the touching pairs that one press crosses in a single direction.
ArrowFigures MeasureArrows(const ArrowTargets &arrows,
                           const std::set<std::pair<int, int>> &touching)
{
    ArrowFigures figures;
    for (int from = 0; from < regions::RegionCount; ++from)
        for (std::size_t h = 0; h < Headings.size(); ++h)
            if (const int to = arrows[std::size_t(from)][h]; to != from) {
                ++figures.moves;
                figures.undone += arrows[std::size_t(to)][Opposite(h)] == from;
            }
    // A way back under any heading counts here, whereas undone accepts only the opposite one.
    const auto leads = [&](int from, int to) {
        return std::ranges::find(arrows[std::size_t(from)], to) != arrows[std::size_t(from)].end();
    };
    for (const auto &[a, b] : touching)
        if (leads(a, b) != leads(b, a))
            figures.oneWay.emplace_back(a, b);
    return figures;
}

} // namespace mapgen
