// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How well the arrows let a pupil go there and back.
#pragma once

#include "regionarrows.h"

#include <set>
#include <utility>
#include <vector>

namespace mapgen {

struct ArrowFigures {
    int moves = 0;  // arrows that lead to another region
    int undone = 0; // those of them whose way the opposite arrow leads back
    // The pairs of touching regions (A < B) where a press leads from one to the other but
    // none back.
    std::vector<std::pair<int, int>> oneWay;
};

ArrowFigures MeasureArrows(const ArrowTargets &arrows,
                           const std::set<std::pair<int, int>> &touching);

} // namespace mapgen
