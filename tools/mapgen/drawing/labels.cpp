// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels.h"

#include "centrehotspots.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mapgen {
namespace {

constexpr double DotGap = 2.0;    // from the dot's centre to the text's box, at least
constexpr double MaxGap = 12.0;   // and at most
constexpr double Step = 1.0;      // between the places tried
constexpr double Clearance = 1.0; // kept free around every box
constexpr double NotClear = 20;   // the price of a label that a border or the edge cuts
// The price of a label wholly off its region's hotspots, where pointing at it names
// another region or none; in proportion for a part of it.
constexpr double OffHotspots = 8;

struct Candidate {
    QString text;
    QRectF box;
    double preference; // smaller is better
};

// Boxes around the anchor: right, left, above and below it first, then farther off and
// round the corners, up to MaxGap from the dot; a two-word name also split over two lines.
std::vector<Candidate> candidates(const LabelRequest &request, const QFontMetricsF &metrics)
{
    std::vector<QString> texts{request.name};
    if (request.name.contains(' '))
        texts.push_back(QString(request.name).replace(' ', '\n'));
    std::vector<Candidate> result;
    const QPointF a = request.anchor;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignCenter,
                                                   texts[t]);
        // Tight vertically: Cyrillic lower case has neither tall ascenders nor deep descenders.
        const QSizeF size(bounds.width(), bounds.height() - 1);
        for (double dy = -size.height() - MaxGap; dy <= MaxGap; dy += Step)
            for (double dx = -size.width() - MaxGap; dx <= MaxGap; dx += Step) {
                const QRectF box(a + QPointF(dx, dy), size);
                // How far the box stands off the dot, across and along.
                const double gapX = std::max({box.left() - a.x(), a.x() - box.right(), 0.0});
                const double gapY = std::max({box.top() - a.y(), a.y() - box.bottom(), 0.0});
                const double gap = std::max(gapX, gapY);
                if (gap < DotGap - 1e-9 || gap > MaxGap)
                    continue;
                // Off the dot's row and column the label drifts from it: a corner costs more.
                const double drift = std::min(std::abs(box.center().x() - a.x()) / size.width(),
                                              std::abs(box.center().y() - a.y()) / size.height());
                result.push_back(
                    {texts[t], box, 0.15 * (gap - DotGap) + 0.5 * drift + 0.4 * double(t)});
            }
    }
    return result;
}

double overlap(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.adjusted(-Clearance, -Clearance, Clearance, Clearance) & b;
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// What a box costs where it stands, apart from the other labels: nothing where the label
// and its halo stand clear in its own region; else a price that any other place in the
// region beats, and more the more of it lies on other land, and far more, on sea or
// beyond the picture's edge.
double groundCost(const QRectF &box, int region, const RegionLookup &regionAt)
{
    // The halo, and half a border line beyond it, must stay off the border.
    const double reach = LabelHalo + 0.5;
    const QRectF halo = box.adjusted(-reach, -reach, reach, reach);
    const int columns = int(std::ceil(halo.width())), rows = int(std::ceil(halo.height()));
    double cost = 0;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const int shown = regionAt(QPointF(halo.left() + halo.width() * column / columns,
                                               halo.top() + halo.height() * row / rows));
            cost += shown < 0 ? 60 : shown != region ? 10 : 0;
        }
    return cost > 0 ? NotClear + cost / ((rows + 1) * (columns + 1)) : 0;
}

} // namespace

std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest> &requests, const QFont &font,
                                     const std::vector<QPointF> &dots, const RegionLookup &regionAt)
{
    const QFontMetricsF metrics(font);
    std::vector<std::vector<Candidate>> options;
    std::vector<std::vector<double>> ground;
    for (const LabelRequest &request : requests) {
        options.push_back(candidates(request, metrics));
        std::vector<double> costs;
        for (const Candidate &candidate : options.back()) {
            double cost = candidate.preference + groundCost(candidate.box, request.region, regionAt)
                          + OffHotspots * ShareOffRegionHotspots(request.region, candidate.box);
            for (const QPointF &dot : dots)
                if (candidate.box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(dot))
                    cost += 30;
            costs.push_back(cost);
        }
        ground.push_back(costs);
    }

    // Each label in turn takes its best place given the others; a few rounds settle it.
    std::vector<std::size_t> chosen(requests.size(), 0);
    std::vector<bool> placed(requests.size(), false);
    for (int round = 0; round < 4; ++round)
        for (std::size_t i = 0; i < requests.size(); ++i) {
            double best = std::numeric_limits<double>::max();
            for (std::size_t c = 0; c < options[i].size(); ++c) {
                double cost = ground[i][c];
                for (std::size_t j = 0; j < requests.size(); ++j)
                    if (j != i && placed[j])
                        cost += 5 * overlap(options[i][c].box, options[j][chosen[j]].box);
                if (cost < best)
                    best = cost, chosen[i] = c;
            }
            placed[i] = true;
        }

    std::vector<PlacedLabel> labels;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Candidate &c = options[i][chosen[i]];
        labels.push_back({c.text, c.box, groundCost(c.box, requests[i].region, regionAt) == 0});
    }
    return labels;
}

} // namespace mapgen
