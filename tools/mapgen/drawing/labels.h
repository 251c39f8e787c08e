// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the town names go: next to their dots, inside the country and, where it fits,
// inside their own region, clear of one another and of the other dots.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace mapgen {

struct LabelRequest {
    QString name;
    QPointF anchor; // the town's dot
    int region;
};

struct PlacedLabel {
    QString text; // the name, perhaps split over two lines
    QRectF box;   // where the text stands, in picture pixels
    bool clear;   // the box and its halo lie wholly in the label's own region
};

// The region shown at a point of the picture, -1 off the land.
using RegionLookup = std::function<int(QPointF)>;

// The halo drawn around every letter reaches this far beyond the text's box.
inline constexpr double LabelHalo = 0.8;

// Places every label with the font's measures; `dots` are the town dots to keep clear.
std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest> &requests, const QFont &font,
                                     const std::vector<QPointF> &dots,
                                     const RegionLookup &regionAt);

} // namespace mapgen
