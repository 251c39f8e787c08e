// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map generator's geometry: the warp and its inverse, the projection and the
// distance fields the fit pulls by; the limits the finished map keeps, where the province
// centres stand among the hotspots, and where the town labels go.
#include "atlas.h"
#include "centrehotspots.h"
#include "fitterms.h"
#include "honesty.h"
#include "labels.h"
#include "projection.h"
#include "warp.h"

#include <Eigen/Dense>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

using namespace mapgen;

namespace {

// A warp bent away from a plain fit, the same on every run.
Warp bentWarp(double spacing)
{
    Warp warp(500, 329, spacing);
    warp.setAffine(Eigen::Vector2d(1.03, -1.03).asDiagonal(), Eigen::Vector2d(-260, 170));
    Eigen::VectorXd &c = warp.controls();
    for (Eigen::Index k = 0; k < c.size(); ++k)
        c[k] += 2.5 * std::sin(0.7 * double(k));
    return warp;
}

const std::vector<Eigen::Vector2d> ImagePoints{{0, 0},       {0.5, 0.5},     {123.4, 56.7},
                                               {250, 164.5}, {499.5, 328.5}, {377, 12}};

TEST(Warp, ReproducesAnAffineMapExactly)
{
    Warp warp(500, 329, 16);
    Eigen::Matrix2d linear;
    linear << 1.1, 0.2, -0.3, -0.9;
    const Eigen::Vector2d offset(-250, 160);
    warp.setAffine(linear, offset);
    for (const Eigen::Vector2d &p : ImagePoints) {
        EXPECT_LT((warp(p) - (linear * p + offset)).norm(), 1e-9);
        EXPECT_LT((warp.jacobian(p) - linear).norm(), 1e-9);
    }
}

TEST(Warp, RefinedLatticeDrawsTheSameWarp)
{
    const Warp coarse = bentWarp(32);
    const Warp fine = coarse.refined();
    EXPECT_DOUBLE_EQ(fine.spacing(), 16);
    for (const Eigen::Vector2d &p : ImagePoints) {
        EXPECT_LT((fine(p) - coarse(p)).norm(), 1e-9) << p.transpose();
        EXPECT_LT((fine.jacobian(p) - coarse.jacobian(p)).norm(), 1e-9) << p.transpose();
    }
}

TEST(Warp, JacobianIsTheDerivative)
{
    const Warp warp = bentWarp(16);
    const double h = 1e-5;
    for (const Eigen::Vector2d &p : ImagePoints) {
        Eigen::Matrix2d numeric;
        numeric.col(0) = (warp(p + Eigen::Vector2d(h, 0)) - warp(p - Eigen::Vector2d(h, 0)))
                         / (2 * h);
        numeric.col(1) = (warp(p + Eigen::Vector2d(0, h)) - warp(p - Eigen::Vector2d(0, h)))
                         / (2 * h);
        EXPECT_LT((warp.jacobian(p) - numeric).norm(), 1e-6) << p.transpose();
    }
}

TEST(Warp, InverseFindsThePointBack)
{
    const Warp warp = bentWarp(16);
    for (const Eigen::Vector2d &p : ImagePoints) {
        const Eigen::Vector2d found = warp.inverse(warp(p), Eigen::Vector2d(250, 165));
        EXPECT_LT((found - p).norm(), 1e-6) << p.transpose();
    }
}

// --- Projection --------------------------------------------------------------------------

double greatCircleKm(QPointF a, QPointF b)
{
    const double d = std::numbers::pi / 180;
    const double cosine = std::sin(a.y() * d) * std::sin(b.y() * d)
                          + std::cos(a.y() * d) * std::cos(b.y() * d)
                                * std::cos((a.x() - b.x()) * d);
    return 6371.0 * std::acos(cosine);
}

TEST(Projection, KeepsDistancesAcrossTheCountry)
{
    const QPointF sofia(23.3219, 42.6977), varna(27.9147, 43.2141), vidin(22.8825, 43.9962),
        kardzhali(25.3788, 41.6500);
    for (const auto &[a, b] :
         {std::pair{sofia, varna}, std::pair{vidin, kardzhali}, std::pair{sofia, kardzhali}}) {
        const QPointF pa = Project(a), pb = Project(b);
        const double projected = std::hypot(pa.x() - pb.x(), pa.y() - pb.y());
        EXPECT_NEAR(projected / greatCircleKm(a, b), 1, 2e-3);
    }
}

TEST(Projection, IsConformalAndNorthUp)
{
    const QPointF at(25.0, 42.5);
    const double step = 1e-4;
    const QPointF east = Project(at + QPointF(step, 0)) - Project(at);
    const QPointF north = Project(at + QPointF(0, step)) - Project(at);
    const double eastKm = std::hypot(east.x(), east.y()),
                 northKm = std::hypot(north.x(), north.y());
    // A degree of longitude is cos(latitude) as long as one of latitude, at any scale.
    EXPECT_NEAR(eastKm / northKm, std::cos(42.5 * std::numbers::pi / 180), 1e-5);
    EXPECT_NEAR(east.x() * north.x() + east.y() * north.y(), 0,
                1e-4 * eastKm * northKm); // at right angles
    EXPECT_GT(north.y(), 0);
    EXPECT_GT(Project(QPointF(25.5, 43)).y(), Project(QPointF(25.5, 42)).y());
    EXPECT_NEAR(Project(QPointF(25.5, 42 + 40.0 / 60)).x(), 0, 1e-9);
}

// --- Atlas ---------------------------------------------------------------------------------

// Two provinces of one region side by side, 10 km squares, and a third region beside them.
std::vector<Area> squares()
{
    const auto square = [](double left, double bottom, int region) {
        return Area{
            "",
            region,
            {{{left, bottom}, {left + 10, bottom}, {left + 10, bottom + 10}, {left, bottom + 10}}}};
    };
    return {square(0, 0, 21), square(10, 0, 21), square(20, 0, 3)};
}

TEST(Atlas, MeasuresAreasAndKnowsRegions)
{
    const Atlas atlas(squares());
    EXPECT_NEAR(atlas.area(21), 200, 4);
    EXPECT_NEAR(atlas.area(3), 100, 3);
    EXPECT_EQ(atlas.area(0), 0);
    EXPECT_EQ(atlas.regionAt({5, 5}), 21);
    EXPECT_EQ(atlas.regionAt({25, 5}), 3);
    EXPECT_EQ(atlas.regionAt({-5, 5}), -1);
}

TEST(Atlas, SignedDistanceIsNegativeInsideAndPointsOutward)
{
    const Atlas atlas(squares());
    Eigen::Vector2d gradient;
    EXPECT_NEAR(atlas.signedDistance(21, {10, 5}, gradient), -5, Atlas::CellKm);
    EXPECT_NEAR(atlas.signedDistance(21, {-3, 5}, gradient), 3, Atlas::CellKm);
    EXPECT_LT(gradient.x(), -0.9); // farther out to the west
    EXPECT_NEAR(atlas.signedDistance(3, {5.2, 5.2}, gradient), 14.8, Atlas::CellKm);
    EXPECT_LT(gradient.x(), -0.9); // away from the region, to the west
    // Far beyond the field's window the distance still grows straight.
    EXPECT_NEAR(atlas.signedDistance(3, {25, 300}, gradient), 290, 2);
}

// --- The limits of honesty -------------------------------------------------------------

// A map within every limit: the true shares, София > Бургас > Благоевград.
Honesty honestMap()
{
    Honesty h;
    h.minScale = 0.9, h.maxScale = 1.1, h.maxAnisotropy = 1.2;
    h.share.fill(0.03), h.trueShare.fill(0.03);
    h.share[21] = 0.076, h.share[1] = 0.07, h.share[0] = 0.058;
    return h;
}

struct LimitCase {
    const char *name;
    void (*change)(Honesty &, double &straightRunGain);
    bool broken;
};

class Limits : public testing::TestWithParam<LimitCase> {};

// Local scale within ±30 %, anisotropy at most 1.6, every share within 15 % of the true
// one, the size order, no folds, and borders at most 3 points straighter than the true ones.
TEST_P(Limits, HoldTheMapTrueToTheCountry)
{
    Honesty h = honestMap();
    double straightRunGain = 0.01;
    GetParam().change(h, straightRunGain);
    EXPECT_EQ(UseOfLimits(h, straightRunGain, HonestLimits{}).broken(), GetParam().broken);
}

INSTANTIATE_TEST_SUITE_P(
    Honesty, Limits,
    testing::Values(
        LimitCase{"WithinAll", [](Honesty &, double &) {}, false},
        LimitCase{"ScaleUpTo129", [](Honesty &h, double &) { h.maxScale = 1.29; }, false},
        LimitCase{"ScaleUp131", [](Honesty &h, double &) { h.maxScale = 1.31; }, true},
        LimitCase{"ScaleDownTo071", [](Honesty &h, double &) { h.minScale = 0.71; }, false},
        LimitCase{"ScaleDown069", [](Honesty &h, double &) { h.minScale = 0.69; }, true},
        LimitCase{"AnisotropyUpTo159", [](Honesty &h, double &) { h.maxAnisotropy = 1.59; }, false},
        LimitCase{"Anisotropy161", [](Honesty &h, double &) { h.maxAnisotropy = 1.61; }, true},
        LimitCase{"ShareOff14Percent", [](Honesty &h, double &) { h.worstShareError = 0.14; },
                  false},
        LimitCase{"ShareOff16Percent", [](Honesty &h, double &) { h.worstShareError = 0.16; },
                  true},
        LimitCase{"BurgasAboveSofia", [](Honesty &h, double &) { h.share[1] = 0.08; }, true},
        LimitCase{"BlagoevgradAboveBurgas", [](Honesty &h, double &) { h.share[0] = 0.071; }, true},
        LimitCase{"Folded", [](Honesty &h, double &) { h.folds = true; }, true},
        LimitCase{"RunsUpTo29Points", [](Honesty &, double &gain) { gain = 0.029; }, false},
        LimitCase{"Runs31Points", [](Honesty &, double &gain) { gain = 0.031; }, true}),
    [](const testing::TestParamInfo<LimitCase> &info) { return info.param.name; });

// --- The fits' terms ----------------------------------------------------------------------

// The lenient pull is e²/2 near 0 and grows far slower beyond its reach; its Gauss–Newton
// weight times e is its slope, or the fit steps the wrong way.
TEST(FitTerms, RobustWeightIsTheRobustCostsSlopeOverTheExcess)
{
    const double reach = 4, h = 1e-6;
    for (double e : {0.3, 4.0, 25.0}) {
        const double slope = (RobustCost(e + h, reach) - RobustCost(e - h, reach)) / (2 * h);
        EXPECT_NEAR(slope, e * RobustWeight(e, reach), 1e-6) << e;
    }
    EXPECT_NEAR(RobustCost(0.1, reach) / (0.5 * 0.1 * 0.1), 1, 1e-3);
    EXPECT_LT(RobustCost(40, reach), 0.1 * 0.5 * 40 * 40);
}

struct PullCase {
    const char *name;
    double excess, deepWeight;
    bool overLand, spring;
};

class PixelPullTerm : public testing::TestWithParam<PullCase> {};

// The spring acts only on the fine lattice (a deep weight), beyond DeepKm (3.5 km), where
// the pixel shows land; the pull is the slope of the two costs together.
TEST_P(PixelPullTerm, SpringsOnlyWhereDeepInsideOtherLand)
{
    const PullCase &c = GetParam();
    const double weight = 1.7, reach = 4, h = 1e-6;
    const PixelPull at = PullOnPixel(c.excess, weight, reach, c.deepWeight, c.overLand);
    EXPECT_EQ(at.springCost > 0, c.spring);
    EXPECT_DOUBLE_EQ(at.robustCost, weight * RobustCost(c.excess, reach));
    const auto cost = [&](double e) {
        const PixelPull p = PullOnPixel(e, weight, reach, c.deepWeight, c.overLand);
        return p.robustCost + p.springCost;
    };
    EXPECT_NEAR(at.pull, (cost(c.excess + h) - cost(c.excess - h)) / (2 * h), 1e-5);
    EXPECT_GE(at.stiffness, weight * RobustWeight(c.excess, reach));
}

INSTANTIATE_TEST_SUITE_P(FitTerms, PixelPullTerm,
                         testing::Values(PullCase{"Shallow", 2, 4, true, false},
                                         PullCase{"Deep", 6, 4, true, true},
                                         PullCase{"DeepOverTheSea", 6, 4, false, false},
                                         PullCase{"DeepOnTheCoarseLattice", 6, 0, true, false}),
                         [](const testing::TestParamInfo<PullCase> &info) {
                             return info.param.name;
                         });

// The warp's derivative relative to the plain fit: the map's scale is its inverse.
struct ShapeCase {
    const char *name;
    Eigen::Matrix2d relative;
    double excess;
};

class ShapeTerm : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTerm, IsTheLogarithmByWhichTheShapePassesItsLimits)
{
    const BendLimits limits{0.72, 1.28, 1.52, 0.13};
    const double excess = ShapeExcess(GetParam().relative, limits);
    if (std::isinf(GetParam().excess))
        EXPECT_EQ(excess, GetParam().excess);
    else
        EXPECT_NEAR(excess, GetParam().excess, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    FitTerms, ShapeTerm,
    testing::Values(
        ShapeCase{"Plain", Eigen::Matrix2d::Identity(), 0},
        ShapeCase{"WithinTheLimits", Eigen::Vector2d(1.2, 0.9).asDiagonal(), 0},
        ShapeCase{"MapScaledUp", Eigen::Matrix2d::Identity() / 1.4, std::log(1.4 / 1.28)},
        ShapeCase{"MapScaledDown", Eigen::Matrix2d::Identity() / 0.6, std::log(0.72 / 0.6)},
        ShapeCase{"Stretched", Eigen::Vector2d(1.8, 1).asDiagonal(), std::log(1.8 / 1.52)},
        ShapeCase{"Turned", Eigen::Matrix2d{{0, -1}, {1, 0}}, 0},
        ShapeCase{"Folded", Eigen::Vector2d(1, -1).asDiagonal(),
                  std::numeric_limits<double>::infinity()}),
    [](const testing::TestParamInfo<ShapeCase> &info) { return info.param.name; });

// --- Centres among the hotspots -------------------------------------------------------

// Варна's hotspot 24 covers the pixels 392 to 448 across and 96 to 152 down; Шумен's
// hotspot 26, above it in the stack, takes its corner up to 399 across and 103 down.
struct DotCase {
    const char *name;
    QPointF centre;
    int region;
    bool named;
};

class CentreDot : public testing::TestWithParam<DotCase> {};

TEST_P(CentreDot, IsNamedOnlyWhereEveryPixelItTouchesIsItsRegions)
{
    const DotCase &c = GetParam();
    EXPECT_EQ(UnderRegionHotspots(c.region, c.centre, 1.9), c.named);
}

INSTANTIATE_TEST_SUITE_P(Hotspots, CentreDot,
                         testing::Values(DotCase{"WellInside", {420, 120}, 2, true},
                                         DotCase{"TouchingTheLastPixel", {446.5, 120}, 2, true},
                                         DotCase{"OverTheEdge", {447.5, 120}, 2, false},
                                         DotCase{"UnderAnotherRegionOnTop", {396, 100}, 2, false},
                                         DotCase{"TheRegionOnTop", {396, 100}, 25, true},
                                         DotCase{"OffEveryHotspot", {470, 120}, 2, false}),
                         [](const testing::TestParamInfo<DotCase> &info) {
                             return info.param.name;
                         });

TEST(CentreLabel, CountsThePixelsOffItsRegionsHotspots)
{
    EXPECT_DOUBLE_EQ(ShareOffRegionHotspots(2, QRectF(420, 110, 20, 8)), 0);
    EXPECT_DOUBLE_EQ(ShareOffRegionHotspots(2, QRectF(445, 110, 8, 4)), 0.5); // 449 on is off
    EXPECT_DOUBLE_EQ(ShareOffRegionHotspots(7, QRectF(420, 110, 20, 8)), 1);
}

// The fit pulls a town that shows outside its region's hotspots to the nearest point at
// least `margin` inside one of them.
TEST(CentrePin, PullsToTheNearestPointInsideTheShrunkRectangles)
{
    EXPECT_FALSE(NearestInsideHotspots(2, {420, 120}, 3.5));
    const std::optional<Eigen::Vector2d> east = NearestInsideHotspots(2, {460, 120}, 3.5);
    ASSERT_TRUE(east);
    EXPECT_LT((*east - Eigen::Vector2d(449 - 3.5, 120)).norm(), 1e-12);
    // Within the margin of the edge counts as outside.
    const std::optional<Eigen::Vector2d> edge = NearestInsideHotspots(2, {447, 100}, 3.5);
    ASSERT_TRUE(edge);
    EXPECT_LT((*edge - Eigen::Vector2d(445.5, 100)).norm(), 1e-12);
}

struct TightenCase {
    const char *assignment;
    bool taken;
};

class Tighten : public testing::TestWithParam<TightenCase> {};

// A run may make a limit stricter, never looser, and changes nothing when it cannot.
TEST_P(Tighten, TakesOnlyAStricterLimit)
{
    HonestLimits limits;
    const HonestLimits before = limits;
    EXPECT_EQ(TightenLimit(limits, GetParam().assignment), GetParam().taken);
    const auto same = [](const HonestLimits &a, const HonestLimits &b) {
        return a.minScale == b.minScale && a.maxScale == b.maxScale
               && a.maxAnisotropy == b.maxAnisotropy && a.maxShareError == b.maxShareError
               && a.maxStraightRunGain == b.maxStraightRunGain;
    };
    EXPECT_EQ(same(limits, before), !GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Honesty, Tighten,
    testing::Values(TightenCase{"max-anisotropy=1.5", true},
                    TightenCase{"max-anisotropy=1.7", false}, TightenCase{"min-scale=0.8", true},
                    TightenCase{"min-scale=0.6", false}, TightenCase{"max-scale=1.2", true},
                    TightenCase{"max-scale=1.4", false}, TightenCase{"max-share-error=0.1", true},
                    TightenCase{"max-straight-run-gain=0.02", true},
                    TightenCase{"max-straight-run-gain=0.05", false},
                    TightenCase{"straightness=0.01", false}, TightenCase{"max-scale=1.2x", false},
                    TightenCase{"max-scale=", false}, TightenCase{"max-scale", false}),
    [](const testing::TestParamInfo<TightenCase> &info) {
        std::string name;
        for (const char c : std::string(info.param.assignment))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// --- Labels --------------------------------------------------------------------------------

// Region 3 left of x = 100, region 21 right of it, in a picture 200 × 100.
int twoRegions(QPointF p)
{
    if (p.x() < 1 || p.y() < 1 || p.x() > 199 || p.y() > 99)
        return -1;
    return p.x() < 100 ? 3 : 21;
}

QFont labelFont()
{
    QFont font("Liberation Sans");
    font.setPixelSize(8);
    return font;
}

struct LabelCase {
    const char *name;
    QPointF anchor;
    int region;
};

class Label : public testing::TestWithParam<LabelCase> {};

// Near a border or the picture's edge, the label goes where it and its halo stay clear
// in its own region, close to its dot.
TEST_P(Label, StandsClearOfBordersAndTheEdge)
{
    const LabelCase &c = GetParam();
    const std::vector<PlacedLabel> placed = PlaceLabels(
        {{QStringLiteral("Търговище"), c.anchor, c.region}}, labelFont(), {c.anchor}, twoRegions);
    ASSERT_EQ(placed.size(), 1u);
    const QRectF halo = placed[0].box.adjusted(-LabelHalo, -LabelHalo, LabelHalo, LabelHalo);
    EXPECT_TRUE(placed[0].clear);
    for (const QPointF corner :
         {halo.topLeft(), halo.topRight(), halo.bottomLeft(), halo.bottomRight()})
        EXPECT_EQ(twoRegions(corner), c.region) << corner.x() << ", " << corner.y();
    EXPECT_FALSE(placed[0].box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(c.anchor)); // off its dot
    const QPointF off = placed[0].box.center() - c.anchor;
    EXPECT_LT(std::hypot(off.x(), off.y()), 40);
}

INSTANTIATE_TEST_SUITE_P(Placement, Label,
                         testing::Values(LabelCase{"LeftOfTheBorder", {96, 50}, 3},
                                         LabelCase{"RightOfTheBorder", {103, 50}, 21},
                                         LabelCase{"AtTheTopEdge", {50, 3}, 3},
                                         LabelCase{"InTheCorner", {196, 96}, 21}),
                         [](const testing::TestParamInfo<LabelCase> &info) {
                             return info.param.name;
                         });

// Where no place near the dot is clear, the label says so (the generator then refuses).
TEST(Label, ReportsWhenNoPlaceIsClear)
{
    const auto strip = [](QPointF p) { return p.x() > 50 && p.x() < 54 ? 3 : 21; };
    const std::vector<PlacedLabel> placed = PlaceLabels(
        {{QStringLiteral("Търговище"), QPointF(52, 50), 3}}, labelFont(), {}, strip);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FALSE(placed[0].clear);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // for the labels' font measures
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
