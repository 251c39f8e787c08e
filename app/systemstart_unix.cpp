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
    // Reading the font configuration is the longest single step of the start; on a second
    // core it overlaps the toolkit's connecting to the display.
    const std::jthread fontConfiguration(FcInit);
    {
        const DesktopNeeded desktop;
        startToolkit();
    }
    giveScreenReadersScreenPixels();
    followTheAccessibilitySwitch();
}

// On Wayland the toolkit's teardown can wait for ever for its event thread, stuck in a read
// of the display connection (under GNOME's compositor, about once in thirty closes). The
// program keeps nothing, so there it ends at once; the sanitizer build checks for leaks
// first, as at a normal exit.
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
