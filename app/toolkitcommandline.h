// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line the toolkit is handed as it starts, so that nothing from the program's
// own command line changes how the window comes up.
#pragma once

// The program's name alone, as the toolkit would take options such as -stylesheet or
// -platform from the rest. The application object keeps a reference to argc, so this
// lives as long as it does. An empty argv stays empty.
struct ProgramNameOnly {
    explicit ProgramNameOnly(char *programName)
        : argc(programName ? 1 : 0), argv{programName, nullptr}
    {
    }

    int argc;
    char *argv[2];
};
