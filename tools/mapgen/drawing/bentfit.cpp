// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bentfit.h"

#include "centrehotspots.h"
#include "fitterms.h"
#include "leastsquares.h"

#include "hotspots.h"

#include <Eigen/Dense>
#include <Eigen/SparseCore>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace mapgen {
namespace {

// A stretch of land, a few raster cells, whose image area adds to its region's.
struct LandSample {
    Eigen::Vector2d q;
    int region;
    Eigen::Vector2d p; // where it shows in the picture, kept up to date as the fit moves
};

class BentProblem {
public:
    BentProblem(const PlainFit &plain, const Atlas &atlas, const std::vector<OwnedPixel> &pixels,
                const std::vector<TownPin> &towns, Warp &warp, const BendLimits &limits)
        : atlas_(atlas), pixels_(pixels), warp_(warp), limits_(limits),
          kmPerPixel_(plain.kmPerPixel)
    {
        const auto onPicture = [&](const Eigen::Vector2d &q) {
            return Eigen::Vector2d((q.x() - plain.offset.x()) / plain.kmPerPixel,
                                   (plain.offset.y() - q.y()) / plain.kmPerPixel);
        };
        for (const TownPin &town : towns)
            pins_.push_back({town.q, town.region, warp.inverse(town.q, onPicture(town.q))});
        for (const OwnedPixel &pixel : pixels)
            pixelInfluence_.push_back(warp.influence(pixel.centre));
        for (int y = 0; y <= regions::ImageHeight; y += ShapeStep)
            for (int x = 0; x <= regions::ImageWidth; x += ShapeStep)
                shapes_.push_back(warp.influence(Eigen::Vector2d(x, y)));
        for (const Atlas::Sample &sample : atlas.landSamples(LandStep)) {
            const Eigen::Vector2d guess((sample.q.x() - plain.offset.x()) / plain.kmPerPixel,
                                        (plain.offset.y() - sample.q.y()) / plain.kmPerPixel);
            land_.push_back({sample.q, sample.region, warp.inverse(sample.q, guess)});
        }
        for (int r = 0; r < regions::RegionCount; ++r)
            trueArea_[std::size_t(r)] = atlas.area(r);
        buildSmoothness();
    }

    void setReach(double reach) { reach_ = reach; }
    void pullDeepPixels(double weight) { deepWeight_ = weight; }

    // Raises the weight of every hotspot whose region the warp shows on too few of its pixels.
    void emphasiseWeakHotspots()
    {
        std::array<int, regions::HotspotCount> owned{}, shown{};
        for (const OwnedPixel &pixel : pixels_) {
            ++owned[std::size_t(pixel.hotspot)];
            shown[std::size_t(pixel.hotspot)] += atlas_.regionAt(warp_(pixel.centre))
                                                 == pixel.region;
        }
        for (OwnedPixel &pixel : pixels_) {
            const std::size_t h = std::size_t(pixel.hotspot);
            if (shown[h] < WeakHotspot * owned[h])
                pixel.weight *= WeakBoost;
        }
    }

    double cost(const Eigen::VectorXd &theta) { return evaluate(theta, nullptr, nullptr); }
    double linearise(const Eigen::VectorXd &theta, Eigen::MatrixXd &hessian,
                     Eigen::VectorXd &gradient)
    {
        return evaluate(theta, &hessian, &gradient);
    }
    void accepted(const Eigen::VectorXd &theta)
    {
        warp_.controls() = theta.head(warp_.controls().size());
        for (LandSample &sample : land_)
            sample.p = warp_.inverse(sample.q, sample.p);
        for (Pin &pin : pins_)
            pin.p = warp_.inverse(pin.q, pin.p);
    }

private:
    static constexpr double LandSampleArea = LandStep * LandStep * Atlas::CellKm
                                             * Atlas::CellKm; // km²

    // Second differences of the control points along rows, columns and diagonals: zero
    // for a plain fit, large where the lattice bends sharply.
    void buildSmoothness()
    {
        const int n = static_cast<int>(warp_.controls().size()) + 1;
        std::vector<Eigen::Triplet<double>> entries;
        int row = 0;
        const auto add = [&](std::initializer_list<std::pair<int, double>> terms) {
            for (int axis = 0; axis < 2; ++axis, ++row)
                for (const auto &[point, factor] : terms)
                    entries.emplace_back(row, 2 * point + axis, factor);
        };
        const int columns = warp_.columns(), lattice = warp_.rows();
        for (int j = 0; j < lattice; ++j)
            for (int i = 0; i < columns; ++i) {
                const auto at = [&](int di, int dj) { return warp_.pointIndex(i + di, j + dj); };
                if (i + 2 < columns)
                    add({{at(0, 0), 1}, {at(1, 0), -2}, {at(2, 0), 1}});
                if (j + 2 < lattice)
                    add({{at(0, 0), 1}, {at(0, 1), -2}, {at(0, 2), 1}});
                if (i + 1 < columns && j + 1 < lattice)
                    add({{at(0, 0), M_SQRT2},
                         {at(1, 0), -M_SQRT2},
                         {at(0, 1), -M_SQRT2},
                         {at(1, 1), M_SQRT2}});
            }
        Eigen::SparseMatrix<double> differences(row, n);
        differences.setFromTriplets(entries.begin(), entries.end());
        // Second differences shrink with the square of the spacing; the weight makes up for it.
        const double weight = SmoothWeight * std::pow(SmoothSpacing / warp_.spacing(), 2);
        smoothness_ = weight * Eigen::SparseMatrix<double>(differences.transpose() * differences);
    }

    static Eigen::Matrix2d jacobian(const Warp::Influence &in, const Eigen::VectorXd &theta)
    {
        Eigen::Matrix2d j = Eigen::Matrix2d::Zero();
        for (std::size_t k = 0; k < 16; ++k) {
            j.col(0) += in.dx[k] * theta.segment<2>(2 * in.point[k]);
            j.col(1) += in.dy[k] * theta.segment<2>(2 * in.point[k]);
        }
        return j;
    }

    // The cost at theta; with the Gauss–Newton Hessian and the gradient of it on request.
    double evaluate(const Eigen::VectorXd &theta, Eigen::MatrixXd *hessian,
                    Eigen::VectorXd *gradient)
    {
        const Eigen::VectorXd bending = smoothness_ * theta;
        if (hessian) {
            *hessian = Eigen::MatrixXd(smoothness_);
            *gradient = bending;
        }
        double sum = 0.5 * theta.dot(bending);

        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            const Warp::Influence &in = pixelInfluence_[i];
            Eigen::Vector2d q = Eigen::Vector2d::Zero();
            for (std::size_t k = 0; k < 16; ++k)
                q += in.weight[k] * theta.segment<2>(2 * in.point[k]);
            const PixelExcess term = PixelOutsideItsRegion(atlas_, pixels_[i], q);
            if (term.excess <= 0)
                continue;
            const PixelPull pull = PullOnPixel(term.excess, pixels_[i].weight, reach_, deepWeight_,
                                               atlas_.regionAt(q) >= 0);
            sum += pull.robustCost;
            sum += pull.springCost;
            if (!hessian)
                continue;
            const Eigen::Matrix2d outer = term.gradient * term.gradient.transpose();
            for (std::size_t k = 0; k < 16; ++k) {
                gradient->segment<2>(2 * in.point[k]) += pull.pull * in.weight[k] * term.gradient;
                for (std::size_t l = 0; l < 16; ++l)
                    hessian->block<2, 2>(2 * in.point[k], 2 * in.point[l]) +=
                        (pull.stiffness * in.weight[k] * in.weight[l]) * outer;
            }
        }

        const Eigen::Matrix2d flip = Eigen::Vector2d(1, -1).asDiagonal();
        for (const Warp::Influence &in : shapes_) {
            const Eigen::Matrix2d relative = jacobian(in, theta) * flip / kmPerPixel_;
            const double excess = ShapeExcess(relative, limits_);
            if (excess <= 0)
                continue;
            sum += 0.5 * ShapeWeight * excess * excess;
            if (!hessian || !std::isfinite(excess))
                continue;
            const Eigen::Matrix2d dExcess = ShapeExcessGradient(relative, limits_, excess);
            // relative(a, 0) = Σ dx·c_a / kmPerPixel, relative(a, 1) = −Σ dy·c_a / kmPerPixel.
            std::array<int, 32> index;
            Eigen::Matrix<double, 32, 1> row;
            for (std::size_t k = 0; k < 16; ++k)
                for (int a = 0; a < 2; ++a) {
                    index[2 * k + std::size_t(a)] = 2 * in.point[k] + a;
                    row[int(2 * k) + a] = (dExcess(a, 0) * in.dx[k] - dExcess(a, 1) * in.dy[k])
                                          / kmPerPixel_;
                }
            for (int k = 0; k < 32; ++k) {
                (*gradient)[index[std::size_t(k)]] += ShapeWeight * excess * row[k];
                for (int l = 0; l < 32; ++l)
                    (*hessian)(index[std::size_t(k)], index[std::size_t(l)]) += ShapeWeight * row[k]
                                                                                * row[l];
            }
        }

        sum += shareTerms(theta, hessian, gradient);
        sum += pinTerms(theta, hessian, gradient);
        return sum;
    }

    // Every pinned town that shows outside its region's hotspots (less a margin for its
    // dot) pulls the nearest point inside them onto itself.
    double pinTerms(const Eigen::VectorXd &theta, Eigen::MatrixXd *hessian,
                    Eigen::VectorXd *gradient) const
    {
        double sum = 0;
        for (const Pin &pin : pins_) {
            const std::optional<Eigen::Vector2d> target = NearestInsideHotspots(pin.region, pin.p,
                                                                                PinMargin);
            if (!target)
                continue;
            const Warp::Influence in = warp_.influence(*target);
            Eigen::Vector2d residual = -pin.q;
            for (std::size_t k = 0; k < 16; ++k)
                residual += in.weight[k] * theta.segment<2>(2 * in.point[k]);
            sum += 0.5 * PinWeight * residual.squaredNorm();
            if (!hessian)
                continue;
            for (std::size_t k = 0; k < 16; ++k) {
                gradient->segment<2>(2 * in.point[k]) += PinWeight * in.weight[k] * residual;
                for (std::size_t l = 0; l < 16; ++l)
                    hessian->block<2, 2>(2 * in.point[k], 2 * in.point[l]) +=
                        PinWeight * in.weight[k] * in.weight[l] * Eigen::Matrix2d::Identity();
            }
        }
        return sum;
    }

    // Every region's area in the picture, held near its true area at one common scale (a
    // parameter of its own, the last); and the order of the three largest regions kept.
    double shareTerms(const Eigen::VectorXd &theta, Eigen::MatrixXd *hessian,
                      Eigen::VectorXd *gradient)
    {
        const int n = static_cast<int>(theta.size());
        const double logScale = theta[n - 1];
        std::array<double, regions::RegionCount> area{};
        std::vector<Eigen::VectorXd> dArea;
        if (hessian)
            dArea.assign(regions::RegionCount, Eigen::VectorXd::Zero(n));
        for (const LandSample &sample : land_) {
            const Warp::Influence in = warp_.influence(sample.p);
            const Eigen::Matrix2d j = jacobian(in, theta);
            const double det = std::abs(j.determinant());
            area[std::size_t(sample.region)] += LandSampleArea / det;
            if (!hessian)
                continue;
            // d(1/det) = −d(det)/det², with det = j00·j11 − j01·j10.
            Eigen::VectorXd &d = dArea[std::size_t(sample.region)];
            const double sign = j.determinant() > 0 ? 1 : -1;
            for (std::size_t k = 0; k < 16; ++k) {
                const int x = 2 * in.point[k], y = x + 1;
                d[x] -= LandSampleArea * sign * (in.dx[k] * j(1, 1) - in.dy[k] * j(1, 0))
                        / (det * det);
                d[y] -= LandSampleArea * sign * (j(0, 0) * in.dy[k] - j(0, 1) * in.dx[k])
                        / (det * det);
            }
        }
        double sum = 0;
        // Holds log(area of a) − log(area of b) within [lower, upper]; with no b, against
        // a's true area at the common scale.
        const auto bound = [&](int a, int b, double lower, double upper) {
            const double reference = b >= 0 ? std::log(area[std::size_t(b)])
                                            : std::log(trueArea_[std::size_t(a)]) + logScale;
            const double value = std::log(area[std::size_t(a)]) - reference;
            const double excess = BoundExcess(value, lower, upper);
            if (excess <= 0)
                return;
            sum += 0.5 * ShareWeight * excess * excess;
            if (!hessian)
                return;
            Eigen::VectorXd d = dArea[std::size_t(a)] / area[std::size_t(a)];
            if (b >= 0)
                d -= dArea[std::size_t(b)] / area[std::size_t(b)];
            else
                d[n - 1] -= 1;
            if (value < lower)
                d = -d;
            *gradient += ShareWeight * excess * d;
            // d touches only the control points near the regions involved.
            std::vector<int> touched;
            for (int i = 0; i < n; ++i)
                if (d[i] != 0)
                    touched.push_back(i);
            for (int i : touched)
                for (int j : touched)
                    (*hessian)(i, j) += ShareWeight * d[i] * d[j];
        };
        const double limit = std::log1p(limits_.maxShareError);
        for (int r = 0; r < regions::RegionCount; ++r)
            bound(r, -1, -limit, limit);
        // Larger regions stay larger, by a clear margin.
        const double unbounded = std::numeric_limits<double>::lowest();
        for (std::size_t k = 1; k < SizeOrder.size(); ++k)
            bound(SizeOrder[k], SizeOrder[k - 1], unbounded, -SizeMargin);
        return sum;
    }

    const Atlas &atlas_;
    std::vector<OwnedPixel> pixels_;
    Warp &warp_;
    BendLimits limits_;
    double kmPerPixel_;
    double reach_ = ReachKm[0];
    double deepWeight_ = 0;
    std::vector<Warp::Influence> pixelInfluence_;
    std::vector<Warp::Influence> shapes_; // points whose local shape is held within the limits
    std::vector<LandSample> land_;
    struct Pin {
        Eigen::Vector2d q;
        int region;
        Eigen::Vector2d p; // where it shows, kept up to date like the land samples
    };
    std::vector<Pin> pins_;
    std::array<double, regions::RegionCount> trueArea_{};
    Eigen::SparseMatrix<double> smoothness_;
};

} // namespace

Warp FitBent(const PlainFit &plain, const Atlas &atlas, const std::vector<OwnedPixel> &pixels,
             const std::vector<TownPin> &towns, double spacing, const BendLimits &limits)
{
    // Coarse to fine: the broad bends on a lattice twice as wide, then the details.
    Warp warp = PlainWarp(plain, 2 * spacing);
    // The control points, then the common scale of areas: pixels² per km².
    Eigen::VectorXd theta(warp.controls().size() + 1);
    theta << warp.controls(), -2 * std::log(plain.kmPerPixel);
    {
        // The towns pull on the fine lattice alone: on the coarse one a town's pull bends
        // cells twice as wide, and the borders around it come out straighter.
        BentProblem coarse(plain, atlas, pixels, {}, warp, limits);
        for (double reach : {ReachKm[0], ReachKm[1]}) {
            coarse.setReach(reach);
            Minimise(coarse, theta, IterationsPerReach);
        }
    }
    const double areaScale = theta[theta.size() - 1];
    warp = warp.refined();
    theta.resize(warp.controls().size() + 1);
    theta << warp.controls(), areaScale;
    BentProblem fine(plain, atlas, pixels, towns, warp, limits);
    fine.setReach(ReachKm[2]);
    fine.pullDeepPixels(DeepWeight);
    Minimise(fine, theta, IterationsPerReach);
    for (int round = 0; round < EmphasisRounds; ++round) {
        fine.emphasiseWeakHotspots();
        Minimise(fine, theta, IterationsPerReach);
    }
    warp.controls() = theta.head(warp.controls().size());
    return warp;
}

} // namespace mapgen
