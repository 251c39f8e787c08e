// Writes a picture's pixels as C++ source, so that a program can show it without decoding:
//     pixelsource PICTURE NAME OUTPUT.cpp
// defines `const BuiltInPixels NAME` (see ui/builtinpixels.h). The pixels are kept in the
// format the toolkit's raster painting draws from as it is, 32-bit RGB, premultiplied ARGB
// where the picture has transparency, in the byte order of the machine that builds them.
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace {

QByteArray pixelsAsString(const QImage &image)
{
    // Octal escapes are never read on into the next character, as hex escapes can be.
    QByteArray text;
    text.reserve(image.sizeInBytes() * 5);
    const auto *bytes = image.constBits();
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i) {
        if (i % 64 == 0)
            text += i == 0 ? "\n    \"" : "\"\n    \"";
        text += '\\' + QByteArray::number(bytes[i], 8);
    }
    return text + '"';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: pixelsource PICTURE NAME OUTPUT.cpp\n");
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

    const QByteArray name = argv[2];
    QByteArray source = "// " + QFileInfo(picturePath).fileName().toUtf8()
                        + " as pixels, made by pixelsource: do not edit.\n"
                          "#include \"builtinpixels.h\"\n\n"
                          "namespace {\n"
                          "alignas(16) constexpr unsigned char pixels[] ="
                        + pixelsAsString(image) + ";\n}\n\n"
                        + "extern const BuiltInPixels " + name + "{" + QByteArray::number(image.width())
                        + ", " + QByteArray::number(image.height()) + ", "
                        + (opaque ? "QImage::Format_RGB32" : "QImage::Format_ARGB32_Premultiplied")
                        + ", pixels};\n";

    QFile output(QFile::decodeName(argv[3]));
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size() || !output.flush()) {
        std::fprintf(stderr, "pixelsource: cannot write %s\n", argv[3]);
        return 1;
    }
}
