// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The way the map picture (and the icon) reaches the screen:
//  1. tools/mapgen drew assets/map.jpg, assets/map@2x.jpg and assets/icon.png from the
//     open geodata; they are committed, so a build needs neither the data nor mapgen.
//  2. The build (ui/map/CMakeLists.txt) runs tools/pixelsource on each of them. It decodes the
//     picture and writes a C++ source holding its pixels in the 32-bit format the toolkit
//     draws from, as numbers, so they come out right on any target's byte order, and a
//     function that gives a QImage over them. Those functions are declared below.
//  3. Here the images become the map pixmap for the screen's density and the icon;
//     MapForm shows the map in Picture1 and sets the icon on the window.
// So the program decodes nothing when it starts: decoding the JPEG map, with the image
// plugin and library loaded for it, took some 4 ms and 1 MB of the start.
#include "builtinpictures.h"

#include "hotspots.h"

#include <QImage>

// Written by pixelsource at build time: the pictures over the built-in pixels themselves,
// not copies, which Qt copies only if something draws on them.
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
