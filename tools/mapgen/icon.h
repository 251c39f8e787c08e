// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a hamburger, drawn on a 32-unit design grid at any size and
// written as a palette image of at most 256 colours.
#pragma once

#include <QByteArray>
#include <QImage>

namespace mapgen {

// The icon, size × size pixels, Format_Indexed8 with a transparent background.
QImage DrawIcon(int size);

// The icon as a PNG file.
QByteArray IconPng(int size);

} // namespace mapgen
