// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The warp from image pixels to the projected plane: a uniform cubic B-spline over a
// lattice of control points laid across the picture. Every plain fit (scale and shift)
// is one such warp too, so the fit starts from a plain fit and bends it.
#pragma once

#include <Eigen/Core>

#include <array>

namespace mapgen {

class Warp {
public:
    // A lattice with control points `spacing` pixels apart that covers width × height.
    Warp(int width, int height, double spacing);

    double spacing() const { return spacing_; }

    // The same warp on a lattice of half the spacing, exactly (B-spline subdivision).
    Warp refined() const;

    // Sets every control point so that the warp is the affine map p ↦ linear·p + offset.
    void setAffine(const Eigen::Matrix2d &linear, const Eigen::Vector2d &offset);

    // The plane point (km) shown at image point p.
    Eigen::Vector2d operator()(const Eigen::Vector2d &p) const;
    // Its derivative by p: km per pixel.
    Eigen::Matrix2d jacobian(const Eigen::Vector2d &p) const;
    // The image point that shows plane point q, found by Newton's method from `guess`.
    Eigen::Vector2d inverse(const Eigen::Vector2d &q, Eigen::Vector2d guess) const;

    // The 16 control points that move image point p, with their weights and the weights'
    // derivatives by x and y. The warp is linear in the control points.
    struct Influence {
        std::array<int, 16> point;
        std::array<double, 16> weight, dx, dy;
    };
    Influence influence(const Eigen::Vector2d &p) const;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int pointIndex(int column, int row) const { return row * columns_ + column; }

    // Control points as x0, y0, x1, y1, ... (km on the plane).
    Eigen::VectorXd &controls() { return controls_; }
    const Eigen::VectorXd &controls() const { return controls_; }

private:
    int width_, height_;
    double spacing_;
    int columns_, rows_;
    Eigen::VectorXd controls_;
};

} // namespace mapgen
