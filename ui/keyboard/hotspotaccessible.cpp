// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotspotaccessible.h"

#include "accessiblefactory.h"
#include "maphotspot.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// The hotspot of the region chosen from the keyboard, which has the focus for a screen
// reader while its map has the focus.
QPointer<MapHotspot> focusedHotspot;

class HotspotAccessible : public QAccessibleWidget {
public:
    explicit HotspotAccessible(MapHotspot *hotspot)
        : QAccessibleWidget(hotspot, QAccessible::Button)
    {
    }

    // Pressing is all it offers; the focus comes to it only from the map's keys.
    QStringList actionNames() const override { return {pressAction()}; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = widget() == focusedHotspot && widget()->parentWidget()->hasFocus();
        return state;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            emit static_cast<MapHotspot *>(widget())->clicked();
    }
};

QAccessibleInterface *hotspotAccessible(MapHotspot *hotspot)
{
    return new HotspotAccessible(hotspot);
}

} // namespace

void makeHotspotsPressable()
{
    installAccessibleFactory<MapHotspot, hotspotAccessible>();
}

void giveAccessibleFocus(MapHotspot *hotspot)
{
    QWidget *const map = hotspot          ? hotspot->parentWidget()
                         : focusedHotspot ? focusedHotspot->parentWidget()
                                          : nullptr;
    focusedHotspot = hotspot;
    if (!map || !map->hasFocus())
        return;
    QObject *const focus = hotspot ? static_cast<QObject *>(hotspot) : map;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
