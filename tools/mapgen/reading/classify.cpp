// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "classify.h"

#include "catalogue.h"
#include "hotspots.h"
#include "palette.h"

#include <algorithm>
#include <array>
#include <limits>

namespace mapgen {
namespace {

// Pixels this close in colour (Euclidean, in RGB) are one fill; the picture's compression
// stays well within it, and the fills lie much farther apart.
constexpr int ClearDistance = 10;

// Fewer clear pixels than this are a blot in a line or a letter, not a fill.
constexpr int MinFillPixels = 50;

int squaredDistance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

struct Fill {
    long r = 0, g = 0, b = 0;
    int pixels = 0;
    QRgb mean() const { return qRgb(int(r / pixels), int(g / pixels), int(b / pixels)); }
};

} // namespace

std::vector<int> ClassifyPixels(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = regions::ImageWidth, height = regions::ImageHeight;
    const auto index = [&](int x, int y) {
        return std::size_t(y) * std::size_t(width) + std::size_t(x);
    };
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < std::min(width, image.width())
               && y < std::min(height, image.height());
    };

    // A pixel is clearly a fill when its eight neighbours share its colour: the soft edge of
    // a line or a letter may look like another fill, but never three pixels wide.
    // Clear pixels of one colour make one fill, in the order they come.
    std::vector<int> fillOf(std::size_t(width) * std::size_t(height), -1);
    std::vector<Fill> fills;
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) {
            if (!inside(x + 1, y + 1))
                continue;
            const QRgb colour = image.pixel(x, y);
            bool clear = true;
            for (int dy = -1; dy <= 1 && clear; ++dy)
                for (int dx = -1; dx <= 1 && clear; ++dx)
                    clear = squaredDistance(image.pixel(x + dx, y + dy), colour)
                            <= ClearDistance * ClearDistance;
            if (!clear)
                continue;
            int best = -1, bestDistance = ClearDistance * ClearDistance + 1;
            for (std::size_t f = 0; f < fills.size(); ++f)
                if (const int d = squaredDistance(fills[f].mean(), colour); d < bestDistance)
                    best = int(f), bestDistance = d;
            if (best < 0) {
                best = int(fills.size());
                fills.emplace_back();
            }
            Fill &fill = fills[std::size_t(best)];
            fill.r += qRed(colour), fill.g += qGreen(colour), fill.b += qBlue(colour),
                ++fill.pixels;
            fillOf[index(x, y)] = best;
        }

    // Name the fills: the pair of fill and region with the most hotspot pixels in common
    // first, then the next among those left. The background is no region's.
    const QRgb background = qRgb(Background.r, Background.g, Background.b);
    std::vector<std::array<int, regions::RegionCount>> common(fills.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const int f = fillOf[index(x, y)]; f >= 0)
                if (const std::optional<int> hotspot = regions::HotspotAt(x, y))
                    ++common[std::size_t(f)]
                            [std::size_t(regions::Hotspots[std::size_t(*hotspot)].region)];
    std::vector<int> regionOf(fills.size(), NoRegion);
    std::array<bool, regions::RegionCount> named{};
    for (;;) {
        int bestFill = -1, bestRegion = -1, most = 0;
        for (std::size_t f = 0; f < fills.size(); ++f) {
            if (regionOf[f] != NoRegion || fills[f].pixels < MinFillPixels
                || squaredDistance(fills[f].mean(), background) <= ClearDistance * ClearDistance)
                continue;
            for (int r = 0; r < regions::RegionCount; ++r)
                if (!named[std::size_t(r)] && common[f][std::size_t(r)] > most)
                    bestFill = int(f), bestRegion = r, most = common[f][std::size_t(r)];
        }
        if (bestFill < 0)
            break;
        regionOf[std::size_t(bestFill)] = bestRegion;
        named[std::size_t(bestRegion)] = true;
    }

    // Clear pixels of a named fill show its region, clear background shows none; every
    // other pixel takes what the nearest of them shows (Euclidean: the meeting line of two
    // fills across a line then runs where the line runs, in any direction).
    constexpr int Unknown = -2;
    std::vector<int> seed(fillOf.size(), Unknown);
    for (std::size_t i = 0; i < fillOf.size(); ++i) {
        const int f = fillOf[i];
        if (f < 0 || fills[std::size_t(f)].pixels < MinFillPixels)
            continue;
        const bool isBackground = squaredDistance(fills[std::size_t(f)].mean(), background)
                                  <= ClearDistance * ClearDistance;
        if (isBackground || regionOf[std::size_t(f)] != NoRegion)
            seed[i] = regionOf[std::size_t(f)];
    }
    std::vector<int> shown = seed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (seed[index(x, y)] != Unknown)
                continue;
            // Square rings outwards, until no nearer seed can lie beyond the ring.
            int best = Unknown, bestDistance = std::numeric_limits<int>::max();
            for (int r = 1; r <= std::max(width, height) && r * r < bestDistance; ++r)
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; dx += (dy == -r || dy == r) ? 1 : 2 * r) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height
                            || seed[index(nx, ny)] == Unknown)
                            continue;
                        if (const int d = dx * dx + dy * dy; d < bestDistance)
                            best = seed[index(nx, ny)], bestDistance = d;
                    }
            shown[index(x, y)] = best;
        }
    std::replace(shown.begin(), shown.end(), Unknown, NoRegion);
    return shown;
}

} // namespace mapgen
