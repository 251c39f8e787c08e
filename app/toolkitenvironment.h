// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the toolkit finds in the environment as it starts, chosen on Linux so that nothing
// from the desktop session changes how the window comes up.
#pragma once

// Chooses the window system and the session bus for the toolkit, through the environment
// variables it reads as it starts. Call it before the application object is made.
void prepareToolkitEnvironment();
