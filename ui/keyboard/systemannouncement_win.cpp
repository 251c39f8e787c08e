// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's UI Automation bridge raises nothing when a widget shows, so Narrator and NVDA would
// never hear the notice. For a text value change it raises a notification that both read at
// once (UiaRaiseNotificationEvent, Windows 10 1709 and later; older ones get a value change).
// So the window announces each text as its value.
#include "systemannouncement.h"

#include <QAccessible>
#include <QWidget>

void announceOnThisSystem(QWidget *window, const QString &text)
{
    QAccessibleValueChangeEvent announcement(window, text);
    QAccessible::updateAccessibility(&announcement);
}
