// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font the map window sets all its controls in, and the program's default font.
#pragma once

#include <QFont>

// "Times New Roman", 12 point, or the serif face with its metrics that the system serves.
QFont windowFont();

// Makes windowFont() the program's default font, while menus and tool-tips keep the fonts
// the desktop gives them. Call it once the application object exists.
void makeWindowFontTheDefault();
