// The region data without any window: the catalogue, the hotspot table and its
// invariants, hit-testing and the reading of region numbers.
#include "catalogue.h"
#include "hotspots.h"
#include "wholenumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

using namespace regions;

namespace {

// A plain int index keeps the loops below free of casts. There is no range check, so i must lie
// from 0 to HotspotCount - 1.
const Hotspot &hotspot(int i) { return Hotspots[static_cast<std::size_t>(i)]; }

// --- Catalogue and message ------------------------------------------------------------

TEST(Catalogue, NamesStandInBulgarianAlphabeticalOrder)
{
    // Bulgarian letters stand in the same order as their code points, and so as
    // their UTF-8 bytes.
    EXPECT_TRUE(std::is_sorted(Regions.begin(), Regions.end(),
                               [](const Region &a, const Region &b) { return a.name < b.name; }));
    EXPECT_EQ(Regions[21].name, "София");
}

TEST(Catalogue, ElevenDescriptionsEndInOneBlank)
{
    // The numbers are collected in rising order, so one comparison at the end shows both a blank
    // that was lost and one that was added.
    std::vector<int> withBlank;
    for (int n = 0; n < RegionCount; ++n) {
        const std::string_view d = Regions[static_cast<std::size_t>(n)].description;
        ASSERT_FALSE(d.empty());
        EXPECT_NE(d.front(), ' ') << n;
        EXPECT_FALSE(d.ends_with("  ")) << n;
        if (d.back() == ' ')
            withBlank.push_back(n);
    }
    EXPECT_EQ(withBlank, (std::vector<int>{9, 11, 14, 15, 16, 17, 19, 20, 22, 23, 25}));
}

// One region and its full sentence, written out by hand rather than built with RegionSentence, so
// that a fault in the joining cannot hide in the expected text.
struct MessageCase {
    int region;
    const char *sentence;
};

// GoogleTest uses this in its messages. Without it the struct would be printed as raw bytes.
void PrintTo(const MessageCase &c, std::ostream *os) { *os << "region " << c.region; }

class RegionMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(RegionMessageTest, JoinsNameAndDescriptionExactly)
{
    const auto message = RegionMessage(GetParam().region);
    // Stops the case before the dereference below, which is undefined on an empty optional.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, GetParam().sentence);
}

// The sentences are compared to the byte. Regions 9 and 22 end in a blank, region 0 has no full
// stop, and region 22 has no blank before its unit, so tidying the text on one side alone breaks a
// case.
INSTANTIATE_TEST_SUITE_P(Catalogue, RegionMessageTest, testing::Values(
    MessageCase{0, "Област Благоевград е с площ 6449.5 кв.км тя е трета по големина в България"},
    MessageCase{1, "Област Бургас е с площ 7748.1 кв.км. втората по големина в България"},
    MessageCase{4, "Област Видин е с площ 3032.9 кв.км"},
    MessageCase{9, "Област Кюстендил е с площ 3084.3 кв.км. "},
    MessageCase{18, "Област Силистра е с площ 2851.1 км"},
    MessageCase{21, "Област София е с площ София-град 1348.9 кв.км; площ София-окръг 7059 кв.км."},
    MessageCase{22, "Област Стара Загора е с площ 51511кв.км. "},
    MessageCase{26, "Област Ямбол е с площ 3335.5 кв.км."}),
    [](const auto &info) { return "Region" + std::to_string(info.param.region); });

// The window composes the sentence from its own lists by the same rule: the pieces are
// joined as they are, blanks and empty pieces included.
TEST(Catalogue, SentenceJoinsAnyNameAndDescriptionAsTheyAre)
{
    EXPECT_EQ(RegionSentence("Х", " у "), "Област Х е с  у ");
    // With both pieces empty the fixed words remain, including the two blanks that stood around
    // the name.
    EXPECT_EQ(RegionSentence("", ""), "Област  е с ");
}

TEST(Catalogue, NoMessageForANumberThatNamesNoRegion)
{
    // -1 and RegionCount are the nearest numbers outside the range, where a comparison that is off
    // by one would show.
    for (int n : {-1, RegionCount, 100, INT_MIN, INT_MAX})
        EXPECT_FALSE(RegionMessage(n).has_value()) << n;
}

// --- Hotspot table --------------------------------------------------------------------

TEST(HotspotTable, EachRegionHasTheHotspotsItIsDrawnWith)
{
    std::map<int, int> count;
    for (const Hotspot &h : Hotspots)
        ++count[h.region];
    // The pairs are region and number of hotspots, grouped by that number. The map sorts them by
    // region, so the order here does not matter.
    const std::map<int, int> expected{
        {1, 7}, {21, 6}, {15, 5},
        {7, 4}, {12, 4}, {16, 4}, {19, 4}, {24, 4},
        {0, 3}, {3, 3}, {8, 3}, {18, 3}, {20, 3}, {25, 3}, {26, 3},
        {4, 2}, {9, 2}, {11, 2}, {13, 2}, {17, 2}, {22, 2}, {23, 2},
        {2, 1}, {5, 1}, {6, 1}, {10, 1}, {14, 1}};
    EXPECT_EQ(count, expected);
}

TEST(HotspotTable, RectanglesSitOnTheGridInsideTheImage)
{
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < HotspotCount; ++i) {
        const PixelRect &r = hotspot(i).rect;
        SCOPED_TRACE(i);
        EXPECT_EQ(r.left % 8, 0);
        EXPECT_EQ(r.top % 8, 0);
        // A remainder of 1 makes the last column fall on a grid line: left 208 with width 17 ends
        // on column 224, which is 28 * 8.
        EXPECT_EQ(r.width % 8, 1);
        EXPECT_EQ(r.height % 8, 1);
        EXPECT_GE(r.width, 9);
        EXPECT_LE(r.width, 105);
        EXPECT_GE(r.height, 9);
        EXPECT_LE(r.height, 105);
        right = std::max(right, r.left + r.width);
        bottom = std::max(bottom, r.top + r.height);
    }
    EXPECT_EQ(right, 497); // hotspots 21 and 23 end three columns short of the edge
    EXPECT_EQ(bottom, ImageHeight); // hotspot 51 reaches the bottom row
    EXPECT_EQ(hotspot(51).rect.top + hotspot(51).rect.height, ImageHeight);
}

TEST(HotspotTable, OnlyThreeOverlapsBetweenRegionsAreWiderThanTheSharedStrip)
{
    struct Overlap {
        int a, b, left, top, width, height;
        // Comparing the vectors needs equality on the elements, and GoogleTest's EXPECT_EQ relies
        // on it.
        bool operator==(const Overlap &) const = default;
    };
    std::vector<Overlap> found;
    for (int a = 0; a < HotspotCount; ++a) {
        for (int b = a + 1; b < HotspotCount; ++b) {
            const PixelRect &p = hotspot(a).rect;
            const PixelRect &q = hotspot(b).rect;
            const int left = std::max(p.left, q.left);
            const int top = std::max(p.top, q.top);
            const int width = std::min(p.left + p.width, q.left + q.width) - left;
            const int height = std::min(p.top + p.height, q.top + q.height) - top;
            // Overlaps inside one region are harmless to the answer, since either hotspot names
            // the same region. Between regions, a strip one pixel wide or high is the normal
            // result of the grid and is left out.
            if (hotspot(a).region != hotspot(b).region && width > 1 && height > 1)
                found.push_back({a, b, left, top, width, height});
        }
    }
    // The fields are a, b, left, top, width and height. The first entry covers columns 208 to 224
    // and rows 120 to 160, the block that several of the hit-testing points below probe.
    const std::vector<Overlap> expected{
        {4, 5, 208, 120, 17, 41},
        {24, 26, 392, 96, 9, 9},
        {24, 31, 392, 144, 49, 9}};
    EXPECT_EQ(found, expected);
}

TEST(HotspotTable, StackingOrderRunsFromSeventySevenDownThenTheFirstSix)
{
    EXPECT_EQ(StackingOrder.front(), 77);
    EXPECT_EQ(StackingOrder[71], 6);
    EXPECT_EQ((std::vector<int>(StackingOrder.end() - 6, StackingOrder.end())),
              (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Sorting a copy and finding each number at its own position shows that no hotspot is missing
    // from the order or listed twice.
    std::vector<int> sorted(StackingOrder.begin(), StackingOrder.end());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < HotspotCount; ++i)
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
}

TEST(HotspotTable, NoHotspotIsHiddenWhollyByOthers)
{
    // Counts the pixels for which HotspotAt names each hotspot. Pixels outside all hotspots give
    // an empty optional and are skipped.
    std::vector<int> owned(HotspotCount, 0);
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x)
            if (const auto i = HotspotAt(x, y))
                ++owned[static_cast<std::size_t>(*i)];
    for (int i = 0; i < HotspotCount; ++i)
        EXPECT_GT(owned[static_cast<std::size_t>(i)], 0) << i;
}

TEST(HotspotTable, ToolTipIsTheRegionName)
{
    // The argument is a hotspot's number, not a region's: hotspot 0 gives Видин, which is region
    // 4, and hotspot 77 gives София, region 21.
    EXPECT_EQ(HotspotToolTip(0), "Видин");
    EXPECT_EQ(HotspotToolTip(6), "Велико Търново");
    EXPECT_EQ(HotspotToolTip(45), "Стара Загора");
    EXPECT_EQ(HotspotToolTip(77), "София");
    EXPECT_EQ(HotspotToolTip(-1), "");
    EXPECT_EQ(HotspotToolTip(HotspotCount), "");
}

// --- Hit-testing ----------------------------------------------------------------------

struct PointCase {
    // Also used as the test's name, so it must be unique in the list and hold no blanks or
    // punctuation.
    const char *what;
    int x, y;
    // Empty where the point lies in no hotspot.
    std::optional<int> hotspot;
};

void PrintTo(const PointCase &c, std::ostream *os) { *os << c.what << " (" << c.x << ", " << c.y << ')'; }

class HotspotAtTest : public testing::TestWithParam<PointCase> {};

TEST_P(HotspotAtTest, FindsTheOwnerByStackingOrder)
{
    EXPECT_EQ(HotspotAt(GetParam().x, GetParam().y), GetParam().hotspot) << GetParam().what;
}

// The winner is the hotspot that comes first in StackingOrder. In the block shared by 4 and 5, 4
// wins because the order ends 0, 1, 2, 3, 4, 5. On row 160 hotspot 44 wins over 4, since the
// numbers from 77 down to 6 come before those six. For the same reason 26 and 31 win over 24.
// Right edges are exclusive: column 64 still belongs to hotspot 0, column 65 does not.
INSTANTIATE_TEST_SUITE_P(HitTesting, HotspotAtTest, testing::Values(
    PointCase{"LovechOverGabrovo", 215, 130, 4},
    PointCase{"SharedBlockTopLeft", 208, 120, 4},
    PointCase{"SharedBlockBottomRight", 224, 159, 4},
    PointCase{"StaraZagoraOverTheBlocksBottomRow", 224, 160, 44},
    PointCase{"GabrovoBesideTheSharedBlock", 225, 130, 5},
    PointCase{"BurgasOverVarna", 410, 148, 31},
    PointCase{"ShumenOverVarna", 395, 100, 26},
    PointCase{"VarnaBesideShumen", 401, 100, 24},
    PointCase{"MontanaOverVratsasColumn", 104, 60, 1},
    PointCase{"VidinAlone", 64, 30, 0},
    PointCase{"RightEdgeIsOutside", 65, 30, std::nullopt},
    PointCase{"BottomRowOfTheImage", 230, 328, 51},
    PointCase{"GreenMargin", 2, 2, std::nullopt},
    PointCase{"UncoveredCorner", 499, 328, std::nullopt},
    PointCase{"LeftOfTheImage", -1, 30, std::nullopt},
    PointCase{"AboveTheImage", 30, -1, std::nullopt},
    PointCase{"RightOfTheImage", ImageWidth, 30, std::nullopt},
    PointCase{"BelowTheImage", 230, ImageHeight, std::nullopt},
    PointCase{"FarAway", INT_MIN, INT_MAX, std::nullopt}),
    [](const auto &info) { return std::string(info.param.what); });

// --- Reading a region number ----------------------------------------------------------

struct NumberCase {
    const char *text;
    // Empty when the text is no number or its rounded value does not fit in 16 bits.
    std::optional<std::int16_t> value;
};

void PrintTo(const NumberCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class RoundedWholeNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(RoundedWholeNumberTest, RoundsHalvesToEvenWithinSixteenBits)
{
    EXPECT_EQ(RoundedWholeNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Rounding comes before the range check: 32767.5 is a tie that goes to the even 32768 and is
// refused, while -32768.5 goes to the even -32768 and fits. The exponent is applied before
// rounding, so 25e-1 is 2.5 and gives 2, and 35E-1 is 3.5 and gives 4. Reading through a double
// would turn 2.50000000000000000001 into 2.5 and give 2 instead of 3.
INSTANTIATE_TEST_SUITE_P(Conversion, RoundedWholeNumberTest, testing::Values(
    NumberCase{"0", 0}, NumberCase{"26", 26}, NumberCase{"07", 7},
    NumberCase{"2.5", 2}, NumberCase{"3.5", 4}, NumberCase{"0.5", 0}, NumberCase{"1.5", 2},
    NumberCase{"-0.5", 0}, NumberCase{"-1.5", -2}, NumberCase{"-2.5", -2},
    NumberCase{"2.4999", 2}, NumberCase{"2.5001", 3}, NumberCase{"26.4", 26}, NumberCase{"26.6", 27},
    NumberCase{" 7 ", 7}, NumberCase{"+3", 3}, NumberCase{"1e1", 10}, NumberCase{"-4", -4},
    NumberCase{"32767", 32767}, NumberCase{"32767.4", 32767}, NumberCase{"32767.5", std::nullopt},
    NumberCase{"-32768", -32768}, NumberCase{"-32768.5", -32768}, NumberCase{"-32769", std::nullopt},
    NumberCase{"65536", std::nullopt}, NumberCase{"1e300", std::nullopt}, NumberCase{"1e400", std::nullopt},
    NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt}, NumberCase{"abc", std::nullopt},
    NumberCase{"3abc", std::nullopt}, NumberCase{"1,5", std::nullopt}, NumberCase{"0x1A", std::nullopt},
    NumberCase{"+-3", std::nullopt}, NumberCase{"--3", std::nullopt}, NumberCase{"+", std::nullopt},
    NumberCase{"nan", std::nullopt}, NumberCase{"inf", std::nullopt}, NumberCase{"-inf", std::nullopt},
    // Exactly read: just above a half is no tie, however far down the difference lies.
    NumberCase{"2.50000000000000000001", 3}, NumberCase{"-2.50000000000000000001", -3},
    NumberCase{"9902.500000000000000000000005458137", 9903}, NumberCase{"0.49999999999999999999", 0},
    NumberCase{"1e-400", 0}, NumberCase{"0e999999999999999999999", 0}, NumberCase{"1e99999999999999999999", std::nullopt},
    NumberCase{"25e-1", 2}, NumberCase{"35E-1", 4}, NumberCase{"0.0265e3", 26}, NumberCase{".5", 0},
    NumberCase{"5.", 5}, NumberCase{"0000000000000000000000000000000026", 26}, NumberCase{"1e", std::nullopt},
    NumberCase{".", std::nullopt}, NumberCase{"2 6", std::nullopt}, NumberCase{"-", std::nullopt}),
    [](const auto &info) { return "Text" + std::to_string(info.index); });

} // namespace
