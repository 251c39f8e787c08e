// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the generator's icons into a folder, and nothing else: small enough to run under an
// emulated processor, where the whole generator would take many minutes.
// Usage: drawicons FOLDER
#include "icon.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: drawicons FOLDER\n", stderr);
        return 2;
    }
    for (const mapgen::OutputFile &icon : mapgen::IconFiles()) {
        QFile file(QFile::decodeName(argv[1]) + u'/' + icon.name);
        if (!file.open(QIODevice::WriteOnly) || file.write(icon.bytes) != icon.bytes.size()) {
            std::fprintf(stderr, "drawicons: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
