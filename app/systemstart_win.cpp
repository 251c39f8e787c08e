// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the toolkit finds its window system and fonts by itself, a desktop is always
// there, and its teardown ends as it should.
#include "systemstart.h"

void startToolkitOnThisSystem(const std::function<void()> &startToolkit)
{
    startToolkit();
}

int endRunOnThisSystem(int status)
{
    return status;
}
