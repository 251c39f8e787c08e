// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line the toolkit is handed as it starts, so that nothing from the program's
// own command line changes how the window comes up.
#pragma once

// The command line the toolkit gets: the program's name and nothing else. The toolkit
// takes options of its own from the command line (-stylesheet FILE, -qwindowtitle,
// -reverse, -style, -platform, ...), and the program takes none. The application object
// keeps a reference to argc, so this lives as long as it does. A program started with no
// name at all (an empty argv) passes that on as it is.
struct ProgramNameOnly {
    explicit ProgramNameOnly(char *programName)
        : argc(programName ? 1 : 0), argv{programName, nullptr}
    {
    }

    int argc;
    char *argv[2];
};
