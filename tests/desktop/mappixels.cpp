// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells how many device pixels of the map an X window shows otherwise than a picture: the
// window's pixels as the X server holds them, from the map's top-left corner on (the map's
// place in the window's logical pixels, times the density), against the picture's pixels.
// Prints "N of M", or "the window is W × H" where the map would not fit in it.
// Usage: mappixels WINDOW-ID DENSITY PICTURE MAP-LEFT MAP-TOP
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The X server's own pixels, unscaled, whatever the caller's environment asks.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 6) {
        std::fputs("Usage: mappixels WINDOW-ID DENSITY PICTURE MAP-LEFT MAP-TOP\n", stderr);
        return 2;
    }
    const WId window = arguments[1].toULongLong(nullptr, 0);
    const double density = arguments[2].toDouble();
    const QImage picture = QImage(arguments[3]).convertToFormat(QImage::Format_RGB32);
    const QPoint origin = (QPointF(arguments[4].toInt(), arguments[5].toInt()) * density).toPoint();
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(
            QImage::Format_RGB32);
    if (picture.isNull() || !shown.rect().contains(QRect(origin, picture.size()))) {
        std::printf("the window is %d × %d\n", shown.width(), shown.height());
        return 0;
    }
    long amiss = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            amiss += shown.pixel(origin.x() + x, origin.y() + y) != picture.pixel(x, y);
    std::printf("%ld of %lld\n", amiss, static_cast<long long>(picture.width()) * picture.height());
    return 0;
}
