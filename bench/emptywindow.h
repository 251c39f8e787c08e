// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the map window: an empty Qt window of the same size and title.
#pragma once

#include "windowlook.h"

#include <QWidget>

#include <memory>

inline std::unique_ptr<QWidget> makeEmptyWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(windowlook::Title.toString());
    window->setFixedSize(windowlook::Size);
    return window;
}
