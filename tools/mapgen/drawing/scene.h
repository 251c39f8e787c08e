// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map laid out in picture pixels: the geodata carried through the projection and the
// fitted warp, with the town labels placed. Drawn at any scale from the same geometry.
#pragma once

#include "atlas.h"
#include "geodata.h"
#include "labels.h"
#include "palette.h"
#include "warp.h"

#include <QImage>
#include <QPainterPath>

#include <array>
#include <vector>

namespace mapgen {

struct Scene {
    struct Fill {
        int region;
        QPainterPath path;
    };
    struct Centre {
        QString name;
        int region;
        QPointF dot;
    };
    std::vector<Fill> fills;                                        // one per province
    std::array<Rgb, regions::RegionCount> fillColours = RegionFill; // by region
    QPainterPath land;                                              // the whole country
    QPainterPath provinceBorders;    // province outlines, the country's outline among them
    QPainterPath municipalBorders;   // municipality outlines
    std::vector<Centre> centres;     // the province centres
    std::vector<QPointF> towns;      // dots of the other towns
    std::vector<PlacedLabel> labels; // names of the province centres, in the same order
    std::vector<QString> crowded;    // centres whose dot or label is not wholly in their region
    std::vector<QString> unnamed;    // centres whose dot is not wholly over their region's hotspots
};

// A province centre's dot: its radius, the width of the white rim drawn around it (half of
// it outside), and how far the two reach.
inline constexpr double CentreDotRadius = 1.6, CentreDotRim = 0.6;
inline constexpr double CentreDotOuterRadius = CentreDotRadius + CentreDotRim / 2;

// Carries the geodata onto the picture by the warp's inverse and places the labels.
// Throws std::runtime_error when the labels' font is not installed.
Scene BuildScene(const GeoData &data, const Atlas &atlas, const Warp &warp);

// The picture at `scale` times 500 × 329.
QImage Render(const Scene &scene, int scale);

} // namespace mapgen
