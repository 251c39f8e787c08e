// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window is only ever in its normal state: the window manager, another program
// or the frame may ask for full screen or maximised, and the window goes straight back.
#pragma once

class QWidget;

void keepInNormalState(QWidget *window);
