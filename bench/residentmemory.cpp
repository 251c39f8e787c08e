// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "residentmemory.h"

#include "emptywindow.h"
#include "firstpaint.h"
#include "mapform.h"
#include "residentkib.h"
#include "windowfont.h"

#include <QApplication>

#include <cstdio>

// Prints the resident KiB as the only line on standard output, where the parent's runChild reads
// it back. An unknown window name returns 2 before anything is printed, so that read finds no
// number.
int showAndReportResidentMemory(int argc, char *argv[], std::string_view window)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> shown;
    if (window == "mapform") {
        makeWindowFontTheDefault(); // as the program does before it builds the window
        shown = std::make_unique<MapForm>();
    } else if (window == "empty")
        shown = makeEmptyWindow();
    else
        return 2;
    runUntilPainted(shown.get(), [&] { shown->show(); });
    // Handles events still queued after the first paint, so their work counts in the figure.
    QCoreApplication::processEvents();
    std::printf("%ld\n", residentKiB("self"));
    return 0;
}
