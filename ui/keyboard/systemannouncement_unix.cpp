// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux the toolkit tells the screen reader of each notification widget as it shows, over
// AT-SPI, and Orca reads it out: the notice itself is all a reader needs.
#include "systemannouncement.h"

void announceOnThisSystem(QWidget *, const QString &) {}
