// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionoutlines.h"

#include "catalogue.h"
#include "classify.h"
#include "hotspots.h"
#include "palette.h"

#include <QBuffer>
#include <QImage>

#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace mapgen {
namespace {

// Draws on one raster, the region under each pixel from FilledRegions, for the mask, the touching
// pairs and the arrows, so the two files agree with each other. The scene's centres supply one dot
// per region, and the work stops with an exception before any text is written if a region lacks
// one. The touching pairs are both written out and passed on to RegionArrows, so they have to be
// found first.
constexpr int Width = regions::ImageWidth, Height = regions::ImageHeight;
// Shares the mask's byte with the region numbers, so those must stay below 255.
constexpr uchar NoRegionValue = 255;

// Two regions that meet at one corner or along a blot of a line or two do not touch.
constexpr int MinSharedSides = 4;

// A pixel this close in colour (Euclidean, in RGB) to a region's fill shows that fill.
constexpr int FillDistance = 20;
// How far from a pixel of a region a pixel of its fill colour is taken into it.
constexpr int SliverReach = 3;

int regionAt(const std::vector<int> &shown, int x, int y)
{
    return shown[std::size_t(y) * Width + std::size_t(x)];
}

int squaredDistance(QRgb colour, Rgb fill)
{
    const int r = qRed(colour) - fill.r, g = qGreen(colour) - fill.g, b = qBlue(colour) - fill.b;
    return r * r + g * g + b * b;
}

bool nearRegion(const std::vector<int> &shown, int x, int y, int region)
{
    for (int dy = -SliverReach; dy <= SliverReach; ++dy)
        for (int dx = -SliverReach; dx <= SliverReach; ++dx)
            if (x + dx >= 0 && y + dy >= 0 && x + dx < Width && y + dy < Height
                && regionAt(shown, x + dx, y + dy) == region)
                return true;
    return false;
}

// The classification gives a strip of a fill too narrow to hold a clear pixel (between a
// border and a municipal line, say) to the nearest clear fill, which may lie across the
// border: such a pixel goes back to the region whose fill it shows, where that region
// lies next to it.
std::vector<int> withSliversRestored(const std::vector<int> &shown, const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<int> restored = shown;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const int region = regionAt(shown, x, y);
            if (region == NoRegion)
                continue;
            const QRgb colour = image.pixel(x, y);
            for (int r = 0; r < regions::RegionCount; ++r)
                if (r != region
                    && squaredDistance(colour, RegionFill[std::size_t(r)])
                           <= FillDistance * FillDistance
                    && nearRegion(shown, x, y, r))
                    restored[std::size_t(y) * Width + std::size_t(x)] = r;
        }
    return restored;
}

QImage maskOf(const std::vector<int> &shown)
{
    QImage mask(Width, Height, QImage::Format_Grayscale8);
    for (int y = 0; y < Height; ++y) {
        uchar *row = mask.scanLine(y);
        for (int x = 0; x < Width; ++x) {
            const int region = regionAt(shown, x, y);
            row[x] = region == NoRegion ? NoRegionValue : uchar(region);
        }
    }
    return mask;
}

std::set<std::pair<int, int>> touchingPairs(const std::vector<int> &shown)
{
    std::array<std::array<int, regions::RegionCount>, regions::RegionCount> sides{};
    const auto meet = [&](int a, int b) {
        if (a != b && a != NoRegion && b != NoRegion)
            ++sides[std::size_t(std::min(a, b))][std::size_t(std::max(a, b))];
    };
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            if (x + 1 < Width)
                meet(regionAt(shown, x, y), regionAt(shown, x + 1, y));
            if (y + 1 < Height)
                meet(regionAt(shown, x, y), regionAt(shown, x, y + 1));
        }
    std::set<std::pair<int, int>> pairs;
    for (int a = 0; a < regions::RegionCount; ++a)
        for (int b = a + 1; b < regions::RegionCount; ++b)
            if (sides[std::size_t(a)][std::size_t(b)] >= MinSharedSides)
                pairs.emplace(a, b);
    return pairs;
}

} // namespace

std::vector<OutputFile> RegionOutlineFiles(const std::vector<int> &classified,
                                           const QImage &picture,
                                           const std::vector<QPointF> &centres)
{
    const std::vector<int> shown = withSliversRestored(classified, picture);
    // Each region's dot is the first centre that stands on it; a region may hold two
    // (the capital and its surrounding province).
    std::array<std::optional<QPoint>, regions::RegionCount> dot;
    for (const QPointF &centre : centres) {
        const int x = int(std::floor(centre.x())), y = int(std::floor(centre.y()));
        if (x < 0 || y < 0 || x >= Width || y >= Height)
            continue;
        const int region = regionAt(shown, x, y);
        if (region != NoRegion && !dot[std::size_t(region)])
            dot[std::size_t(region)] = QPoint(x, y);
    }

    QByteArray text;
    for (int r = 0; r < regions::RegionCount; ++r) {
        if (!dot[std::size_t(r)])
            throw std::runtime_error("no town dot stands in region " + std::to_string(r));
        text += "centre " + QByteArray::number(r) + ' '
                + QByteArray::number(dot[std::size_t(r)]->x()) + ' '
                + QByteArray::number(dot[std::size_t(r)]->y()) + '\n';
    }
    for (const auto &[a, b] : touchingPairs(shown))
        text += "touch " + QByteArray::number(a) + ' ' + QByteArray::number(b) + '\n';

    QByteArray mask;
    QBuffer buffer(&mask);
    buffer.open(QIODevice::WriteOnly);
    maskOf(shown).save(&buffer, "PNG");
    return {{"regionmask.png", mask}, {"regionmap.txt", text}};
}

} // namespace mapgen
