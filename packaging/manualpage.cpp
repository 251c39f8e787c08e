// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page from its template, naming the window by the title the window shows.
// Usage: manualpage TEMPLATE OUTPUT
#include "windowlook.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: manualpage TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    QFile in(QFile::decodeName(argv[1])), out(QFile::decodeName(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "manualpage: cannot read %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    // roff writes a hyphen as "\-".
    const QString title = windowlook::Title.toString().replace(u'-', QStringLiteral("\\-"));
    const QString page =
        QString::fromUtf8(in.readAll()).replace(QStringLiteral("@WINDOW_TITLE@"), title);
    return out.write(page.toUtf8()) == page.toUtf8().size() ? 0 : 1;
}
