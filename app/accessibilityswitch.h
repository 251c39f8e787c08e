// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader started after the program: the desktop's switch for assistive
// technologies, which the toolkit's screen reader bridge reads only as it starts.
#pragma once

// Makes the toolkit's AT-SPI bridge read the switch again whenever org.a11y.Status's
// IsEnabled or ScreenReaderEnabled changes, and connect to the bus or not, as at start.
// Call it once the application object exists, before the first window.
void followTheAccessibilitySwitch();
