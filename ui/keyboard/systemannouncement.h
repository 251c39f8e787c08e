// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The part of what a screen reader is told that depends on the system it runs on. CMake
// builds one of systemannouncement_unix.cpp and systemannouncement_win.cpp into the program.
#pragma once

class QString;
class QWidget;

// Has the screen reader read text out on a system whose readers miss the notice as it
// shows (Windows); ScreenReaderNotice calls it with each text.
void announceOnThisSystem(QWidget *window, const QString &text);
