// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which regions touch on the drawn map: the pairs whose filled pixels share a border.
#pragma once

#include <set>
#include <utility>
#include <vector>

namespace mapgen {

// The pairs (A < B) of regions whose pixels in `filled` (as FilledRegions gives them) meet
// along a few sides at least; regions that meet at a corner, or for a pixel or two, do not
// touch.
std::set<std::pair<int, int>> TouchingRegions(const std::vector<int> &filled);

} // namespace mapgen
