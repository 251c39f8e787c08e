#include "builtinpictures.h"

#include "hotspots.h"

#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

// Reads a built-in picture in the format it is known to have. Left to find the format
// itself, Qt's image reader loads every image plugin installed, with their libraries, to
// ask each whether it reads PNG: some 15 ms and 1 MB of the program's start.
QImage readPicture(const QString &path, const QByteArray &format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QPixmap mapPicture(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return QPixmap::fromImage(readPicture(u":/assets/map.jpg"_s, "jpeg"));

    QImage picture = readPicture(u":/assets/map@2x.jpg"_s, "jpeg");
    const QSize devicePixels =
        (QSizeF(regions::ImageWidth, regions::ImageHeight) * devicePixelRatio).toSize();
    if (picture.size() != devicePixels)
        picture = picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(picture));
}

QIcon programIcon()
{
    return QIcon(QPixmap::fromImage(readPicture(u":/assets/icon.png"_s, "png")));
}
