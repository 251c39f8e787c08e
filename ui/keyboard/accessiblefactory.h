// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's own widgets are described to a screen reader.
#pragma once

#include <QAccessible>

// Makes the toolkit describe every Widget (a class with Q_OBJECT) to a screen reader as
// describe(widget) gives it. Call it before the first such widget is asked about; calling
// it again changes nothing.
template <class Widget, QAccessibleInterface *(*describe)(Widget *)>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *widget = qobject_cast<Widget *>(object);
            return widget ? describe(widget) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
