// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of a hotspot, and how it clicks one.
#pragma once

// Makes the toolkit describe every MapHotspot as a button named after its region, whose
// press action (the one a screen reader offers) does what a click on it does. Call it
// before the first hotspot is asked about; calling it again changes nothing.
void makeHotspotsPressable();
