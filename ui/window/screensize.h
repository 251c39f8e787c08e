// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window keeps its size in its own (logical) pixels on every screen it comes to.
#pragma once

class QWidget;

// Sets the fixed-size window's size again on each screen it comes to. On X the toolkit keeps
// the device pixels of the last screen, and the window manager keeps that fixed size: at
// 200 % only the top-left quarter would show, at 100 % the window would be four times too
// large.
void keepSizeOnEveryScreen(QWidget *window);
