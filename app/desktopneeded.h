// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says where it can open no window: with no display, over a remote shell,
// with a display whose server is gone, or on a Wayland desktop without the toolkit's
// Wayland plugin.
#pragma once

// Lives while the application object is made. Where the toolkit can reach no window
// system, it writes warnings, the window system's libraries add their own, and it ends
// with English advice to reinstall the program and an abort. Meanwhile everything written
// to the standard error is held back: should the toolkit give up, the program says
// instead, in one line, that it needs a graphical desktop, and ends with status 1; once
// the toolkit has started, what was held back is passed on as it came.
class DesktopNeeded {
public:
    DesktopNeeded();
    ~DesktopNeeded();

    DesktopNeeded(const DesktopNeeded &) = delete;
    DesktopNeeded &operator=(const DesktopNeeded &) = delete;
};
