// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotspotaccessible.h"

#include "maphotspot.h"

#include <QAccessibleWidget>

namespace {

class HotspotAccessible : public QAccessibleWidget {
public:
    explicit HotspotAccessible(MapHotspot *hotspot)
        : QAccessibleWidget(hotspot, QAccessible::Button)
    {
    }

    // Pressing is all it offers: it never takes the focus.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        // Emitting the signal runs whatever a click is connected to, with no mouse event; other
        // action names do nothing.
        if (actionName == pressAction())
            emit static_cast<MapHotspot *>(widget())->clicked();
    }
};

QAccessibleInterface *hotspotAccessible(const QString &, QObject *object)
{
    // The toolkit asks about objects of other classes too; null leaves those to its other
    // factories.
    auto *hotspot = qobject_cast<MapHotspot *>(object);
    return hotspot ? new HotspotAccessible(hotspot) : nullptr;
}

} // namespace

void makeHotspotsPressable()
{
    // The static's initialiser runs once, so later calls don't install the factory again; the
    // comma only supplies a value.
    static const bool installed = (QAccessible::installFactory(hotspotAccessible), true);
    Q_UNUSED(installed);
}
