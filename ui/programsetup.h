// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets on the toolkit once the application object exists, before it
// builds its window.
#pragma once

// Names the program to the window system by its installed menu entry, gives the toolkit's
// own texts (the entries of the menus that the information box and its scroll bar open)
// in Bulgarian, and makes the window's font the default font.
void setUpProgram();
