// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a hamburger, drawn on a 32-unit design grid at any size and
// written as a palette image of at most 256 colours.
#pragma once

#include "outputfiles.h"

#include <vector>

namespace mapgen {

struct IconSize {
    const char *file;
    int pixels;
};

// Every size the icon is drawn at: 32 is the window's own; the others are those Linux menus
// and software centres and Windows' lists, tiles and the taskbar ask for.
inline constexpr IconSize IconSizes[] = {
    {"icon-16.png", 16}, {"icon-24.png", 24},   {"icon.png", 32},      {"icon-48.png", 48},
    {"icon-64.png", 64}, {"icon-128.png", 128}, {"icon-256.png", 256},
};

// The icon at every size in IconSizes, as PNG files of Format_Indexed8 pictures with a
// transparent background.
std::vector<OutputFile> IconFiles();

} // namespace mapgen
