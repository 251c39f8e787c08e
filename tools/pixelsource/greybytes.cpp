// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture's pixels as one grey byte each, row after row and nothing else, so
// that a program can read them without an image decoder:
//     greybytes PICTURE OUTPUT
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: greybytes PICTURE OUTPUT\n");
        return 2;
    }
    const QImage image =
        QImage(QFile::decodeName(argv[1])).convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull()) {
        std::fprintf(stderr, "greybytes: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width());
    QFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size()
        || !output.flush()) {
        std::fprintf(stderr, "greybytes: cannot write %s\n", argv[2]);
        return 1;
    }
}
