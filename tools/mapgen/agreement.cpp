#include "agreement.h"

#include "palette.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace mappicture {
namespace {

// A pixel this close to a fill (Euclidean, in RGB) may be taken as that fill; the
// picture's compression stays well within it, and the fills lie much farther apart.
constexpr int ClearDistance = 10;

int squared(int v) { return v * v; }

} // namespace

std::vector<int> ClassifyPixels(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = regions::ImageWidth, height = regions::ImageHeight;
    // The fill nearest to each pixel's colour, where one is near.
    std::vector<int> nearest(std::size_t(width) * height, -1);
    for (int y = 0; y < std::min(height, image.height()); ++y)
        for (int x = 0; x < std::min(width, image.width()); ++x) {
            const QRgb pixel = image.pixel(x, y);
            int best = -1, bestDistance = std::numeric_limits<int>::max();
            for (int r = 0; r < regions::RegionCount; ++r) {
                const Rgb fill = RegionFill[std::size_t(r)];
                const int distance = squared(qRed(pixel) - fill.r) + squared(qGreen(pixel) - fill.g)
                                     + squared(qBlue(pixel) - fill.b);
                if (distance < bestDistance)
                    best = r, bestDistance = distance;
            }
            if (bestDistance <= squared(ClearDistance))
                nearest[std::size_t(y) * width + x] = best;
        }
    // A pixel is clearly a fill when its eight neighbours are near the same fill too: the
    // soft edge of a line or a letter may pass for another fill, but never three pixels wide.
    std::vector<int> shown(nearest.size(), -1);
    std::deque<int> frontier;
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) {
            const int fill = nearest[std::size_t(y) * width + x];
            bool clear = fill >= 0;
            for (int dy = -1; dy <= 1 && clear; ++dy)
                for (int dx = -1; dx <= 1 && clear; ++dx)
                    clear = nearest[std::size_t(y + dy) * width + x + dx] == fill;
            if (clear) {
                shown[std::size_t(y) * width + x] = fill;
                frontier.push_back(y * width + x);
            }
        }
    // Every other pixel takes the region of the nearest clear pixel, spreading out from
    // the clear ones step by step to the eight neighbours.
    while (!frontier.empty()) {
        const int at = frontier.front();
        frontier.pop_front();
        const int x = at % width, y = at / width;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                    continue;
                int &next = shown[std::size_t(ny) * width + nx];
                if (next < 0) {
                    next = shown[std::size_t(at)];
                    frontier.push_back(ny * width + nx);
                }
            }
    }
    return shown;
}

Agreement MeasureAgreement(const std::vector<int> &shownRegion)
{
    std::array<int, regions::RegionCount> regionPixels{}, regionRight{};
    std::array<int, regions::HotspotCount> hotspotPixels{}, hotspotRight{};
    int pixels = 0, right = 0;
    for (int y = 0; y < regions::ImageHeight; ++y)
        for (int x = 0; x < regions::ImageWidth; ++x) {
            const std::optional<int> hotspot = regions::HotspotAt(x, y);
            if (!hotspot)
                continue;
            const int region = regions::Hotspots[std::size_t(*hotspot)].region;
            const bool agrees = shownRegion[std::size_t(y) * regions::ImageWidth + x] == region;
            ++pixels, ++regionPixels[std::size_t(region)], ++hotspotPixels[std::size_t(*hotspot)];
            right += agrees, regionRight[std::size_t(region)] += agrees, hotspotRight[std::size_t(*hotspot)] += agrees;
        }
    Agreement agreement;
    agreement.overall = double(right) / pixels;
    for (std::size_t r = 0; r < agreement.region.size(); ++r)
        agreement.region[r] = double(regionRight[r]) / std::max(regionPixels[r], 1);
    for (std::size_t h = 0; h < agreement.hotspot.size(); ++h)
        agreement.hotspot[h] = double(hotspotRight[h]) / std::max(hotspotPixels[h], 1);
    agreement.worstRegion = int(std::min_element(agreement.region.begin(), agreement.region.end()) - agreement.region.begin());
    agreement.worstHotspot = int(std::min_element(agreement.hotspot.begin(), agreement.hotspot.end()) - agreement.hotspot.begin());
    return agreement;
}

} // namespace mappicture
