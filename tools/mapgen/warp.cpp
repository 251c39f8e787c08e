/*
 * Evaluates a smooth map from image points to the plane as a cubic B-spline over a lattice of
 * control points, whose x and y lie side by side in controls_. Both the value and the Jacobian are
 * sums over the 16 control points that influence() finds, and inverse() uses the two together. A
 * new warp has all its controls at zero and sends every point to the origin, so it has no inverse
 * until they are set.
 */
#include "warp.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>

namespace mapgen {
namespace {

// The four cubic B-spline weights at t in [0, 1) and their derivatives.
void bspline(double t, std::array<double, 4> &w, std::array<double, 4> &dw)
{
    // The weights sum to 1 and the derivatives to 0 for any t; at t = 0 the weights are 1/6, 4/6,
    // 1/6 and 0.
    const double s = 1 - t;
    w = {s * s * s / 6, (3 * t * t * t - 6 * t * t + 4) / 6, (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6, t * t * t / 6};
    dw = {-s * s / 2, (3 * t * t - 4 * t) / 2, (-3 * t * t + 2 * t + 1) / 2, t * t / 2};
}

} // namespace

// Control point (i, j) sits at image point ((i - 1)·spacing, (j - 1)·spacing).
Warp::Warp(int width, int height, double spacing)
    : spacing_(spacing),
      columns_(static_cast<int>(std::floor(width / spacing)) + 4),
      rows_(static_cast<int>(std::floor(height / spacing)) + 4),
      controls_(Eigen::VectorXd::Zero(2 * columns_ * rows_))
{
}

void Warp::setAffine(const Eigen::Matrix2d &linear, const Eigen::Vector2d &offset)
{
    // Cubic B-splines reproduce linear functions from their values at the knots.
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i)
            controls_.segment<2>(2 * pointIndex(i, j)) = linear * Eigen::Vector2d((i - 1) * spacing_, (j - 1) * spacing_) + offset;
}

Warp::Influence Warp::influence(const Eigen::Vector2d &p) const
{
    const double u = p.x() / spacing_, v = p.y() / spacing_;
    // Points beyond the lattice continue its outermost cells.
    const int ku = std::clamp(static_cast<int>(std::floor(u)), 0, columns_ - 4);
    // With height 329 and spacing 16 there are 20 + 4 = 24 rows, so kv stops at 20 and the four
    // rows used end at 23, the last one.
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
            influence.dx[k] = dwu[std::size_t(a)] * wv[std::size_t(b)] / spacing_;
            influence.dy[k] = wu[std::size_t(a)] * dwv[std::size_t(b)] / spacing_;
        }
    return influence;
}

Eigen::Vector2d Warp::operator()(const Eigen::Vector2d &p) const
{
    const Influence in = influence(p);
    Eigen::Vector2d q = Eigen::Vector2d::Zero();
    for (std::size_t k = 0; k < 16; ++k)
        q += in.weight[k] * controls_.segment<2>(2 * in.point[k]);
    return q;
}

Eigen::Matrix2d Warp::jacobian(const Eigen::Vector2d &p) const
{
    const Influence in = influence(p);
    Eigen::Matrix2d j = Eigen::Matrix2d::Zero();
    for (std::size_t k = 0; k < 16; ++k) {
        j.col(0) += in.dx[k] * controls_.segment<2>(2 * in.point[k]);
        j.col(1) += in.dy[k] * controls_.segment<2>(2 * in.point[k]);
    }
    return j;
}

Eigen::Vector2d Warp::inverse(const Eigen::Vector2d &q, Eigen::Vector2d p) const
{
    // Newton's method, which lands on an affine warp's answer in one step. After 20 rounds the
    // latest p is returned even if the steps have not become small, so the start should lie near
    // the answer.
    for (int iteration = 0; iteration < 20; ++iteration) {
        const Eigen::Vector2d step = jacobian(p).inverse() * ((*this)(p) - q);
        p -= step;
        if (step.norm() < 1e-7)
            break;
    }
    return p;
}

} // namespace mapgen
