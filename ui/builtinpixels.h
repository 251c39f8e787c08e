// Pictures compiled into the program as pixels ready to draw. The build writes them from
// the pictures in assets/ with tools/pixelsource, so the program decodes nothing when it
// starts: decoding the JPEG map, with the image plugin and library loaded for it, took
// some 4 ms and 1 MB of the start.
#pragma once

#include <QImage>

struct BuiltInPixels
{
    int width;
    int height;
    QImage::Format format; // a 32-bit format, so rows need no padding
    const unsigned char *bits;

    // The picture over the built-in pixels themselves, not a copy; Qt copies them only
    // if something draws on it.
    QImage image() const { return QImage(bits, width, height, width * 4, format); }
};

extern const BuiltInPixels MapPixels;      // assets/map.jpg
extern const BuiltInPixels LargeMapPixels; // assets/map@2x.jpg
extern const BuiltInPixels IconPixels;     // assets/icon.png
