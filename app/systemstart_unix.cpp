// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "systemstart.h"

#include "accessibilityswitch.h"
#include "desktopneeded.h"
#include "screenpixels.h"
#include "toolkitenvironment.h"

#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace Qt::StringLiterals;

void startToolkitOnThisSystem(const std::function<void()> &startToolkit)
{
    prepareToolkitEnvironment();
    // Reading the system's font configuration, which the toolkit does before it shows any
    // text, is the longest single step of the start; done ahead on a second core, it
    // overlaps the toolkit's connecting to the display.
    const std::jthread fontConfiguration(FcInit);
    {
        const DesktopNeeded desktop;
        startToolkit();
    }
    giveScreenReadersScreenPixels();
    followTheAccessibilitySwitch();
}

// On Wayland the toolkit's teardown can wait for good for its event thread, which may sit
// in a read of the display connection that nothing ends any more (seen under GNOME's
// compositor, about once in thirty closes). The window is closed and the program keeps
// nothing, so there it ends at once and leaves the connection for the system to close;
// the sanitizer build first looks for leaks, as it would at a normal exit.
int endRunOnThisSystem(int status)
{
    if (QGuiApplication::platformName().startsWith(u"wayland"_s)) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();
#endif
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
