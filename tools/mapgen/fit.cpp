/*
 * Fits a map from picture pixels to the projection's plane, in kilometres, that aims to put
 * hotspot pixels inside the regions owning them. FitPlain starts from matching bounds and adjusts
 * one scale and two offsets; FitBent starts from that result and moves a lattice's control points,
 * weighing the pixels against limits on local shape, region shares and smoothness. Both hand a
 * problem to minimise, which asks it for its cost and normal equations, tries damped steps and
 * reports back through accepted. The parameters found at one reach are the start for the next,
 * stricter one.
 */
#include "fit.h"

#include "hotspots.h"

#include <Eigen/Cholesky>
#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace mapgen {
namespace {

// Pixels are pulled this far inside their regions, clear of borders drawn over them.
constexpr double InsideKm = 0.8;

// The hotspots are rough rectangles: a pixel far from its region pulls less and less, so
// that a corner laid over the neighbour cannot drag the map out of shape. The fit starts
// lenient and grows strict.
constexpr std::array<double, 3> ReachKm{16, 8, 4};
constexpr int IterationsPerReach = 12;

struct PixelTerm {
    double excess; // km outside the wanted depth inside the region; 0 when deep enough
    // Direction on the plane in which the excess grows; zero when the excess is 0.
    Eigen::Vector2d gradient;
};

// The signed distance is negative inside the region, so adding InsideKm moves the target line
// inwards: a point 0.5 km inside still has an excess of 0.3 km, one 1 km inside has none.
PixelTerm pixelTerm(const Atlas &atlas, const OwnedPixel &pixel, const Eigen::Vector2d &q)
{
    Eigen::Vector2d gradient;
    const double excess = atlas.signedDistance(pixel.region, q, gradient) + InsideKm;
    if (excess <= 0)
        return {0, Eigen::Vector2d::Zero()};
    return {excess, gradient};
}

// Close to 0.5·e² for small e, logarithmic far beyond reach. At reach 4 an excess of 4 costs 8·ln
// 2 ≈ 5.5, where the plain square would cost 8.
double robustCost(double e, double reach) { return 0.5 * reach * reach * std::log1p(e * e / (reach * reach)); }
// The slope of robustCost divided by e, so weight times e is the pull. It peaks at e = reach: at
// reach 4 it is 4/2 = 2 for e = 4, but only 40/101 ≈ 0.4 for e = 40.
double robustWeight(double e, double reach) { return 1 / (1 + e * e / (reach * reach)); }

// Levenberg–Marquardt on a problem that gives its cost and its Gauss–Newton normal
// equations at any parameter vector.
template <typename Problem>
void minimise(Problem &problem, Eigen::VectorXd &theta, int iterations)
{
    // Carried from one iteration to the next. Small damping gives nearly a full Gauss–Newton step,
    // large damping a short one downhill.
    double damping = 1e-3;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        Eigen::MatrixXd hessian;
        Eigen::VectorXd gradient;
        const double cost = problem.linearise(theta, hessian, gradient);
        // Damping follows each parameter's own curvature, since a scale and an offset differ
        // widely in size. The floor keeps the system solvable where a parameter has no curvature
        // at all.
        const Eigen::VectorXd diagonal = hessian.diagonal().cwiseMax(1e-9);
        for (int attempt = 0; attempt < 12; ++attempt) {
            Eigen::MatrixXd damped = hessian;
            damped.diagonal() += damping * diagonal;
            const Eigen::VectorXd step = damped.ldlt().solve(-gradient);
            const Eigen::VectorXd trial = theta + step;
            // An infinite or NaN trial cost fails this test too, so a step that folds the lattice
            // is refused and a shorter one tried.
            if (problem.cost(trial) < cost) {
                theta = trial;
                damping = std::max(damping / 3, 1e-7);
                break;
            }
            // Twelve refusals in a row raise the damping by 4^12, about 17 million, and leave
            // theta as it was.
            damping *= 4;
        }
        // Runs even when every attempt was refused. The problem may refresh state its cost depends
        // on, so the next iteration computes the cost anew instead of reusing the accepted
        // trial's.
        problem.accepted(theta);
    }
}

// --- The plain fit: x ↦ a·x + bx, y ↦ −a·y + by ----------------------------------------------

struct PlainProblem {
    const Atlas &atlas;
    const std::vector<OwnedPixel> &pixels;
    double reach;

    static Eigen::Vector2d map(const Eigen::VectorXd &t, const Eigen::Vector2d &p)
    {
        // t holds a, bx and by. The minus sign is there because picture rows count downwards while
        // the plane's y grows northwards.
        return {t[0] * p.x() + t[1], -t[0] * p.y() + t[2]};
    }
    double cost(const Eigen::VectorXd &t) const
    {
        double sum = 0;
        for (const OwnedPixel &pixel : pixels)
            sum += robustCost(pixelTerm(atlas, pixel, map(t, pixel.centre)).excess, reach);
        return sum;
    }
    // Must return the same value as cost does for the same parameters, because minimise compares
    // the two.
    double linearise(const Eigen::VectorXd &t, Eigen::MatrixXd &hessian, Eigen::VectorXd &gradient) const
    {
        hessian = Eigen::MatrixXd::Zero(3, 3);
        gradient = Eigen::VectorXd::Zero(3);
        double sum = 0;
        for (const OwnedPixel &pixel : pixels) {
            const PixelTerm term = pixelTerm(atlas, pixel, map(t, pixel.centre));
            if (term.excess <= 0)
                continue;
            sum += robustCost(term.excess, reach);
            // Chain rule through map: a moves the point by (x, −y), the offsets by one unit along
            // their axes. With gradient (1, 0) at pixel (100, 50) the row is (100, 1, 0).
            const Eigen::Vector3d row(term.gradient.x() * pixel.centre.x() - term.gradient.y() * pixel.centre.y(),
                                      term.gradient.x(), term.gradient.y());
            const double w = robustWeight(term.excess, reach);
            hessian += w * row * row.transpose();
            gradient += w * term.excess * row;
        }
        return sum;
    }
    // Nothing to refresh: this cost depends on the parameters alone.
    void accepted(const Eigen::VectorXd &) {}
};

// --- The bent fit ---------------------------------------------------------------------------------

// One piece of the picture whose local scale and anisotropy are held within limits.
struct ShapeSample {
    Warp::Influence influence;
};

// A stretch of land, a few raster cells, whose image area adds to its region's.
struct LandSample {
    Eigen::Vector2d q;
    int region;
    Eigen::Vector2d p; // where it shows in the picture, kept up to date as the fit moves
};

// The bent fit's cost as a function of the lattice's control points, stored in theta as x, y
// pairs. The picture positions of the land samples stay frozen while minimise compares trial steps
// and move only in accepted, so costs compare within an iteration but not across iterations.
class BentProblem {
public:
    // Expects the warp to hold the plain fit already, because the land samples are located by
    // inverting it here. The atlas, the pixels and the warp are kept by reference and must outlive
    // the problem; the limits are copied.
    BentProblem(const PlainFit &plain, const Atlas &atlas, const std::vector<OwnedPixel> &pixels, Warp &warp,
                const BendLimits &limits)
        : atlas_(atlas), pixels_(pixels), warp_(warp), limits_(limits), kmPerPixel_(plain.kmPerPixel)
    {
        for (const OwnedPixel &pixel : pixels)
            pixelInfluence_.push_back(warp.influence(pixel.centre));
        for (int y = 0; y <= regions::ImageHeight; y += ShapeStep)
            for (int x = 0; x <= regions::ImageWidth; x += ShapeStep)
                shapes_.push_back({warp.influence(Eigen::Vector2d(x, y))});
        // The guess undoes the plain map to start the inverse search: at 2 km per pixel and an
        // offset y of 300, a sample at y = 100 starts from row (300 − 100) / 2 = 100.
        for (const Atlas::Sample &sample : atlas.landSamples(LandStep)) {
            const Eigen::Vector2d guess((sample.q.x() - plain.offset.x()) / plain.kmPerPixel,
                                        (plain.offset.y() - sample.q.y()) / plain.kmPerPixel);
            land_.push_back({sample.q, sample.region, warp.inverse(sample.q, guess)});
        }
        for (int r = 0; r < regions::RegionCount; ++r)
            trueShare_[std::size_t(r)] = atlas.area(r) / atlas.landArea();
        buildSmoothness();
    }

    void setReach(double reach) { reach_ = reach; }

    // Null outputs skip the derivatives, which pays off because minimise may ask for the cost
    // twelve times per linearisation.
    double cost(const Eigen::VectorXd &theta) { return evaluate(theta, nullptr, nullptr); }
    double linearise(const Eigen::VectorXd &theta, Eigen::MatrixXd &hessian, Eigen::VectorXd &gradient)
    {
        return evaluate(theta, &hessian, &gradient);
    }
    // The control points go in first: inverse works on the warp, so the other order would place
    // the samples by the previous parameters. Each old position is the guess for the new one.
    void accepted(const Eigen::VectorXd &theta)
    {
        warp_.controls() = theta;
        for (LandSample &sample : land_)
            sample.p = warp_.inverse(sample.q, sample.p);
    }

private:
    static constexpr int ShapeStep = 4; // pixels between shape samples
    static constexpr int LandStep = 4;  // raster cells between land samples
    static constexpr double ShapeWeight = 2e5;
    static constexpr double ShareWeight = 2e6;
    static constexpr double SmoothWeight = 30;

    // Second differences of the control points along rows, columns and diagonals: zero
    // for a plain fit, large where the lattice bends sharply.
    void buildSmoothness()
    {
        const int n = static_cast<int>(warp_.controls().size());
        std::vector<Eigen::VectorXd> rows;
        // Adds one row for the x and one for the y coordinates of the given points. Points at 10,
        // 20 and 30 give 10 − 40 + 30 = 0; at 10, 20 and 36 they give 6.
        const auto add = [&](std::initializer_list<std::pair<int, double>> terms) {
            for (int axis = 0; axis < 2; ++axis) {
                Eigen::VectorXd row = Eigen::VectorXd::Zero(n);
                for (const auto &[point, factor] : terms)
                    row[2 * point + axis] += factor;
                rows.push_back(row);
            }
        };
        const int columns = warp_.columns(), lattice = warp_.rows();
        for (int j = 0; j < lattice; ++j)
            for (int i = 0; i < columns; ++i) {
                const auto at = [&](int di, int dj) { return warp_.pointIndex(i + di, j + dj); };
                if (i + 2 < columns)
                    add({{at(0, 0), 1}, {at(1, 0), -2}, {at(2, 0), 1}});
                if (j + 2 < lattice)
                    add({{at(0, 0), 1}, {at(0, 1), -2}, {at(0, 2), 1}});
                // The factor √2 makes the squared mixed difference count twice, as in the
                // thin-plate bending energy xx² + 2·xy² + yy².
                if (i + 1 < columns && j + 1 < lattice)
                    add({{at(0, 0), M_SQRT2}, {at(1, 0), -M_SQRT2}, {at(0, 1), -M_SQRT2}, {at(1, 1), M_SQRT2}});
            }
        smoothness_ = Eigen::MatrixXd::Zero(n, n);
        for (const Eigen::VectorXd &row : rows)
            smoothness_.selfadjointView<Eigen::Lower>().rankUpdate(row, SmoothWeight);
        // rankUpdate filled only the lower triangle; mirroring it lets evaluate use the matrix as
        // a full one.
        smoothness_ = smoothness_.selfadjointView<Eigen::Lower>();
    }

    // Column 0 is the plane's change per pixel to the right, column 1 per pixel down. It takes
    // theta as an argument so that trial values can be measured without touching the warp.
    static Eigen::Matrix2d jacobian(const Warp::Influence &in, const Eigen::VectorXd &theta)
    {
        Eigen::Matrix2d j = Eigen::Matrix2d::Zero();
        for (std::size_t k = 0; k < 16; ++k) {
            j.col(0) += in.dx[k] * theta.segment<2>(2 * in.point[k]);
            j.col(1) += in.dy[k] * theta.segment<2>(2 * in.point[k]);
        }
        return j;
    }

    // How far the map's local shape breaks the limits, given the warp's derivative
    // relative to the plain fit (north up: the y axis turned over). Infinite for a fold.
    double shapeExcess(const Eigen::Matrix2d &relative) const
    {
        const double det = relative.determinant();
        if (det <= 1e-6)
            return std::numeric_limits<double>::infinity();
        // The map is the warp's inverse: its scale is 1/√det, its anisotropy the same.
        const double logScale = -0.5 * std::log(det);
        // Singular values σ1 ≥ σ2: (σ1 ± σ2)² = |M|² ± 2·det.
        const double frobenius = relative.squaredNorm();
        // For M = diag(2, 1), |M|² is 5 and det is 2, so sum is 3, difference 1 and the anisotropy
        // (3 + 1) / (3 − 1) = 2. The inner max stops rounding from putting a tiny negative number
        // under the root when both singular values are equal.
        const double sum = std::sqrt(frobenius + 2 * det), difference = std::sqrt(std::max(frobenius - 2 * det, 0.0));
        const double logAnisotropy = std::log((sum + difference) / (sum - difference));
        return std::max(0.0, logScale - std::log(limits_.maxScale)) + std::max(0.0, std::log(limits_.minScale) - logScale)
               + std::max(0.0, logAnisotropy - std::log(limits_.maxAnisotropy));
    }

    // The outputs are either both given or both null; the code tests hessian alone.
    double evaluate(const Eigen::VectorXd &theta, Eigen::MatrixXd *hessian, Eigen::VectorXd *gradient)
    {
        const int n = static_cast<int>(theta.size());
        // Assigned, not added, so this has to come before the other terms. The cost ½·θᵀSθ has Sθ
        // and S as its exact derivatives.
        if (hessian) {
            *hessian = smoothness_;
            *gradient = smoothness_ * theta;
        }
        double sum = 0.5 * theta.dot(smoothness_ * theta);

        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            const Warp::Influence &in = pixelInfluence_[i];
            // Places the pixel from theta and the stored weights, since the warp itself still
            // holds the last accepted control points.
            Eigen::Vector2d q = Eigen::Vector2d::Zero();
            for (std::size_t k = 0; k < 16; ++k)
                q += in.weight[k] * theta.segment<2>(2 * in.point[k]);
            const PixelTerm term = pixelTerm(atlas_, pixels_[i], q);
            if (term.excess <= 0)
                continue;
            sum += robustCost(term.excess, reach_);
            if (!hessian)
                continue;
            const double w = robustWeight(term.excess, reach_);
            const Eigen::Matrix2d outer = term.gradient * term.gradient.transpose();
            // Each control point moves the pixel by its weight, so one pixel touches 16 × 16
            // blocks of 2 × 2 entries, in both triangles.
            for (std::size_t k = 0; k < 16; ++k) {
                gradient->segment<2>(2 * in.point[k]) += w * term.excess * in.weight[k] * term.gradient;
                for (std::size_t l = 0; l < 16; ++l)
                    hessian->block<2, 2>(2 * in.point[k], 2 * in.point[l]) += (w * in.weight[k] * in.weight[l]) * outer;
            }
        }

        // The plain fit's derivative is diag(k, −k), whose negative determinant would count as a
        // fold. Turned over and divided by k it becomes the identity: scale 1, anisotropy 1.
        const Eigen::Matrix2d flip = Eigen::Vector2d(1, -1).asDiagonal();
        for (const ShapeSample &sample : shapes_) {
            const Eigen::Matrix2d relative = jacobian(sample.influence, theta) * flip / kmPerPixel_;
            const double excess = shapeExcess(relative);
            if (excess <= 0)
                continue;
            sum += ShapeWeight * excess * excess;
            // A fold has already made the sum infinite, which is enough to refuse the step; a
            // difference of infinities would only put NaN into the equations.
            if (!hessian || !std::isfinite(excess))
                continue;
            // The excess by the entries of the relative derivative, numerically.
            Eigen::Matrix2d dExcess;
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b) {
                    Eigen::Matrix2d moved = relative;
                    moved(a, b) += 1e-6;
                    dExcess(a, b) = (shapeExcess(moved) - excess) / 1e-6;
                }
            // relative(a, 0) = Σ dx·c_a / kmPerPixel, relative(a, 1) = −Σ dy·c_a / kmPerPixel.
            const Warp::Influence &in = sample.influence;
            // Gathers the 32 parameters this sample depends on, so that the update touches only
            // their entries of the large matrix.
            std::array<int, 32> index;
            Eigen::Matrix<double, 32, 1> row;
            for (std::size_t k = 0; k < 16; ++k)
                for (int a = 0; a < 2; ++a) {
                    index[2 * k + std::size_t(a)] = 2 * in.point[k] + a;
                    row[int(2 * k) + a] = (dExcess(a, 0) * in.dx[k] - dExcess(a, 1) * in.dy[k]) / kmPerPixel_;
                }
            for (int k = 0; k < 32; ++k) {
                (*gradient)[index[std::size_t(k)]] += ShapeWeight * excess * row[k];
                for (int l = 0; l < 32; ++l)
                    (*hessian)(index[std::size_t(k)], index[std::size_t(l)]) += ShapeWeight * row[k] * row[l];
            }
        }

        sum += shareTerms(theta, hessian, gradient, n);
        return sum;
    }

    // Every region's share of the land in the picture, held near its true share; and the
    // order of the three largest regions kept.
    double shareTerms(const Eigen::VectorXd &theta, Eigen::MatrixXd *hessian, Eigen::VectorXd *gradient, int n)
    {
        std::array<double, regions::RegionCount> area{};
        std::vector<Eigen::VectorXd> dArea;
        if (hessian)
            dArea.assign(regions::RegionCount, Eigen::VectorXd::Zero(n));
        for (const LandSample &sample : land_) {
            // The position is the last accepted one even when theta is a trial, and the
            // derivatives below treat it as fixed.
            const Warp::Influence in = warp_.influence(sample.p);
            const Eigen::Matrix2d j = jacobian(in, theta);
            // A sample stands for a fixed patch of the plane, and 1/|det| is the picture area per
            // unit of it: at 2 km per pixel det is −4 and a square kilometre fills 0.25 pixels.
            // The patch size cancels, as only ratios are used.
            const double det = std::abs(j.determinant());
            area[std::size_t(sample.region)] += 1 / det;
            if (!hessian)
                continue;
            // d(1/det) = −d(det)/det²; det = j00·j11 − j01·j10.
            Eigen::VectorXd &d = dArea[std::size_t(sample.region)];
            // An unfolded map has a negative determinant here, y being turned over, so the sign
            // carries the absolute value into the derivative.
            const double sign = j.determinant() > 0 ? 1 : -1;
            for (std::size_t k = 0; k < 16; ++k) {
                const int x = 2 * in.point[k], y = x + 1;
                d[x] += -sign * (in.dx[k] * j(1, 1) - in.dy[k] * j(1, 0)) / (det * det);
                d[y] += -sign * (j(0, 0) * in.dy[k] - j(0, 1) * in.dx[k]) / (det * det);
            }
        }
        double total = 0;
        for (double a : area)
            total += a;
        Eigen::VectorXd dTotal;
        if (hessian) {
            dTotal = Eigen::VectorXd::Zero(n);
            for (const Eigen::VectorXd &d : dArea)
                dTotal += d;
        }
        double sum = 0;
        const auto penalise = [&](double excess, const Eigen::VectorXd *dExcess) {
            if (excess <= 0)
                return;
            sum += ShareWeight * excess * excess;
            if (hessian) {
                *gradient += ShareWeight * excess * *dExcess;
                // Fills the lower triangle only, which halves the work of a dense update; the end
                // of shareTerms mirrors it.
                hessian->selfadjointView<Eigen::Lower>().rankUpdate(*dExcess, ShareWeight);
            }
        };
        // The gradient of log(area[a] / b), with dB the gradient of b.
        const auto logRatioGradient = [&](int a, const Eigen::VectorXd &dB, double b) -> Eigen::VectorXd {
            return dArea[std::size_t(a)] / area[std::size_t(a)] - dB / b;
        };
        const double limit = std::log1p(limits_.maxShareError);
        for (int r = 0; r < regions::RegionCount; ++r) {
            // With a maxShareError of 0.05 the limit is ln 1.05 ≈ 0.049; a share of 11% against a
            // true 10% has an error of ln 1.1 ≈ 0.095 and so an excess of about 0.047. Every
            // region needs a land sample, since an area of 0 makes the cost infinite.
            const double logError = std::log(area[std::size_t(r)] / total / trueShare_[std::size_t(r)]);
            Eigen::VectorXd d;
            if (hessian)
                d = logRatioGradient(r, dTotal, total) * (logError > 0 ? 1 : -1);
            penalise(std::abs(logError) - limit, hessian ? &d : nullptr);
        }
        // Larger regions stay larger, by a clear margin: София, Бургас, Благоевград.
        const std::array<std::pair<int, int>, 2> order{{{21, 1}, {1, 0}}};
        for (const auto &[larger, smaller] : order) {
            // Positive once the smaller region passes e^−0.03 ≈ 97% of the larger: areas of 98 and
            // 100 give −0.020 + 0.03 = 0.01.
            const double excess = std::log(area[std::size_t(smaller)] / area[std::size_t(larger)]) + 0.03;
            Eigen::VectorXd d;
            // The helper differentiates log(larger / smaller), the inverse of the ratio above,
            // hence the minus.
            if (hessian)
                d = -logRatioGradient(larger, dArea[std::size_t(smaller)], area[std::size_t(smaller)]);
            penalise(excess, hessian ? &d : nullptr);
        }
        // The earlier terms were written symmetrically, so overwriting the upper triangle loses
        // nothing of theirs.
        if (hessian)
            *hessian = hessian->selfadjointView<Eigen::Lower>();
        return sum;
    }

    const Atlas &atlas_;
    const std::vector<OwnedPixel> &pixels_;
    Warp &warp_;
    BendLimits limits_;
    double kmPerPixel_;
    double reach_ = ReachKm[0];
    std::vector<Warp::Influence> pixelInfluence_;
    std::vector<ShapeSample> shapes_;
    std::vector<LandSample> land_;
    std::array<double, regions::RegionCount> trueShare_{};
    Eigen::MatrixXd smoothness_;
};

} // namespace

// Pixels outside every hotspot are left out and so pull on nothing. The half added to x and y
// gives the pixel's middle, not its corner.
std::vector<OwnedPixel> OwnedPixels()
{
    std::vector<OwnedPixel> pixels;
    for (int y = 0; y < regions::ImageHeight; ++y)
        for (int x = 0; x < regions::ImageWidth; ++x)
            if (const std::optional<int> hotspot = regions::HotspotAt(x, y))
                pixels.push_back({{x + 0.5, y + 0.5}, regions::Hotspots[std::size_t(*hotspot)].region});
    return pixels;
}

// Needs at least one pixel and one land sample, because the bounds start out inverted at ±1e9.
PlainFit FitPlain(const Atlas &atlas, const std::vector<OwnedPixel> &pixels)
{
    // Start by laying the land's bounds over the hotspots' bounds.
    Eigen::Vector2d pixelMin(1e9, 1e9), pixelMax(-1e9, -1e9), landMin(1e9, 1e9), landMax(-1e9, -1e9);
    for (const OwnedPixel &pixel : pixels)
        pixelMin = pixelMin.cwiseMin(pixel.centre), pixelMax = pixelMax.cwiseMax(pixel.centre);
    for (const Atlas::Sample &sample : atlas.landSamples(1))
        landMin = landMin.cwiseMin(sample.q), landMax = landMax.cwiseMax(sample.q);
    // The square root of the ratio of the two boxes' areas: land of 400 × 200 km over hotspots of
    // 200 × 100 pixels gives 2 km per pixel.
    const double a = std::sqrt((landMax - landMin).prod() / (pixelMax - pixelMin).prod());
    const Eigen::Vector2d pixelMid = (pixelMin + pixelMax) / 2, landMid = (landMin + landMax) / 2;
    Eigen::VectorXd theta(3);
    // The offsets make the middle of one box land on the middle of the other; y has a plus because
    // map subtracts a·y.
    theta << a, landMid.x() - a * pixelMid.x(), landMid.y() + a * pixelMid.y();
    for (double reach : ReachKm) {
        PlainProblem problem{atlas, pixels, reach};
        minimise(problem, theta, IterationsPerReach);
    }
    return {theta[0], {theta[1], theta[2]}};
}

Warp PlainWarp(const PlainFit &plain, double spacing)
{
    Warp warp(regions::ImageWidth, regions::ImageHeight, spacing);
    warp.setAffine(Eigen::Vector2d(plain.kmPerPixel, -plain.kmPerPixel).asDiagonal(), plain.offset);
    return warp;
}

// The problem writes accepted steps into this local warp, so the warp is declared first and
// outlives it.
Warp FitBent(const PlainFit &plain, const Atlas &atlas, const std::vector<OwnedPixel> &pixels, double spacing,
             const BendLimits &limits)
{
    Warp warp = PlainWarp(plain, spacing);
    BentProblem problem(plain, atlas, pixels, warp, limits);
    Eigen::VectorXd theta = warp.controls();
    for (double reach : ReachKm) {
        problem.setReach(reach);
        minimise(problem, theta, IterationsPerReach);
    }
    warp.controls() = theta;
    return warp;
}

} // namespace mapgen
