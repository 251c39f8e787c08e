// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "warp.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mapgen {
namespace {

// The four cubic B-spline weights at t in [0, 1) and their derivatives.
void bspline(double t, std::array<double, 4> &w, std::array<double, 4> &dw)
{
    // The weights sum to 1 and the derivatives to 0 for any t. At t = 0 they are 1/6, 4/6, 1/6, 0
    // and -1/2, 0, 1/2, 0.
    const double s = 1 - t;
    w = {s * s * s / 6, (3 * t * t * t - 6 * t * t + 4) / 6,
         (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6, t * t * t / 6};
    dw = {-s * s / 2, (3 * t * t - 4 * t) / 2, (-3 * t * t + 2 * t + 1) / 2, t * t / 2};
}

} // namespace

// Control point (i, j) sits at image point ((i - 1)·spacing, (j - 1)·spacing).
Warp::Warp(int width, int height, double spacing)
    : width_(width), height_(height), spacing_(spacing),
      columns_(static_cast<int>(std::floor(width / spacing)) + 4),
      rows_(static_cast<int>(std::floor(height / spacing)) + 4),
      controls_(Eigen::VectorXd::Zero(2 * columns_ * rows_))
{
}

// Overwrites every control point, so any earlier bending is lost.
void Warp::setAffine(const Eigen::Matrix2d &linear, const Eigen::Vector2d &offset)
{
    // Cubic B-splines reproduce linear functions from their values at the knots.
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i)
            controls_.segment<2>(2 * pointIndex(i, j)) =
                linear * Eigen::Vector2d((i - 1) * spacing_, (j - 1) * spacing_) + offset;
}

// Control point i sits at (i − 1)·spacing; on the finer lattice, point 2i − 1 sits on it
// and takes (c[i−1] + 6·c[i] + c[i+1]) / 8, point 2i halfway to the next and takes
// (c[i] + c[i+1]) / 2. Rows first, then columns.
Warp Warp::refined() const
{
    // The constructor sizes the finer lattice itself: width 500 at spacing 40 has 12 + 4 = 16
    // columns, at spacing 20 it has 25 + 4 = 29, not twice as many.
    Warp fine(width_, height_, spacing_ / 2);
    const auto subdivide = [](const auto &coarse, int count, int fineCount) {
        std::vector<Eigen::Vector2d> result(static_cast<std::size_t>(fineCount));
        for (int k = 0; k < fineCount; ++k) {
            // Both k = 3 and k = 4 give i = 2: the odd one sits on coarse point 2, the even one
            // halfway between points 2 and 3.
            const int i = (k + 1) / 2;
            const auto at = [&](int j) -> Eigen::Vector2d {
                return coarse(std::clamp(j, 0, count - 1));
            };
            // The two Eigen expressions differ in type, so each is made a Vector2d to give the
            // conditional one common type.
            result[std::size_t(k)] = k % 2
                                         ? Eigen::Vector2d((at(i - 1) + 6 * at(i) + at(i + 1)) / 8)
                                         : Eigen::Vector2d((at(i) + at(i + 1)) / 2);
        }
        return result;
    };
    // Holds the half-way state, with columns already fine and rows still coarse. One direction can
    // be refined after the other because each weight is a product of an x part and a y part.
    std::vector<Eigen::Vector2d> rowsRefined(std::size_t(fine.columns_) * std::size_t(rows_));
    for (int j = 0; j < rows_; ++j) {
        const auto row = subdivide(
            [&](int i) -> Eigen::Vector2d { return controls_.segment<2>(2 * pointIndex(i, j)); },
            columns_, fine.columns_);
        for (int i = 0; i < fine.columns_; ++i)
            rowsRefined[std::size_t(j) * std::size_t(fine.columns_) + std::size_t(i)] =
                row[std::size_t(i)];
    }
    for (int i = 0; i < fine.columns_; ++i) {
        const auto column = subdivide(
            [&](int j) -> Eigen::Vector2d {
                return rowsRefined[std::size_t(j) * std::size_t(fine.columns_) + std::size_t(i)];
            },
            rows_, fine.rows_);
        for (int j = 0; j < fine.rows_; ++j)
            fine.controls_.segment<2>(2 * fine.pointIndex(i, j)) = column[std::size_t(j)];
    }
    return fine;
}

// For x = 100 and spacing 40, u = 2.5, so ku = 2 and t = 0.5. The four columns used are 2 to 5,
// which sit at x = 40, 80, 120 and 160.
Warp::Influence Warp::influence(const Eigen::Vector2d &p) const
{
    const double u = p.x() / spacing_, v = p.y() / spacing_;
    // Points beyond the lattice continue its outermost cells.
    const int ku = std::clamp(static_cast<int>(std::floor(u)), 0, columns_ - 4);
    // The upper limit keeps kv + 3 on the last row. Past the edge, t leaves [0, 1) and the
    // outermost cell's polynomials simply run on, so the warp and its derivatives still have
    // values there.
    const int kv = std::clamp(static_cast<int>(std::floor(v)), 0, rows_ - 4);
    std::array<double, 4> wu, dwu, wv, dwv;
    bspline(u - ku, wu, dwu);
    bspline(v - kv, wv, dwv);
    Influence influence;
    for (int b = 0; b < 4; ++b)
        for (int a = 0; a < 4; ++a) {
            const std::size_t k = static_cast<std::size_t>(4 * b + a);
            influence.point[k] = pointIndex(ku + a, kv + b);
            influence.weight[k] = wu[std::size_t(a)] * wv[std::size_t(b)];
            // bspline differentiates by t, which is measured in cells; dividing by the spacing
            // turns that into a derivative per pixel.
            influence.dx[k] = dwu[std::size_t(a)] * wv[std::size_t(b)] / spacing_;
            influence.dy[k] = wu[std::size_t(a)] * dwv[std::size_t(b)] / spacing_;
        }
    return influence;
}

Eigen::Vector2d Warp::operator()(const Eigen::Vector2d &p) const
{
    const Influence in = influence(p);
    Eigen::Vector2d q = Eigen::Vector2d::Zero();
    // Each control point takes two neighbouring entries, x then y, hence the doubled index.
    for (std::size_t k = 0; k < 16; ++k)
        q += in.weight[k] * controls_.segment<2>(2 * in.point[k]);
    return q;
}

Eigen::Matrix2d Warp::jacobian(const Eigen::Vector2d &p) const
{
    const Influence in = influence(p);
    Eigen::Matrix2d j = Eigen::Matrix2d::Zero();
    for (std::size_t k = 0; k < 16; ++k) {
        // Column 0 is the change of the plane point along image x, column 1 along image y.
        j.col(0) += in.dx[k] * controls_.segment<2>(2 * in.point[k]);
        j.col(1) += in.dy[k] * controls_.segment<2>(2 * in.point[k]);
    }
    return j;
}

// Parameter p starts as the caller's guess and is refined in place. Newton's method converges only
// from a reasonably near start, which is why Mapper passes in a straight approximation.
Eigen::Vector2d Warp::inverse(const Eigen::Vector2d &q, Eigen::Vector2d p) const
{
    for (int iteration = 0; iteration < 20; ++iteration) {
        // The residual is in km and the Jacobian in km per pixel, so the step comes out in pixels.
        const Eigen::Vector2d step = jacobian(p).inverse() * ((*this)(p)-q);
        p -= step;
        // Tested after the step is applied, so the last small correction is kept. If 20 rounds
        // pass without reaching this limit, the latest estimate is returned as it stands.
        if (step.norm() < 1e-7)
            break;
    }
    return p;
}

} // namespace mapgen
