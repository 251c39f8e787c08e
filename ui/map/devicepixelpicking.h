// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which control the pointer is on, on a screen with more than one device pixel to the
// logical pixel.
#pragma once

class QWidget;

// Makes the control under the pointer, for clicks and tool-tips alike, the one drawn where
// the pointer is. The toolkit picks it by rounding the pointer's logical position to the
// nearest whole pixel: at 200 % the right and lower half of each logical pixel then counts
// as the next one, so every control would take the device pixels one up and to the left of
// those it is drawn on. Each mouse event that comes to the window gets a position that
// rounds to the logical pixel holding the centre of the device pixel under the pointer (or
// the pointer itself, where it lies between device pixels' corners); a position that
// already rounds there is kept as it is, as on an ordinary screen.
void pickControlsByDevicePixel(QWidget *window);
