// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture's pixels as C++ source, so that a program can show it without decoding:
//     pixelsource PICTURE FUNCTION OUTPUT.cpp
// defines `QImage FUNCTION()` over the compiled-in pixels, in the format the toolkit draws
// from as it is: 32-bit RGB, or premultiplied ARGB where the picture has transparency.
// Each pixel is a 32-bit number, 0xAARRGGBB, not bytes, so the compiler lays it out in the
// target's byte order, and the output does not depend on the machine pixelsource runs on.
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace {

QByteArray pixelsAsNumbers(const QImage &image)
{
    QByteArray text;
    text.reserve(qsizetype(image.width()) * image.height() * 11 + image.height() * 8);
    char number[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            text += x % 8 == 0 ? "\n    " : " ";
            text.append(number, std::snprintf(number, sizeof number, "0x%08x,", row[x]));
        }
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: pixelsource PICTURE FUNCTION OUTPUT.cpp\n");
        return 2;
    }
    const QString picturePath = QFile::decodeName(argv[1]);
    QImage image(picturePath);
    if (image.isNull()) {
        std::fprintf(stderr, "pixelsource: cannot read %s\n", argv[1]);
        return 1;
    }
    const bool opaque = !image.hasAlphaChannel();
    image.convertTo(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);

    const QByteArray function = argv[2];
    const QByteArray width = QByteArray::number(image.width());
    QByteArray source = "// " + QFileInfo(picturePath).fileName().toUtf8()
                        + " as pixels, made by pixelsource: do not edit.\n"
                          "#include <QImage>\n\n"
                          "namespace {\n"
                          "alignas(16) constexpr quint32 pixels[] = {"
                        + pixelsAsNumbers(image) + "\n};\n}\n\n" + "QImage " + function + "()\n{\n"
                        + "    return QImage(reinterpret_cast<const uchar *>(pixels), " + width
                        + ", " + QByteArray::number(image.height()) + ", " + width
                        + " * 4,\n                  "
                        + (opaque ? "QImage::Format_RGB32" : "QImage::Format_ARGB32_Premultiplied")
                        + ");\n}\n";

    QFile output(QFile::decodeName(argv[3]));
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size()
        || !output.flush()) {
        std::fprintf(stderr, "pixelsource: cannot write %s\n", argv[3]);
        return 1;
    }
}
