// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The regions on the projected plane, rasterised: which region lies at a point, and how
// far a point lies from each region. The fit pulls every hotspot pixel into its region by
// these distances.
#pragma once

#include "geodata.h"
#include "warpknobs.h"

#include "catalogue.h"

#include <Eigen/Core>
#include <QRectF>

#include <array>
#include <vector>

namespace mapgen {

class Atlas {
public:
    // Kilometres per raster cell.
    static constexpr double CellKm = AtlasCellKm;

    // The provinces with their rings already projected onto the plane (kilometres).
    explicit Atlas(const std::vector<Area> &provinces);

    // The region at a point of the plane, or -1 off the land.
    int regionAt(const Eigen::Vector2d &q) const;

    // Distance in kilometres from q to the region, negative inside it, and its gradient.
    double signedDistance(int region, const Eigen::Vector2d &q, Eigen::Vector2d &gradient) const;

    // The region's true area in km² and the land's.
    double area(int region) const { return areas_[static_cast<std::size_t>(region)]; }
    double landArea() const;

    // Centres of the land's raster cells with their regions, every step-th cell each way.
    struct Sample {
        Eigen::Vector2d q;
        int region;
    };
    std::vector<Sample> landSamples(int step) const;

private:
    // A signed distance field over a window of the raster around one region.
    struct Field {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<float> km;
    };

    Eigen::Vector2d toCell(const Eigen::Vector2d &q) const;

    QRectF bounds_; // of the raster on the plane
    int width_ = 0, height_ = 0;
    std::vector<signed char> region_; // row 0 is the north edge
    std::array<Field, regions::RegionCount> fields_;
    std::array<double, regions::RegionCount> areas_{};
};

} // namespace mapgen
