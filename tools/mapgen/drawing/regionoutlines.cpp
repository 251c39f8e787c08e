// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionoutlines.h"

#include "classify.h"
#include "filledregions.h"
#include "regionarrows.h"
#include "touchingregions.h"

#include "catalogue.h"
#include "hotspots.h"

#include <QBuffer>
#include <QImage>

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace mapgen {
namespace {

// Turns a laid-out Scene into the data for moving between regions by keyboard, then into the bytes
// of a PNG mask and a text table. KeyboardRegionsOf gathers everything in a fixed order, since the
// touching pairs come from the filled pixels, and the arrows from pixels, dots and pairs together.
// RegionOutlineFiles only formats that result and returns it in memory, leaving the writing to its
// caller.
constexpr int Width = regions::ImageWidth, Height = regions::ImageHeight;
// The largest value a byte holds, so region numbers must stay below it to be told apart from empty
// pixels.
constexpr uchar NoRegionValue = 255;

QImage maskOf(const std::vector<int> &shown)
{
    QImage mask(Width, Height, QImage::Format_Grayscale8);
    for (int y = 0; y < Height; ++y) {
        // QImage aligns each scan line to four bytes, so every row is addressed through scanLine
        // rather than by one running pointer.
        uchar *row = mask.scanLine(y);
        for (int x = 0; x < Width; ++x) {
            const int region = ShownAt(shown, x, y);
            row[x] = region == NoRegion ? NoRegionValue : uchar(region);
        }
    }
    return mask;
}

} // namespace

KeyboardRegions KeyboardRegionsOf(const Scene &scene)
{
    KeyboardRegions keyboard;
    keyboard.filled = FilledRegions(scene);
    // A region may hold two centres (the capital and its surrounding province).
    std::array<std::optional<QPointF>, regions::RegionCount> dot;
    // The first centre met wins, so the order of scene.centres, which follows data.towns in
    // BuildScene, decides which town stands for a region with two.
    for (const Scene::Centre &centre : scene.centres)
        if (!dot[std::size_t(centre.region)])
            dot[std::size_t(centre.region)] = centre.dot;
    for (int r = 0; r < regions::RegionCount; ++r) {
        if (!dot[std::size_t(r)])
            throw std::runtime_error("no town dot stands in region " + std::to_string(r));
        keyboard.dots[std::size_t(r)] = *dot[std::size_t(r)];
    }
    // Label i belongs to centre i because BuildScene adds both in step and PlaceLabels keeps the
    // order. toAlignedRect rounds outward: a box with its halo from x = 10.3 to 20.2 becomes left
    // 10, width 11.
    for (std::size_t i = 0; i < scene.labels.size(); ++i)
        keyboard.names.emplace_back(scene.centres[i].region,
                                    scene.labels[i]
                                        .box.adjusted(-LabelHalo, -LabelHalo, LabelHalo, LabelHalo)
                                        .toAlignedRect());
    keyboard.touching = TouchingRegions(keyboard.filled);
    keyboard.arrows = RegionArrows(keyboard.filled, keyboard.dots, keyboard.touching);
    return keyboard;
}

std::vector<OutputFile> RegionOutlineFiles(const KeyboardRegions &keyboard)
{
    QByteArray text;
    // Flooring names the pixel that contains the dot: x = 12.9 lies in pixel 12, where rounding
    // would give 13.
    for (int r = 0; r < regions::RegionCount; ++r)
        text += "centre " + QByteArray::number(r) + ' '
                + QByteArray::number(int(std::floor(keyboard.dots[std::size_t(r)].x()))) + ' '
                + QByteArray::number(int(std::floor(keyboard.dots[std::size_t(r)].y()))) + '\n';
    for (const auto &[region, box] : keyboard.names)
        text += "name " + QByteArray::number(region) + ' ' + QByteArray::number(box.left()) + ' '
                + QByteArray::number(box.top()) + ' ' + QByteArray::number(box.width()) + ' '
                + QByteArray::number(box.height()) + '\n';
    for (const auto &[a, b] : keyboard.touching)
        text += "touch " + QByteArray::number(a) + ' ' + QByteArray::number(b) + '\n';
    // A region that is its own target means the arrow stays put, so it gets no line.
    for (int r = 0; r < regions::RegionCount; ++r)
        for (std::size_t h = 0; h < Headings.size(); ++h)
            if (const int to = keyboard.arrows[std::size_t(r)][h]; to != r)
                text += "arrow " + QByteArray::number(r) + ' '
                        + QByteArray(Headings[h].word.data(), qsizetype(Headings[h].word.size()))
                        + ' ' + QByteArray::number(to) + '\n';

    // PNG is lossless, so the region numbers survive as exact grey values.
    QByteArray mask;
    QBuffer buffer(&mask);
    buffer.open(QIODevice::WriteOnly);
    maskOf(keyboard.filled).save(&buffer, "PNG");
    return {{"regionmask.png", mask}, {"regionmap.txt", text}};
}

} // namespace mapgen
