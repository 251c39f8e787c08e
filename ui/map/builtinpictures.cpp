// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the map and the icon reach the screen:
//  1. tools/mapgen drew them into assets/, where they are committed, so a build needs
//     neither the geodata nor mapgen.
//  2. The build (ui/map/CMakeLists.txt) runs tools/pixelsource on each: it writes the decoded
//     pixels as 32-bit numbers in a C++ source, right on any byte order, with a function
//     that gives a QImage over them (declared below).
//  3. Here they become the map pixmap for the screen's density and the icon.
// The program thus decodes nothing at start: decoding the JPEG map, with the image plugin
// and library it loads, took some 4 ms and 1 MB of the start.
#include "builtinpictures.h"

#include "hotspots.h"

#include <QImage>

// Written by pixelsource: images over the built-in pixels, which Qt copies only if
// something draws on them.
QImage mapImage();      // assets/map.jpg, 500 × 329
QImage largeMapImage(); // assets/map@2x.jpg, 1000 × 658
QImage iconImage();     // assets/icon.png, 32 × 32

QPixmap mapPicture(qreal devicePixelRatio)
{
    // On the raster platforms the pixmap shares the built-in pixels: nothing is copied.
    if (devicePixelRatio <= 1)
        return QPixmap::fromImage(mapImage());

    QImage picture = largeMapImage();
    const QSize devicePixels =
        (QSizeF(regions::ImageWidth, regions::ImageHeight) * devicePixelRatio).toSize();
    if (picture.size() != devicePixels)
        picture = picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(picture));
}

QIcon programIcon()
{
    return QIcon(QPixmap::fromImage(iconImage()));
}
