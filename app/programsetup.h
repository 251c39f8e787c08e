// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program does before it builds its window, in the order it must be done.
#pragma once

#include "toolkitcommandline.h"

#include <QApplication>

#include <optional>

// Starts the toolkit for this system (or ends the program with its own line where no window
// can open) and sets its defaults. Lives as long as the program runs.
class ProgramSetUp {
public:
    // The program's name from its command line, which the toolkit gets alone.
    explicit ProgramSetUp(char *programName);

    // Runs the toolkit's event loop until the window is closed, and gives the program's
    // exit status.
    int exec();

    ProgramSetUp(const ProgramSetUp &) = delete;
    ProgramSetUp &operator=(const ProgramSetUp &) = delete;

private:
    ProgramNameOnly commandLine_;
    std::optional<QApplication> application_;
};

// Once the application object exists: the menu entry's id for the window system, the icon,
// the toolkit's own texts (such as the box's menus) in Bulgarian, and the window's font as
// the default.
void setToolkitDefaults();
