// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's widgets are described to a screen reader: the program installs one
// factory in the toolkit, which describes the program's own widget classes and can pass
// every description, the toolkit's too, through a wrapper.
#pragma once

#include <QAccessible>

using AccessibleDescriber = QAccessibleInterface *(*)(QObject *widget);
using AccessibleWrapper = QAccessibleInterface *(*)(QAccessibleInterface *described);

// Describes every widget of widgetClass (or of a class derived from it) as describe gives
// it; a class described already keeps its description.
void addAccessibleDescriber(const QMetaObject &widgetClass, AccessibleDescriber describe);

// Makes the toolkit describe every Widget (a class with Q_OBJECT) as describe(widget) gives
// it. Call it before the first such widget is asked about; calling it again changes nothing.
template <class Widget, QAccessibleInterface *(*describe)(Widget *)>
void installAccessibleFactory()
{
    addAccessibleDescriber(Widget::staticMetaObject,
                           [](QObject *widget) { return describe(static_cast<Widget *>(widget)); });
}

// Gives a screen reader wrap(described) for every widget from now on, where described is
// what the program or the toolkit describes it as; the toolkit keeps both and deletes them
// with the widget. For a platform whose bridge to screen readers needs more of them than the
// toolkit gives. Call it before the first widget is made.
void wrapAccessibleInterfaces(AccessibleWrapper wrap);
