/*
 * Builds the map pixmap and the program's icon from the compiled-in pixels, choosing and scaling
 * the map by the screen's pixel ratio.
 */
#include "builtinpictures.h"

#include "builtinpixels.h"
#include "hotspots.h"

QPixmap mapPicture(qreal devicePixelRatio)
{
    // On the raster platforms the pixmap shares the built-in pixels: nothing is copied.
    if (devicePixelRatio <= 1)
        return QPixmap::fromImage(MapPixels.image());

    QImage picture = LargeMapPixels.image();
    const QSize devicePixels =
        (QSizeF(regions::ImageWidth, regions::ImageHeight) * devicePixelRatio).toSize();
    if (picture.size() != devicePixels)
        picture = picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without this ratio, a picture scaled for 1.5 would be laid out 1.5 times too large.
    picture.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(picture));
}

QIcon programIcon()
{
    return QIcon(QPixmap::fromImage(IconPixels.image()));
}
