// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The regions as the map picture draws them, which the map generator wrote beside the
// picture: the region each image pixel shows, each region's town dot, where the town names
// are printed and where each arrow key leads. Only the keyboard and the name tag need them,
// so they are read on their first use.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

#include "catalogue.h"
#include "hotspots.h"

class RegionMap {
public:
    // The built-in map, read the first time it is asked for.
    static const RegionMap &builtIn();
    // Whether it has been asked for, and read, yet.
    static bool builtInRead() { return builtInRead_; }

    // The region the image point shows, or -1 off the regions (and outside the image).
    int regionAt(QPoint imagePoint) const;
    // The town dot of a region, in image pixels.
    QPoint centre(int region) const { return centres_[std::size_t(region)]; }
    // The smallest rectangle of image pixels that holds every pixel of a region.
    QRect bounds(int region) const { return bounds_[std::size_t(region)]; }
    // A town name printed on the map, with its halo: its region and the image pixels it is on.
    struct PrintedName {
        int region;
        QRect box;
    };
    const std::vector<PrintedName> &printedNames() const { return printedNames_; }
    // The arrow keys.
    enum Arrow { Left, Up, Right, Down, ArrowCount };
    // The region the arrow leads to from `from` on the drawn map; `from` itself where
    // nothing lies that way.
    int arrowTarget(int from, Arrow arrow) const
    {
        return arrows_[std::size_t(from)][std::size_t(arrow)];
    }

private:
    RegionMap();

    static inline bool builtInRead_ = false;

    static constexpr int Width = regions::ImageWidth, Height = regions::ImageHeight;
    // The image's rows the mask holds: all of them, or none where the mask is missing.
    int rows() const { return int(mask_.size() / Width); }

    // One grey byte per image pixel, row after row: the region's number, 255 for none.
    QByteArray mask_;
    std::array<QPoint, regions::RegionCount> centres_{};
    std::array<QRect, regions::RegionCount> bounds_{};
    std::vector<PrintedName> printedNames_;
    std::array<std::array<int, ArrowCount>, regions::RegionCount> arrows_;
};
