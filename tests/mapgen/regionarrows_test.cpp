// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the generator's rule leads each arrow over small maps of rectangles, and the arrows
// set by hand over it: each applied, or refused with a line that says why.
#include "filledregions.h"
#include "handarrows.h"
#include "regionarrows.h"
#include "scene.h"
#include "touchingregions.h"

#include <gtest/gtest.h>

using namespace mapgen;

namespace {

constexpr std::size_t Left = 0, Up = 1, Right = 2, Down = 3;

using Dots = std::array<QPointF, regions::RegionCount>;

// A map of rectangles, each a region's, with the regions' towns.
struct RectangleMap {
    std::vector<int> filled;
    std::set<std::pair<int, int>> touching;
    Dots dots{};

    RectangleMap(std::initializer_list<std::tuple<int, QRect, QPointF>> regions)
    {
        Scene scene;
        for (const auto &[region, rect, town] : regions) {
            QPainterPath path;
            path.addRect(rect);
            scene.fills.push_back({region, path});
            dots[std::size_t(region)] = town;
        }
        filled = FilledRegions(scene);
        touching = TouchingRegions(filled);
    }
    ArrowTargets arrows() const { return RegionArrows(filled, dots, touching); }
};

// From a town by the top of its region, the region above is across the top border only:
// the arrow right goes to the region beside, whose land lies across the right border.
TEST(RegionArrows, LeadToTheRegionAcrossTheBorderThatWay)
{
    const RectangleMap map{{0, {100, 100, 60, 60}, {130, 103}},
                           {1, {60, 40, 200, 60}, {160, 60}},
                           {2, {160, 100, 100, 60}, {210, 130}}};
    const ArrowTargets arrows = map.arrows();
    EXPECT_EQ(arrows[0][Up], 1);
    EXPECT_EQ(arrows[0][Right], 2);
    EXPECT_EQ(arrows[0][Down], 0); // the land ends there
    EXPECT_EQ(arrows[0][Left], 0);
}

// Region 0 has regions 1 (across most of its right border) and 2 (across the rest) on its
// right; region 1's left border has region 3 across it only, and 3's right has 1.
RectangleMap twoOnTheRight()
{
    return {{0, {100, 150, 100, 100}, {150, 185}},
            {1, {200, 100, 100, 90}, {250, 120}},
            {2, {200, 190, 100, 60}, {250, 220}},
            {3, {100, 100, 100, 50}, {150, 125}}};
}

// So 1 and 3 go to each other, and region 0's arrow right goes to 2, whose arrow left
// comes back: the pupil can go there and back, as between 1 and 3.
TEST(RegionArrows, PairWithTheNextRegionThatWayWhereTheFirstIsPairedElsewhere)
{
    const ArrowTargets arrows = twoOnTheRight().arrows();
    EXPECT_EQ(arrows[0][Right], 2);
    EXPECT_EQ(arrows[2][Left], 0);
    EXPECT_EQ(arrows[3][Right], 1);
    EXPECT_EQ(arrows[1][Left], 3);
}

// Region 0's town stands high, where its right border faces the land's end; region 1, lower
// on the right, has region 0 across its left border. Its arrow left leads to region 0, and
// region 0's arrow right comes back to it; region 0's arrows up and down, where the land
// ends too and no region's arrow comes back, stay.
TEST(RegionArrows, ComeBackWhereTheLandEndsThatWay)
{
    const RectangleMap map{{0, {100, 100, 100, 100}, {150, 110}},
                           {1, {200, 150, 100, 100}, {250, 190}}};
    const ArrowTargets arrows = map.arrows();
    EXPECT_EQ(arrows[1][Left], 0);
    EXPECT_EQ(arrows[0][Right], 1);
    EXPECT_EQ(arrows[0][Up], 0);
    EXPECT_EQ(arrows[0][Down], 0);
}

// --- Arrows set by hand ---------------------------------------------------------------------

// Over twoOnTheRight(), whose regions 0 to 3 are Благоевград, Бургас, Варна and Велико
// Търново: Благоевград's arrow right goes to Варна by the rule, and Бургас lies right of it
// too.
TEST(ArrowsByHand, WinOverTheRule)
{
    const RectangleMap map = twoOnTheRight();
    ArrowTargets arrows = map.arrows();
    ASSERT_EQ(arrows[0][Right], 2);
    const std::vector<HandArrow> byHand{{"Благоевград", "right", "Бургас"}};
    EXPECT_TRUE(SetArrowsByHand(arrows, byHand, map.dots, map.touching).isEmpty());
    ArrowTargets expected = map.arrows();
    expected[0][Right] = 1;
    EXPECT_EQ(arrows, expected);
}

struct RefusedCase {
    const char *name;
    HandArrow arrow;
    const char *says; // words the refusal must hold
};

class Refused : public testing::TestWithParam<RefusedCase> {};

// Each refusal is one line naming the arrow and what is wrong with it, and no arrow is set,
// not even a good one beside it.
TEST_P(Refused, NamesTheArrowAndWhyAndSetsNone)
{
    const RectangleMap map = twoOnTheRight();
    ArrowTargets arrows = map.arrows();
    const std::vector<HandArrow> byHand{{"Благоевград", "right", "Бургас"}, GetParam().arrow};
    const QStringList refused = SetArrowsByHand(arrows, byHand, map.dots, map.touching);
    ASSERT_EQ(refused.size(), 1) << refused.join('\n').toStdString();
    const HandArrow &arrow = GetParam().arrow;
    for (const std::string_view words :
         {arrow.from, arrow.heading, arrow.to, std::string_view(GetParam().says)})
        EXPECT_TRUE(refused[0].contains(QString::fromUtf8(words.data(), qsizetype(words.size()))))
            << refused[0].toStdString() << " does not say " << words;
    EXPECT_EQ(arrows, map.arrows());
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, Refused,
    testing::Values(
        RefusedCase{"fromNoRegion", {"Благоевгард", "up", "Велико Търново"}, "no region"},
        RefusedCase{"toNoRegion", {"Бургас", "left", "Тракия"}, "no region"},
        RefusedCase{"unknownHeading", {"Бургас", "south", "Варна"}, "none of left"},
        RefusedCase{"setTwice", {"Благоевград", "right", "Варна"}, "more than once"},
        // Варна lies right of Велико Търново and lower, and meets it nowhere
        RefusedCase{"notTouching", {"Велико Търново", "right", "Варна"}, "does not touch"},
        RefusedCase{"notThatWay", {"Бургас", "up", "Варна"}, "no further up"}),
    [](const testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

} // namespace
