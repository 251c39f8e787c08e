// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblefactory.h"

#include <QObject>

#include <algorithm>
#include <vector>

namespace {

struct Describer {
    const QMetaObject *widgetClass;
    AccessibleDescriber describe;
};

std::vector<Describer> &describers()
{
    static std::vector<Describer> all;
    return all;
}

AccessibleWrapper wrapper = nullptr;
// While the factory asks the toolkit for the description it wraps.
bool describingToWrap = false;

QAccessibleInterface *describeOwn(QObject *object)
{
    for (const Describer &describer : describers())
        if (describer.widgetClass->cast(object))
            return describer.describe(object);
    return nullptr;
}

// The toolkit asks this factory before its own. To wrap, it asks the toolkit once more for
// the object's description (this factory then gives only the program's own); the toolkit
// caches that description and, in front of it, the wrapper returned here.
QAccessibleInterface *programFactory(const QString &, QObject *object)
{
    if (!wrapper || describingToWrap)
        return describeOwn(object);
    if (!object->isWidgetType())
        return nullptr;
    describingToWrap = true;
    QAccessibleInterface *described = QAccessible::queryAccessibleInterface(object);
    describingToWrap = false;
    return described ? wrapper(described) : nullptr;
}

void installProgramFactory()
{
    static const bool installed = (QAccessible::installFactory(programFactory), true);
    Q_UNUSED(installed);
}

} // namespace

void addAccessibleDescriber(const QMetaObject &widgetClass, AccessibleDescriber describe)
{
    installProgramFactory();
    if (std::none_of(describers().begin(), describers().end(),
                     [&](const Describer &d) { return d.widgetClass == &widgetClass; }))
        describers().push_back({&widgetClass, describe});
}

void wrapAccessibleInterfaces(AccessibleWrapper wrap)
{
    installProgramFactory();
    wrapper = wrap;
}
