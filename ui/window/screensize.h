// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window keeps its size in its own (logical) pixels on every screen it comes to.
#pragma once

class QWidget;

// Makes the fixed-size window take its size anew whenever it comes to another screen, so
// that on one of another density it covers as many more device pixels as the density
// asks. On X the toolkit leaves the window its device pixels from the last screen, and with
// them a fixed size that the window manager keeps: at 200 % only its top left quarter
// would show, at 100 % it would be four times too large.
void keepSizeOnEveryScreen(QWidget *window);
