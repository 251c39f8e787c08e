// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the toolkit's UI Automation bridge raises nothing when a widget shows, so
// Narrator and NVDA would never hear the notice. For a value change whose value is text it
// raises a UI Automation notification with that text on the element's provider, processed
// as important with the most recent replacing any before it, which both readers speak
// (UiaRaiseNotificationEvent, which the bridge looks up in uiautomationcore.dll at run time:
// Windows 10 has it from version 1709 on; older ones get a value property change). So the
// window, the element a reader knows as the program's, announces the text as its value.
#include "systemannouncement.h"

#include <QAccessible>
#include <QWidget>

void announceOnThisSystem(QWidget *window, const QString &text)
{
    QAccessibleValueChangeEvent announcement(window, text);
    QAccessible::updateAccessibility(&announcement);
}
