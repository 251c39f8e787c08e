// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of a hotspot, and how it clicks one.
#pragma once

class MapHotspot;

// Makes the toolkit describe every MapHotspot as a button named after its region, whose
// press action (the one a screen reader offers) does what a click on it does. Call it
// before the first hotspot is asked about; calling it again changes nothing.
void makeHotspotsPressable();

// Tells a screen reader that the focus, which the map holds, now rests on hotspot: the
// region the keyboard chose or a click took, which the reader names. With no hotspot the
// focus goes back to the map itself.
void giveAccessibleFocus(MapHotspot *hotspot);
