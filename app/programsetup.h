// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program does before it builds its window, in the order it must be done.
#pragma once

#include "toolkitcommandline.h"

#include <QApplication>

#include <optional>

// The program's start, up to the point where its window can be built: the window system
// and session bus chosen for the toolkit, the toolkit started (or the program ended in a
// line of its own where no window can open), and what setToolkitDefaults() sets. Lives as
// long as the program runs.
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

// What the program sets on the toolkit once the application object exists: it names the
// program to the window system by its installed menu entry, gives the program its icon,
// gives the toolkit's own texts (the entries of the menus that the information box and its
// scroll bar open) in Bulgarian, and makes the window's font the default font.
void setToolkitDefaults();
