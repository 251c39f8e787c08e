// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the program's start and end that depends on the system it runs on. CMake
// builds one of systemstart_unix.cpp and systemstart_win.cpp into the program.
#pragma once

#include <functional>

// Starts the toolkit through startToolkit (which makes the application object), with what
// this system needs around it: on Linux the window system and session bus chosen, the font
// configuration read ahead and the one Bulgarian line where no window can open.
void startToolkitOnThisSystem(const std::function<void()> &startToolkit);

// Ends the run once the event loop has given the program's exit status; returns it where
// the toolkit's own teardown is to follow.
int endRunOnThisSystem(int status);
