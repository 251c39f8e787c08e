// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The region data without any window: the catalogue, the hotspot table and its
// invariants, hit-testing and the reading of region numbers.
#include "catalogue.h"
#include "hotspots.h"
#include "roundingcases.h"
#include "userview.h"
#include "wholenumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace regions;

namespace rounding {
// GoogleTest looks this up through the namespace of its argument, so it has to stand beside Case.
// The quotes make blanks visible in a failure, as in " 7 ".
void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}
} // namespace rounding

namespace userview {
// Found by the same lookup, in the namespace of MapPoint. The expected hotspot is left out, as the
// failed comparison prints it.
void PrintTo(const MapPoint &p, std::ostream *os)
{
    *os << p.what << " (" << p.x << ", " << p.y << ')';
}
} // namespace userview

namespace {

// Takes the int index that the loops use; i has to be from 0 to HotspotCount - 1, as nothing here
// checks it.
const Hotspot &hotspot(int i)
{
    return Hotspots[static_cast<std::size_t>(i)];
}

// --- Catalogue and message ------------------------------------------------------------

TEST(Catalogue, NamesStandInBulgarianAlphabeticalOrder)
{
    // Bulgarian letters stand in the same order as their code points, and so as
    // their UTF-8 bytes.
    EXPECT_TRUE(std::is_sorted(Regions.begin(), Regions.end(),
                               [](const Region &a, const Region &b) { return a.name < b.name; }));
    // Sorting alone would still hold if a name were added or dropped, which would shift the region
    // numbers after it; this pins one number to its name.
    EXPECT_EQ(Regions[21].name, "София");
}

// The blank belongs to the text: RegionMessage puts nothing after the description, so it is also
// the last character of the sentence.
TEST(Catalogue, ElevenDescriptionsEndInOneBlank)
{
    std::vector<int> withBlank;
    for (int n = 0; n < RegionCount; ++n) {
        const std::string_view d = Regions[static_cast<std::size_t>(n)].description;
        // An assertion that ends the test, because front() and back() below are undefined on an
        // empty view.
        ASSERT_FALSE(d.empty());
        EXPECT_NE(d.front(), ' ') << n;
        // With two closing blanks ruled out, a blank at back() means exactly one.
        EXPECT_FALSE(d.ends_with("  ")) << n;
        if (d.back() == ' ')
            withBlank.push_back(n);
    }
    EXPECT_EQ(withBlank, (std::vector<int>{9, 11, 14, 15, 16, 17, 19, 20, 22, 23, 25}));
}

// Every sentence, to the last blank.
class RegionMessageTest : public testing::TestWithParam<int> {};

TEST_P(RegionMessageTest, JoinsNameAndDescriptionExactly)
{
    const int region = GetParam();
    const auto message = RegionMessage(region);
    // Ends the test here if there is no message, before the optional is dereferenced.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, userview::Regions[static_cast<std::size_t>(region)].sentence);
    EXPECT_EQ(Regions[static_cast<std::size_t>(region)].name,
              userview::Regions[static_cast<std::size_t>(region)].name);
}

// Range leaves out its upper bound, so the tests run from Region0 to Region26.
INSTANTIATE_TEST_SUITE_P(Catalogue, RegionMessageTest, testing::Range(0, userview::RegionCount),
                         [](const auto &info) { return "Region" + std::to_string(info.param); });

// The window composes the sentence from its own lists by the same rule: the pieces are
// joined as they are, blanks and empty pieces included.
TEST(Catalogue, SentenceJoinsAnyNameAndDescriptionAsTheyAre)
{
    // The fixed text ends in a blank and the description begins with one, so two stand in a row.
    EXPECT_EQ(RegionMessage("Х", " у "), "Област Х е с  у ");
    EXPECT_EQ(RegionMessage("", ""), "Област  е с ");
}

TEST(Catalogue, NoMessageForANumberThatNamesNoRegion)
{
    // RegionCount is the first number past the end; the two extremes would show a range check that
    // overflows or wraps.
    for (int n : {-1, RegionCount, 100, INT_MIN, INT_MAX})
        EXPECT_FALSE(RegionMessage(n).has_value()) << n;
}

// --- Hotspot table --------------------------------------------------------------------

TEST(HotspotTable, EachRegionHasTheHotspotsItIsDrawnWith)
{
    // Only regions met in the table get a key, so a region without hotspots makes the maps differ.
    // The expected counts add up to 78.
    std::map<int, int> count;
    for (const Hotspot &h : Hotspots)
        ++count[h.region];
    // clang-format off
    const std::map<int, int> expected{
        {1, 7}, {21, 6}, {15, 5},
        {7, 4}, {12, 4}, {16, 4}, {19, 4}, {24, 4},
        {0, 3}, {3, 3}, {8, 3}, {18, 3}, {20, 3}, {25, 3}, {26, 3},
        {4, 2}, {9, 2}, {11, 2}, {13, 2}, {17, 2}, {22, 2}, {23, 2},
        {2, 1}, {5, 1}, {6, 1}, {10, 1}, {14, 1}};
    // clang-format on
    EXPECT_EQ(count, expected);
}

// Sizes are a multiple of 8 plus 1, so neighbours on the grid share a strip one pixel wide:
// hotspot 1 starts at 56 and is 49 wide, its last column is 104, and hotspot 2 starts at 104.
TEST(HotspotTable, RectanglesSitOnTheGridInsideTheImage)
{
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < HotspotCount; ++i) {
        const PixelRect &r = hotspot(i).rect;
        SCOPED_TRACE(i);
        EXPECT_EQ(r.left % 8, 0);
        EXPECT_EQ(r.top % 8, 0);
        EXPECT_EQ(r.width % 8, 1);
        EXPECT_EQ(r.height % 8, 1);
        EXPECT_GE(r.width, 9);
        EXPECT_LE(r.width, 105);
        EXPECT_GE(r.height, 9);
        EXPECT_LE(r.height, 105);
        right = std::max(right, r.left + r.width);
        bottom = std::max(bottom, r.top + r.height);
    }
    EXPECT_EQ(right, 497);          // hotspots 21 and 23 end three columns short of the edge
    EXPECT_EQ(bottom, ImageHeight); // hotspot 51 reaches the bottom row
    EXPECT_EQ(hotspot(51).rect.top + hotspot(51).rect.height, ImageHeight);
}

TEST(HotspotTable, OnlyThreeOverlapsBetweenRegionsAreWiderThanTheSharedStrip)
{
    struct Overlap {
        int a, b, left, top, width, height;
        bool operator==(const Overlap &) const = default;
    };
    std::vector<Overlap> found;
    // Taking b from a + 1 visits each pair once and fills the list by a, then b; the expected list
    // has to keep that order.
    for (int a = 0; a < HotspotCount; ++a) {
        for (int b = a + 1; b < HotspotCount; ++b) {
            const PixelRect &p = hotspot(a).rect;
            const PixelRect &q = hotspot(b).rect;
            const int left = std::max(p.left, q.left);
            const int top = std::max(p.top, q.top);
            // For hotspots 4 and 5 this is min(225, 265) - 208 = 17. Rectangles that do not meet
            // give zero or less in at least one direction, so the test for more than 1 drops them
            // together with the shared strips.
            const int width = std::min(p.left + p.width, q.left + q.width) - left;
            const int height = std::min(p.top + p.height, q.top + q.height) - top;
            if (hotspot(a).region != hotspot(b).region && width > 1 && height > 1)
                found.push_back({a, b, left, top, width, height});
        }
    }
    const std::vector<Overlap> expected{
        {4, 5, 208, 120, 17, 41}, {24, 26, 392, 96, 9, 9}, {24, 31, 392, 144, 49, 9}};
    EXPECT_EQ(found, expected);
}

// Position 71 holds 77 - 71 = 6, and the last six positions hold 0 to 5. The order between the
// pinned ends shows only in hit-testing, where hotspots overlap.
TEST(HotspotTable, StackingOrderRunsFromSeventySevenDownThenTheFirstSix)
{
    EXPECT_EQ(StackingOrder.front(), 77);
    EXPECT_EQ(StackingOrder[71], 6);
    EXPECT_EQ((std::vector<int>(StackingOrder.end() - 6, StackingOrder.end())),
              (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Once sorted, each index has to equal its position, so none is missing or listed twice.
    std::vector<int> sorted(StackingOrder.begin(), StackingOrder.end());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < HotspotCount; ++i)
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
}

TEST(HotspotTable, NoHotspotIsHiddenWhollyByOthers)
{
    // Counts the pixels each hotspot wins; one left at 0 could not be reached from any point of
    // the image.
    std::vector<int> owned(HotspotCount, 0);
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x)
            if (const auto i = HotspotAt(x, y))
                ++owned[static_cast<std::size_t>(*i)];
    for (int i = 0; i < HotspotCount; ++i)
        EXPECT_GT(owned[static_cast<std::size_t>(i)], 0) << i;
}

TEST(HotspotTable, EachHotspotLiesOverItsRegion)
{
    for (int i = 0; i < HotspotCount; ++i) {
        // The two tables have types of their own, so the rectangles are compared field by field.
        const userview::Hotspot &expected = userview::Hotspots[static_cast<std::size_t>(i)];
        const PixelRect &r = hotspot(i).rect;
        SCOPED_TRACE(i);
        EXPECT_EQ(r.left, expected.rect.left);
        EXPECT_EQ(r.top, expected.rect.top);
        EXPECT_EQ(r.width, expected.rect.width);
        EXPECT_EQ(r.height, expected.rect.height);
        EXPECT_EQ(hotspot(i).region, expected.region);
    }
}

TEST(HotspotTable, ToolTipIsTheRegionName)
{
    for (int i = 0; i < HotspotCount; ++i)
        EXPECT_EQ(HotspotToolTip(i), userview::regionOf(i).name) << i;
    // An index just outside either end gives an empty text.
    EXPECT_EQ(HotspotToolTip(-1), "");
    EXPECT_EQ(HotspotToolTip(HotspotCount), "");
}

// --- Hit-testing ----------------------------------------------------------------------

TEST(HitTesting, EveryPointHasTheOwnerTheStackingOrderGives)
{
    // FAIL returns from the test, so the sweep stops at the first wrong pixel instead of reporting
    // thousands.
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x)
            if (HotspotAt(x, y) != userview::ownerAt(x, y))
                FAIL() << "(" << x << ", " << y << ")";
}

std::vector<userview::MapPoint> pointCases()
{
    std::vector<userview::MapPoint> cases(userview::EdgePoints.begin(), userview::EdgePoints.end());
    // So far out that adding a rectangle's size to a coordinate would overflow.
    cases.push_back({"far away", INT_MIN, INT_MAX, std::nullopt});
    return cases;
}

// "hotspot 4 over 5, first corner" becomes Hotspot4Over5FirstCorner.
std::string testName(std::string_view what)
{
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, so blanks and
    // commas are dropped and the next word gets a capital.
    std::string name;
    bool wordStart = true;
    for (const char c : what) {
        // The cast matters: isalnum is undefined for a negative char, which a byte beyond ASCII
        // can be.
        const bool alphanumeric = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (alphanumeric)
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = !alphanumeric;
    }
    return name;
}

class HotspotAtTest : public testing::TestWithParam<userview::MapPoint> {};

// At (224, 160), for instance, hotspots 4, 5 and 44 all contain the point, and 44 wins as the
// highest in the stack.
TEST_P(HotspotAtTest, FindsTheOwnerByStackingOrder)
{
    EXPECT_EQ(HotspotAt(GetParam().x, GetParam().y), GetParam().hotspot) << GetParam().what;
}

// Test names have to be unique, so two points may not differ only in blanks, punctuation or the
// case of a word's first letter.
INSTANTIATE_TEST_SUITE_P(HitTesting, HotspotAtTest, testing::ValuesIn(pointCases()),
                         [](const auto &info) { return testName(info.param.what); });

// --- Reading a region number ----------------------------------------------------------

class RoundedWholeNumberTest : public testing::TestWithParam<rounding::Case> {};

// A tie is rounded before the range is checked: 32767.5 goes to the even 32768, which does not fit
// and gives none, while -32768.5 goes to -32768, which does.
TEST_P(RoundedWholeNumberTest, RoundsHalvesToEvenWithinSixteenBits)
{
    EXPECT_EQ(RoundedWholeNumber(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// Named by position, since the texts hold signs and blanks that a test name cannot. A case
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Conversion, RoundedWholeNumberTest, testing::ValuesIn(rounding::Cases),
                         [](const auto &info) { return "Text" + std::to_string(info.index); });

} // namespace
