// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The committed map picture and icons, read as any program would read them: the map
// agrees with the hotspots, its colours tell neighbours apart, and the files are what
// the window expects (baseline JFIF at 96 dpi, full colour resolution; palette icons).
#include "agreement.h"
#include "colour.h"
#include "mismatch.h"
#include "palette.h"
#include "straightruns.h"

#include "catalogue.h"
#include "hotspots.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>

using namespace mapgen;

namespace {

QString asset(const char *name)
{
    return QStringLiteral(ASSETS_DIR "/") + name;
}

QByteArray readAsset(const char *name)
{
    QFile file(asset(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Rgb rgbAt(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))};
}

// Pairs of regions, smaller number first, whose hotspots touch or overlap.
std::set<std::pair<int, int>> touchingRegions()
{
    std::set<std::pair<int, int>> pairs;
    for (const regions::Hotspot &a : regions::Hotspots)
        for (const regions::Hotspot &b : regions::Hotspots) {
            const regions::PixelRect &p = a.rect, &q = b.rect;
            const bool touch = p.left <= q.left + q.width && q.left <= p.left + p.width
                               && p.top <= q.top + q.height && q.top <= p.top + p.height;
            if (touch && a.region < b.region)
                pairs.emplace(a.region, b.region);
        }
    return pairs;
}

// --- Measuring agreement -------------------------------------------------------------------

// A picture that shows every hotspot-owned pixel in its region's fill, and the background
// elsewhere; hotspot `wrongHotspot` shows in region `shownAs`'s fill instead.
QImage paintedByHotspots(int wrongHotspot = -1, int shownAs = 0)
{
    QImage image(regions::ImageWidth, regions::ImageHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            Rgb c = Background;
            if (const std::optional<int> h = regions::HotspotAt(x, y))
                c = RegionFill[std::size_t(
                    *h == wrongHotspot ? shownAs : regions::Hotspots[std::size_t(*h)].region)];
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return image;
}

TEST(Agreement, IsCompleteForAPicturePaintedByTheHotspots)
{
    const Agreement a = MeasureAgreement(ClassifyPixels(paintedByHotspots()));
    EXPECT_DOUBLE_EQ(a.overall, 1);
    for (double r : a.region)
        EXPECT_DOUBLE_EQ(r, 1);
}

// Lines (dark) and their soft edges (a fill darkened, which may pass for another fill)
// take the region of the nearest plain fill.
TEST(Agreement, LinesAndTextTakeTheRegionAround)
{
    QImage image = paintedByHotspots();
    for (int x = 0; x < image.width(); ++x)
        for (int y : {100, 101, 200}) {
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y,
                           y == 101 ? qRgb(qRed(p) * 3 / 4, qGreen(p) * 3 / 4, qBlue(p) * 3 / 4)
                                    : qRgb(30, 30, 30));
        }
    const Agreement a = MeasureAgreement(ClassifyPixels(image));
    EXPECT_GT(a.overall, 0.998);
}

// Hotspot 40 (Сливен) drawn in Смолян's fill: Смолян's own hotspots still cover more of it.
TEST(Agreement, FindsAHotspotShownInTheWrongRegion)
{
    const Agreement a = MeasureAgreement(ClassifyPixels(paintedByHotspots(40, 20)));
    EXPECT_EQ(a.worstHotspot, 40);
    EXPECT_DOUBLE_EQ(a.hotspot[40], 0);
    EXPECT_DOUBLE_EQ(a.hotspot[39], 1);
    EXPECT_DOUBLE_EQ(a.region[20], 1); // Смолян
    EXPECT_LT(a.region[19], 0.9);      // Сливен
    EXPECT_LT(a.overall, 1);
}

// The regions are read from the picture alone: fills of other colours, one per region,
// name the same regions.
TEST(Agreement, ReadsRegionsWithoutKnowingThePalette)
{
    QImage image = paintedByHotspots();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const std::optional<int> h = regions::HotspotAt(x, y)) {
                const int region = regions::Hotspots[std::size_t(*h)].region;
                image.setPixel(x, y, qRgb(40 + 7 * region, 230 - 5 * region, (97 * region) % 200));
            }
    const std::vector<int> shown = ClassifyPixels(image);
    EXPECT_DOUBLE_EQ(MeasureAgreement(shown).overall, 1);
    EXPECT_EQ(shown[0], NoRegion);
}

// --- What the pointer names ------------------------------------------------------------

TEST(Mismatch, IsNoneWhereEveryRegionIsDrawnOverItsHotspots)
{
    const std::vector<int> shown = ClassifyPixels(paintedByHotspots());
    EXPECT_EQ(MeasureMismatch(shown, 0).land, 0);
    for (double r : MeasureMismatch(shown, 0).region)
        EXPECT_EQ(r, 0);
}

// Hotspot 44 (Стара Загора, 65 × 57 from (216, 160)) drawn as Пловдив: its pixels that
// no other hotspot owns name Стара Загора inside drawn Пловдив; 5 px inside they are the
// block less its rim, where it meets drawn Стара Загора or the rest of drawn Пловдив.
TEST(Mismatch, CountsPixelsDrawnInAnotherRegionByDepth)
{
    const std::vector<int> shown = ClassifyPixels(paintedByHotspots(44, 15));
    const Mismatch anywhere = MeasureMismatch(shown, 0), deep = MeasureMismatch(shown, 5);
    EXPECT_EQ(anywhere.worstRegion, 15);
    EXPECT_EQ(deep.worstRegion, 15);
    EXPECT_GT(deep.region[15], 0);
    EXPECT_LT(deep.region[15], anywhere.region[15]);
    EXPECT_EQ(anywhere.region[22], 0); // what is left of Стара Загора is its own
    int land = 0;
    for (int i : shown)
        land += i != NoRegion;
    EXPECT_NEAR(anywhere.land * land, 64.0 * 56 - 2 * 16, 60); // less the strips other hotspots own
}

// Two regions side by side, their border stepping `step` pixels across on every row
// (0: straight down).
std::vector<int> split(int step)
{
    std::vector<int> shown(std::size_t(regions::ImageWidth) * regions::ImageHeight);
    for (int y = 0; y < regions::ImageHeight; ++y)
        for (int x = 0; x < regions::ImageWidth; ++x)
            shown[std::size_t(y) * regions::ImageWidth + x] = x < 250 + step * y ? 3 : 21;
    return shown;
}

TEST(StraightRuns, TellRuledBordersFromSlantingOnes)
{
    EXPECT_DOUBLE_EQ(StraightRunShare(split(0)), 1);
    EXPECT_DOUBLE_EQ(StraightRunShare(split(2)), 0);
    EXPECT_DOUBLE_EQ(StraightRunShare(split(7)), 0);
    EXPECT_NEAR(StraightRunShare(split(10)), 10.0 / 11, 0.01); // the single steps down are no runs
    EXPECT_GT(StraightRunShare(ClassifyPixels(paintedByHotspots())), 0.9);
}

// --- Agreement with the hotspots -------------------------------------------------------

class CommittedMap : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        picture = new QImage(asset("map.jpg"));
        shown = new std::vector<int>(ClassifyPixels(*picture));
    }
    static void TearDownTestSuite()
    {
        delete shown;
        delete picture;
    }
    static QImage *picture;
    static std::vector<int> *shown;
};
QImage *CommittedMap::picture = nullptr;
std::vector<int> *CommittedMap::shown = nullptr;

TEST_F(CommittedMap, ShowsEveryRegionWhereItsHotspotsLie)
{
    ASSERT_EQ(picture->size(), QSize(regions::ImageWidth, regions::ImageHeight));
    const Agreement agreement = MeasureAgreement(*shown);
    EXPECT_GE(agreement.overall, 0.90);
    for (int r = 0; r < regions::RegionCount; ++r)
        EXPECT_GE(agreement.region[std::size_t(r)], 0.78) << regions::Regions[std::size_t(r)].name;
    for (int h = 0; h < regions::HotspotCount; ++h)
        EXPECT_GE(agreement.hotspot[std::size_t(h)], 0.73) << "hotspot " << h;
}

// Along a slanting border no rectangle can follow it; a few pixels inside a region the
// pointer names the region drawn there.
TEST_F(CommittedMap, PointerNamesTheRegionDrawnWellInsideIt)
{
    const Mismatch anywhere = MeasureMismatch(*shown, 0), deep = MeasureMismatch(*shown, 5);
    EXPECT_LE(anywhere.land, 0.075);
    EXPECT_LE(deep.land, 0.005);
    for (int r = 0; r < regions::RegionCount; ++r)
        EXPECT_LE(deep.region[std::size_t(r)], 0.03) << regions::Regions[std::size_t(r)].name;
}

// Where hotspots of two regions overlap, the top one owns the block, and the picture
// shows its region there but for a strip along the drawn border.
TEST_F(CommittedMap, ShowsTheTopHotspotsRegionWhereHotspotsOverlap)
{
    struct Block {
        regions::PixelRect rect;
        int top;
    };
    // Ловеч over Габрово, Бургас over Варна, Шумен over Варна.
    for (const Block &block :
         {Block{{208, 120, 17, 41}, 10}, Block{{392, 144, 49, 9}, 1}, Block{{392, 96, 9, 9}, 25}}) {
        const regions::PixelRect &r = block.rect;
        int wrong = 0;
        for (int y = r.top; y < r.top + r.height; ++y)
            for (int x = r.left; x < r.left + r.width; ++x)
                wrong += (*shown)[std::size_t(y) * regions::ImageWidth + std::size_t(x)]
                             != block.top
                         && DeepInside(*shown, x, y, 3);
        EXPECT_LE(wrong, 0.12 * r.width * r.height)
            << regions::Regions[std::size_t(block.top)].name;
    }
}

// Every region's share of the drawn land stays within 15 % of its share of the country,
// and the three largest keep their order: София, Бургас, Благоевград. The country's
// outline, drawn over the shadow, is left out: the line and the shadow under it add to the
// coastal and border regions what is not theirs.
TEST_F(CommittedMap, DrawsEveryRegionNearItsTrueSize)
{
    // km², in the catalogue's order (София: the city and the province around it).
    constexpr std::array<double, regions::RegionCount> area{
        6449.5, 7748.1, 3820,   4661.6,        3032.9, 3619.7, 2023,   4719.7, 3209.1,
        3084.3, 4128.8, 3635.5, 4458,          2390.5, 4653.3, 5972.9, 2637,   2803,
        2851.1, 3544,   3193,   1348.9 + 7059, 5151.1, 2710.4, 5543,   3390.2, 3335.5};
    const auto at = [&](int x, int y) {
        return (*shown)[std::size_t(y) * regions::ImageWidth + std::size_t(x)];
    };
    std::array<int, regions::RegionCount> drawn{};
    int land = 0;
    for (int y = 2; y + 2 < regions::ImageHeight; ++y)
        for (int x = 2; x + 2 < regions::ImageWidth; ++x) {
            bool inland = at(x, y) != NoRegion;
            for (int dy = -2; dy <= 2 && inland; ++dy)
                for (int dx = -2; dx <= 2 && inland; ++dx)
                    inland = at(x + dx, y + dy) != NoRegion;
            if (inland)
                ++drawn[std::size_t(at(x, y))], ++land;
        }
    const double country = std::accumulate(area.begin(), area.end(), 0.0);
    for (std::size_t r = 0; r < area.size(); ++r)
        EXPECT_NEAR(double(drawn[r]) / land / (area[r] / country), 1, 0.15)
            << regions::Regions[r].name;
    EXPECT_GT(drawn[21], drawn[1]);
    EXPECT_GT(drawn[1], drawn[0]);
}

// The drawn borders keep their natural course: the undistorted borders, drawn the same
// way, run straight along a row or a column for 8 px or more on 7.2 % of their length.
TEST_F(CommittedMap, BordersAreNotRuledStraight)
{
    EXPECT_LE(StraightRunShare(*shown), 0.072 + 0.03);
}

// The regions as filled, which the keyboard's outline follows (the mask: a region's number,
// 255 for none), run straight for 8 px or more on at most 3 % of their borders; undistorted,
// on 2.2 %.
TEST(CommittedMask, FilledBordersAreNotRuledStraight)
{
    const QImage mask = QImage(asset("regionmask.png")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(mask.size(), QSize(regions::ImageWidth, regions::ImageHeight));
    std::vector<int> filled;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const int value = mask.constScanLine(y)[x];
            filled.push_back(value == 255 ? NoRegion : value);
        }
    EXPECT_LE(StraightRunShare(filled), 0.03);
}

TEST_F(CommittedMap, GreenMarginFillsTheCornersAndThePointTwoTwo)
{
    const int w = picture->width(), h = picture->height();
    for (const auto &[x, y] : std::initializer_list<std::pair<int, int>>{{2, 2},
                                                                         {0, 0},
                                                                         {4, 4},
                                                                         {w - 1, 0},
                                                                         {w - 5, 4},
                                                                         {0, h - 1},
                                                                         {4, h - 5},
                                                                         {w - 1, h - 1},
                                                                         {w - 5, h - 5}}) {
        const Rgb c = rgbAt(*picture, x, y);
        EXPECT_LE(std::abs(c.r - Background.r) + std::abs(c.g - Background.g)
                      + std::abs(c.b - Background.b),
                  6)
            << "at " << x << ", " << y;
    }
}

// A wrong palette would leave regions without a single pixel of their fill; the smallest,
// Габрово, shows some 500 between its lines and its label.
TEST_F(CommittedMap, ShowsEveryFillPlainly)
{
    std::array<int, regions::RegionCount> clear{};
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            const Rgb c = rgbAt(*picture, x, y);
            for (int r = 0; r < regions::RegionCount; ++r) {
                const Rgb f = RegionFill[std::size_t(r)];
                clear[std::size_t(r)] +=
                    std::abs(c.r - f.r) + std::abs(c.g - f.g) + std::abs(c.b - f.b) <= 6;
            }
        }
    for (int r = 0; r < regions::RegionCount; ++r)
        EXPECT_GE(clear[std::size_t(r)], 400) << regions::Regions[std::size_t(r)].name;
}

// The province centres' dots, found in the double-size picture as dark discs too wide
// for a letter's stroke or a border line, in a white rim that the country's dark outline
// lacks: their centres, in the picture's own pixels.
std::vector<QPointF> centreDots(const QImage &large)
{
    // Double-size pixels: the square this far around a dot's middle is all dark (further
    // out the JPEG's blur lightens the dot's edge).
    constexpr int Reach = 1;
    constexpr double Rim = 3.2; // and the middle of the white rim
    const auto dark = [&](int x, int y) {
        const QRgb p = large.pixel(x, y);
        return std::max({qRed(p), qGreen(p), qBlue(p)}) < 45;
    };
    const auto rimmed = [&](int x, int y) {
        int white = 0;
        for (int k = 0; k < 16; ++k) {
            const QPoint at = QPointF(x + Rim * std::cos(k * M_PI / 8),
                                      y + Rim * std::sin(k * M_PI / 8))
                                  .toPoint();
            const QRgb p = large.pixel(at.x(), at.y());
            white += std::min({qRed(p), qGreen(p), qBlue(p)}) > 185;
        }
        return white >= 10;
    };
    std::vector<std::vector<QPoint>> dots;
    for (int y = 4; y + 4 < large.height(); ++y)
        for (int x = 4; x + 4 < large.width(); ++x) {
            bool disc = true;
            for (int dy = -Reach; dy <= Reach && disc; ++dy)
                for (int dx = -Reach; dx <= Reach && disc; ++dx)
                    disc = dark(x + dx, y + dy);
            if (!disc || !rimmed(x, y))
                continue;
            const auto near = [&](const std::vector<QPoint> &dot) {
                return (dot.front() - QPoint(x, y)).manhattanLength() <= 4;
            };
            const auto found = std::find_if(dots.begin(), dots.end(), near);
            (found == dots.end() ? dots.emplace_back() : *found).push_back({x, y});
        }
    std::vector<QPointF> centres;
    for (const std::vector<QPoint> &dot : dots) {
        QPointF sum;
        for (const QPoint &p : dot)
            sum += p;
        centres.push_back((sum / double(dot.size()) + QPointF(0.5, 0.5)) / 2);
    }
    return centres;
}

// Pointing at a province centre's dot names the region it stands in: every pixel under
// the dot belongs to a hotspot of the region drawn around it.
TEST_F(CommittedMap, PointingAtACentresDotNamesItsRegion)
{
    const std::vector<QPointF> dots = centreDots(QImage(asset("map@2x.jpg")));
    ASSERT_EQ(dots.size(), std::size_t(regions::RegionCount));
    std::set<int> regionsWithDots;
    for (const QPointF &dot : dots) {
        // The region drawn around the dot: the one most of the land within 4 px shows.
        std::array<int, regions::RegionCount> around{};
        for (int y = int(dot.y()) - 4; y <= int(dot.y()) + 4; ++y)
            for (int x = int(dot.x()) - 4; x <= int(dot.x()) + 4; ++x)
                if (const int r = (*shown)[std::size_t(y) * regions::ImageWidth + std::size_t(x)];
                    r != NoRegion)
                    ++around[std::size_t(r)];
        const int region = int(std::max_element(around.begin(), around.end()) - around.begin());
        regionsWithDots.insert(region);
        for (int y = int(dot.y()) - 2; y <= int(dot.y()) + 2; ++y)
            for (int x = int(dot.x()) - 2; x <= int(dot.x()) + 2; ++x) {
                // The pixels that the dot, 1.6 px in radius, covers.
                const QPointF nearest(std::clamp(dot.x(), double(x), x + 1.0),
                                      std::clamp(dot.y(), double(y), y + 1.0));
                if (QLineF(dot, nearest).length() >= 1.6)
                    continue;
                const std::optional<int> hotspot = regions::HotspotAt(x, y);
                EXPECT_TRUE(hotspot && regions::Hotspots[std::size_t(*hotspot)].region == region)
                    << "the dot at " << dot.x() << ", " << dot.y() << " in "
                    << regions::Regions[std::size_t(region)].name << ", pixel " << x << ", " << y;
            }
    }
    EXPECT_EQ(regionsWithDots.size(), std::size_t(regions::RegionCount)); // one in each region
}

// The double-size picture draws the same map: halved, it shows the same regions.
// Every letter of the town names printed on the map lies in one of the names' boxes that
// regionmap.txt gives, the boxes as the program keeps its name tag off them: the pixels
// as dark as the letters are (darker than any border line or the shadow) in the
// double-size picture, but for the town dots, and each box holds letters.
TEST_F(CommittedMap, NameBoxesHoldThePrintedNames)
{
    std::vector<QPoint> dots;
    std::vector<QRect> boxes;
    for (const QByteArray &line : readAsset("regionmap.txt").split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w[0] == "centre" && w.size() == 4)
            dots.emplace_back(w[2].toInt(), w[3].toInt());
        else if (w[0] == "name" && w.size() == 6)
            boxes.emplace_back(w[2].toInt(), w[3].toInt(), w[4].toInt(), w[5].toInt());
    }
    ASSERT_EQ(dots.size(), std::size_t(regions::RegionCount));
    ASSERT_EQ(boxes.size(), std::size_t(regions::RegionCount));
    const QImage large(asset("map@2x.jpg"));
    const auto letterDark = [&](int x, int y) {
        const QRgb p = large.pixel(x, y);
        return std::max({qRed(p), qGreen(p), qBlue(p)}) < 40;
    };
    std::vector<int> letters(boxes.size());
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x) {
            if (!letterDark(x, y))
                continue;
            const QPointF at((x + 0.5) / 2, (y + 0.5) / 2);
            const auto onDot = [&](QPoint dot) { return QLineF(at, dot).length() < 4; };
            if (std::any_of(dots.begin(), dots.end(), onDot))
                continue;
            bool inABox = false;
            for (std::size_t b = 0; b < boxes.size(); ++b)
                if (QRectF(boxes[b]).contains(at))
                    inABox = true, ++letters[b];
            EXPECT_TRUE(inABox) << "a letter outside every box at " << at.x() << ", " << at.y();
        }
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        EXPECT_TRUE(QRect(0, 0, regions::ImageWidth, regions::ImageHeight).contains(boxes[b]));
        // Of its double-size pixels, a name's letters darken about a tenth as dark as this.
        EXPECT_GT(letters[b], boxes[b].width() * boxes[b].height() / 8) << "box " << b;
    }
}

TEST_F(CommittedMap, DoubleSizePictureShowsTheSameMap)
{
    const QImage large(asset("map@2x.jpg"));
    ASSERT_EQ(large.size(), QSize(2 * regions::ImageWidth, 2 * regions::ImageHeight));
    const std::vector<int> halved = ClassifyPixels(
        large.scaled(picture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    int owned = 0, same = 0;
    for (int y = 0; y < regions::ImageHeight; ++y)
        for (int x = 0; x < regions::ImageWidth; ++x)
            if (regions::HotspotAt(x, y)) {
                ++owned;
                same += halved[std::size_t(y) * regions::ImageWidth + x]
                        == (*shown)[std::size_t(y) * regions::ImageWidth + x];
            }
    EXPECT_GE(double(same) / owned, 0.97);
}

// --- Colours ---------------------------------------------------------------------------

TEST(Palette, RegionsWhoseHotspotsTouchDifferClearly)
{
    const auto pairs = touchingRegions();
    ASSERT_GE(pairs.size(), 50u);
    for (const auto &[a, b] : pairs)
        EXPECT_GE(Ciede2000(RegionFill[std::size_t(a)], RegionFill[std::size_t(b)]), 20)
            << regions::Regions[std::size_t(a)].name << " / "
            << regions::Regions[std::size_t(b)].name;
}

TEST(Palette, EveryRegionHasAColourOfItsOwnFarFromTheBackground)
{
    for (int a = 0; a < regions::RegionCount; ++a) {
        EXPECT_GE(Ciede2000(RegionFill[std::size_t(a)], Background), 25)
            << regions::Regions[std::size_t(a)].name;
        for (int b = a + 1; b < regions::RegionCount; ++b)
            EXPECT_GE(Ciede2000(RegionFill[std::size_t(a)], RegionFill[std::size_t(b)]), 5)
                << regions::Regions[std::size_t(a)].name << " / "
                << regions::Regions[std::size_t(b)].name;
    }
}

// Pairs from Sharma, Wu and Dalal's test data for CIEDE2000.
struct ColourPair {
    Lab first, second;
    double difference;
};

class Ciede2000Data : public testing::TestWithParam<ColourPair> {};

TEST_P(Ciede2000Data, MatchesThePublishedDifference)
{
    const ColourPair &p = GetParam();
    EXPECT_NEAR(Ciede2000(p.first, p.second), p.difference, 1e-4);
    EXPECT_NEAR(Ciede2000(p.second, p.first), p.difference, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Sharma, Ciede2000Data,
    testing::Values(ColourPair{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                    ColourPair{{50, 0, 0}, {50, -1, 2}, 2.3669},
                    ColourPair{{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
                    ColourPair{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                    ColourPair{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                    ColourPair{{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
                    ColourPair{{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082}));

TEST(Ciede2000, SameColourDiffersByNothing)
{
    EXPECT_DOUBLE_EQ(Ciede2000(Background, Background), 0);
    EXPECT_NEAR(ToLab({255, 255, 255}).l, 100, 1e-3);
}

// --- The JPEG files ----------------------------------------------------------------------

// What the markers before the first scan say.
struct JpegHeader {
    bool jfif = false, baseline = false, otherFrame = false;
    int densityUnit = -1, xDensity = 0, yDensity = 0;
    int precision = 0, width = 0, height = 0;
    std::vector<int> sampling;       // per component, 0xHV
    std::vector<int> luminanceTable; // table 0, in zig-zag order
};

JpegHeader readHeader(const QByteArray &file)
{
    JpegHeader header;
    const auto byte = [&](qsizetype i) { return i < file.size() ? int(std::uint8_t(file[i])) : 0; };
    const auto word = [&](qsizetype i) { return byte(i) << 8 | byte(i + 1); };
    if (word(0) != 0xFFD8)
        return header;
    qsizetype at = 2;
    while (at + 4 <= file.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1), length = word(at + 2);
        const qsizetype body = at + 4;
        if (marker == 0xE0 && file.mid(body, 5) == QByteArray("JFIF\0", 5)) {
            header.jfif = true;
            header.densityUnit = byte(body + 7);
            header.xDensity = word(body + 8);
            header.yDensity = word(body + 10);
        } else if (marker == 0xDB) {
            for (qsizetype t = body; t < at + 2 + length;) {
                const int precisionAndId = byte(t);
                const int entrySize = precisionAndId >> 4 ? 2 : 1;
                if ((precisionAndId & 15) == 0)
                    for (int k = 0; k < 64; ++k)
                        header.luminanceTable.push_back(entrySize == 2 ? word(t + 1 + 2 * k)
                                                                       : byte(t + 1 + k));
                t += 1 + 64 * entrySize;
            }
        } else if (marker == 0xC0) {
            header.baseline = true;
            header.precision = byte(body);
            header.height = word(body + 1);
            header.width = word(body + 3);
            for (int c = 0; c < byte(body + 5); ++c)
                header.sampling.push_back(byte(body + 6 + 3 * c + 1));
        } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
                   && marker != 0xCC) {
            header.otherFrame = true;
        } else if (marker == 0xDA) {
            break;
        }
        at += 2 + length;
    }
    return header;
}

struct JpegCase {
    const char *file;
    int width, height, dotsPerInch;
};

class MapFile : public testing::TestWithParam<JpegCase> {};

TEST_P(MapFile, IsABaselineJfifInFullColourResolution)
{
    const JpegCase &c = GetParam();
    const JpegHeader header = readHeader(readAsset(c.file));
    EXPECT_TRUE(header.jfif);
    EXPECT_EQ(header.densityUnit, 1); // dots per inch
    EXPECT_EQ(header.xDensity, c.dotsPerInch);
    EXPECT_EQ(header.yDensity, c.dotsPerInch);
    EXPECT_TRUE(header.baseline);
    EXPECT_FALSE(header.otherFrame); // neither progressive nor anything else
    EXPECT_EQ(header.precision, 8);
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
    EXPECT_EQ(header.sampling, (std::vector<int>{0x11, 0x11, 0x11}));
}

// Quality 90 or more: no luminance step coarser than libjpeg's table scaled for 90.
TEST_P(MapFile, IsCompressedAtQualityNinetyOrBetter)
{
    // The JPEG standard's luminance table, in the zig-zag order that files store it in.
    static constexpr std::array<int, 64> standard{
        16, 11, 12,  14,  12,  10, 16, 14,  13,  14,  18,  17,  16, 19,  24,  40,
        26, 24, 22,  22,  24,  49, 35, 37,  29,  40,  58,  51,  61, 60,  57,  51,
        56, 55, 64,  72,  92,  78, 64, 68,  87,  69,  55,  56,  80, 109, 81,  87,
        95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 120, 92, 101, 103, 99};
    const JpegHeader header = readHeader(readAsset(GetParam().file));
    ASSERT_EQ(header.luminanceTable.size(), 64u);
    for (std::size_t k = 0; k < 64; ++k)
        EXPECT_LE(header.luminanceTable[k], std::max(1, (standard[k] * 20 + 50) / 100)) << k;
}

INSTANTIATE_TEST_SUITE_P(Assets, MapFile,
                         testing::Values(JpegCase{"map.jpg", 500, 329, 96},
                                         JpegCase{"map@2x.jpg", 1000, 658, 192}),
                         [](const testing::TestParamInfo<JpegCase> &info) {
                             return info.index == 0 ? "Single" : "Double";
                         });

// --- Icons ---------------------------------------------------------------------------------

struct IconCase {
    const char *file;
    int size;
};

class Icon : public testing::TestWithParam<IconCase> {};

TEST_P(Icon, IsAPalettePngOfAtMost256Colours)
{
    const IconCase &c = GetParam();
    const QByteArray file = readAsset(c.file);
    ASSERT_GE(file.size(), 33);
    ASSERT_EQ(file.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    ASSERT_EQ(file.mid(12, 4), QByteArray("IHDR"));
    const auto word = [&](int i) {
        return int(std::uint8_t(file[i])) << 24 | int(std::uint8_t(file[i + 1])) << 16
               | int(std::uint8_t(file[i + 2])) << 8 | int(std::uint8_t(file[i + 3]));
    };
    EXPECT_EQ(word(16), c.size);
    EXPECT_EQ(word(20), c.size);
    EXPECT_EQ(int(file[25]), 3); // colour type: palette
    EXPECT_LE(int(file[24]), 8); // bits per index

    const QImage image(asset(c.file));
    ASSERT_EQ(image.size(), QSize(c.size, c.size));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), 256);
    // A picture on a clear ground: transparent corners, a solid patty in the middle (at
    // 16 pixels the very centre, where tomato and cheese meet, lets a little through).
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(c.size - 1, c.size - 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(c.size / 2, c.size * 21 / 32)), 255);
}

INSTANTIATE_TEST_SUITE_P(Assets, Icon,
                         testing::Values(IconCase{"icon-16.png", 16}, IconCase{"icon-24.png", 24},
                                         IconCase{"icon.png", 32}, IconCase{"icon-48.png", 48},
                                         IconCase{"icon-64.png", 64}, IconCase{"icon-128.png", 128},
                                         IconCase{"icon-256.png", 256}),
                         [](const testing::TestParamInfo<IconCase> &info) {
                             return "Size" + std::to_string(info.param.size);
                         });

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // for Qt's image readers
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
