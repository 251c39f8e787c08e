// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader started after the program: the desktop's switch for assistive
// technologies, which the toolkit's screen reader bridge reads only as it starts.
#pragma once

// Makes the toolkit's bridge to the desktop's accessibility bus (AT-SPI) follow the
// desktop's switch from now on: when a screen reader starts or stops (org.a11y.Status's
// IsEnabled or ScreenReaderEnabled changes), the bridge reads the switch again and
// connects to the bus or lets it be, as it does at start. Call it once the application
// object exists, before the first window.
void followTheAccessibilitySwitch();
