// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the recording stand-in for Windows' uiautomationcore.dll (uiautomationcore_standin.cpp)
// keeps of what the program hands UI Automation, and the two functions it exports for a test
// to read it by, looked up by these names.
#pragma once

#include <windows.h>

#include <uiautomationcore.h>

// A UI Automation notification as the program raised it (UiaRaiseNotificationEvent).
struct RaisedNotification {
    IRawElementProviderSimple *provider; // the element it was raised on
    int processing;                      // a NotificationProcessing
    const wchar_t *text;                 // what a screen reader is to say
};

// Sets first to the notifications raised so far, in order, and returns how many there are.
using RaisedNotificationsFunction = int (*)(const RaisedNotification **first);
inline constexpr char RaisedNotificationsName[] = "raisedNotifications";

// The provider the program last handed out for window (UiaReturnRawElementProvider), or null.
using HandedOutProviderFunction = IRawElementProviderSimple *(*)(HWND window);
inline constexpr char HandedOutProviderName[] = "handedOutProvider";

// NotificationProcessing_ImportantMostRecent: a reader says it at once, and of several
// waiting only the newest.
inline constexpr int ImportantMostRecent = 1;
