// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regiondirection.h"

#include "catalogue.h"
#include "regionmap.h"

#include <QLineF>

#include <cmath>
#include <limits>

namespace {

// A neighbour counts for an arrow within this many degrees of it: a region that lies
// up and to the left is reached by either arrow, one that lies nearly level only sideways.
constexpr qreal MaxAngle = 67.5;

// How much a pixel off the arrow's line weighs against one along it. Distance counts, so
// that a small region between two larger ones is reached: from Стара Загора up, Габрово
// just above comes before Велико Търново farther off though a little nearer the line.
constexpr qreal SidewaysWeight = 2;

} // namespace

int regionInDirection(const RegionMap &map, int from, QPoint direction)
{
    const QLineF arrow = QLineF(QPointF(), direction).unitVector();
    int best = from;
    qreal bestScore = std::numeric_limits<qreal>::max();
    for (int r = 0; r < regions::RegionCount; ++r) {
        if (r == from || !map.touch(from, r))
            continue;
        const QLineF toward(map.centre(from), map.centre(r));
        const qreal turn = arrow.angleTo(toward);
        if (std::min(turn, 360 - turn) >= MaxAngle)
            continue;
        const QPointF way = toward.p2() - toward.p1(), step = arrow.p2();
        const qreal along = way.x() * step.x() + way.y() * step.y();
        const qreal sideways = std::abs(way.x() * step.y() - way.y() * step.x());
        if (const qreal score = along + SidewaysWeight * sideways; score < bestScore)
            best = r, bestScore = score;
    }
    return best;
}
