// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a widget to be drawn, for the benchmarks.
#pragma once

#include <functional>

class QWidget;

// Does action, then runs the event loop until widget has been painted, children included.
void runUntilPainted(QWidget *widget, const std::function<void()> &action);
