// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's window opens: centred on its screen, frame included.
#pragma once

class QWidget;

void centreOnScreen(QWidget *window);
