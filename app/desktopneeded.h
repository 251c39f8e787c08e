// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says where it can open no window: with no display, over a remote shell,
// with a display whose server is gone, or on a Wayland desktop without the toolkit's
// Wayland plugin.
#pragma once

// Lives while the application object is made. A toolkit that reaches no window system
// writes warnings and English advice, then aborts. So the standard error is held back:
// if the toolkit gives up, the program prints its one Bulgarian line and ends with status
// 1; once the toolkit has started, what was held back is passed on.
class DesktopNeeded {
public:
    DesktopNeeded();
    ~DesktopNeeded();

    DesktopNeeded(const DesktopNeeded &) = delete;
    DesktopNeeded &operator=(const DesktopNeeded &) = delete;
};
