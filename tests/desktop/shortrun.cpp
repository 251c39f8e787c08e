// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start and end around an event loop that ends at once with status 3, as
// the window's closing ends it: "event loop ended" on the standard output as the loop
// ends, and "toolkit teardown" when the application object is destroyed after it. The
// standard output is a file or a pipe in the test, so both lines wait in its buffer.
// Usage: shortrun
#include "programsetup.h"

#include <QTimer>

#include <cstdio>

int main(int, char *argv[])
{
    ProgramSetUp program(argv[0]);
    qAddPostRoutine([] { std::fputs("toolkit teardown\n", stdout); });
    QTimer::singleShot(0, [] {
        std::fputs("event loop ended\n", stdout);
        QCoreApplication::exit(3);
    });
    return program.exec();
}
