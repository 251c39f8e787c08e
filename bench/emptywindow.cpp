// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An empty window of the map window's size and title, to time the program's start against.
// With --one-word it shows one word in a label, to see what showing any text at all adds.
#include "emptywindow.h"

#include <QApplication>
#include <QLabel>

#include <string_view>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto window = makeEmptyWindow();
    if (argc > 1 && std::string_view(argv[1]) == "--one-word")
        new QLabel(QStringLiteral("България"), window.get());
    window->show();
    return app.exec();
}
