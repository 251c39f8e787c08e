// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows set by hand: where an arrow key should lead otherwise than the generator's
// rule (regionarrows.h) finds, written down as a teacher would say it. mapgen applies them
// over the rule, and refuses, writing nothing, an arrow whose regions or heading are not
// known, or that leads to a region which does not touch the one it leaves or whose town
// does not lie that way. Edit this table rather than regionmap.txt, which the next redraw
// writes anew.
#pragma once

#include <string_view>
#include <vector>

namespace mapgen {

// "↓ from Монтана goes to Враца" is {"Монтана", "down", "Враца"}: the regions by their
// names in the catalogue, the heading as regionmap.txt names it (left, up, right, down).
struct HandArrow {
    std::string_view from, heading, to;
};

inline const std::vector<HandArrow> ArrowsByHand{};

} // namespace mapgen
