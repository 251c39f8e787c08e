// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Places that screen readers and magnifiers get in the screen's own pixels, on Linux: the
// toolkit's bridge to them (AT-SPI, Qt 6.4) hands on the toolkit's logical pixels, which on
// a screen at 200 % put the window at half its place and size.
#pragma once

// From now on every widget tells a screen reader its place, its text's characters and the
// point asked about in the pixels of the screen it is on. Call it before the first window.
void giveScreenReadersScreenPixels();
