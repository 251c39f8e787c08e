// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which control the pointer is on, on a screen with more device pixels than logical ones.
#pragma once

class QWidget;

// Gives clicks and tool-tips to the control drawn under the pointer's device pixel. The
// toolkit rounds the pointer's logical position to a whole pixel, so at 200 % every control
// would take the device pixels one up and to the left of its own. So each mouse event gets
// a position that rounds to the logical pixel under the device pixel's centre; one that
// already rounds there stays as it is.
void pickControlsByDevicePixel(QWidget *window);
