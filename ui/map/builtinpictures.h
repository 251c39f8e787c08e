// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the program: the map, at the density of the screen it is shown
// on, and the window's icon.
#pragma once

#include <QIcon>
#include <QPixmap>

// The map picture for a screen of the given device pixel ratio, with as many pixels as
// the screen gives the map's 500 × 329 logical pixels, so that it is drawn pixel for
// pixel: the 96 dpi drawing on ordinary screens, and on denser ones the double-size
// drawing, scaled to fit where the ratio is not 2.
QPixmap mapPicture(qreal devicePixelRatio);

// The program's 32 × 32 icon, which its window shows.
QIcon programIcon();
