// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "maphotspot.h"

#include <QMouseEvent>

namespace {

// The toolkit turns a tap that no control takes as a touch into the primary button's press
// and release of the touch screen itself.
bool byFinger(const QMouseEvent *event)
{
    return event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

MapHotspot::MapHotspot(const QString &toolTip, QWidget *parent) : QWidget(parent)
{
    // No background, text or border of its own: only the map under it is seen.
    // The toolkit shows the tool-tip of the topmost hotspot under the pointer.
    setToolTip(toolTip);
    // A screen reader names it after its region, as the tool-tip does.
    setAccessibleName(toolTip);
    setFocusPolicy(Qt::NoFocus);
}

void MapHotspot::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    // A press with no other button held starts afresh: a release that never came here
    // (taken by a menu, say) leaves nothing behind.
    if (event->buttons() == button)
        pressedButtons_ = Qt::NoButton;
    // While one button is held every press comes here, wherever the pointer is; only a
    // press on a point this hotspot owns can make its click.
    if ((button == Qt::LeftButton || button == Qt::RightButton) && ownsPoint(event->position())) {
        pressedButtons_ |= button;
        event->accept();
    } else {
        event->ignore();
    }
}

void MapHotspot::mouseReleaseEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (!(pressedButtons_ & button)) {
        event->ignore();
        return;
    }
    pressedButtons_ &= ~button;
    event->accept();
    if (ownsPoint(event->position())) {
        emit clicked();
        if (byFinger(event))
            emit tapped();
    }
}

// The second press of a double click is no click of its own: the first one has counted.
// (QWidget would treat it as another press.) A tap is a click however soon it follows the
// last, which the toolkit takes for a double click when it falls near the last one.
void MapHotspot::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (byFinger(event)) {
        mousePressEvent(event);
        return;
    }
    pressedButtons_ &= ~event->button();
    event->accept();
}

// The pointer grab sends the release here wherever the pointer went; it counts only
// where this hotspot, and no hotspot stacked above it, owns the point.
bool MapHotspot::ownsPoint(QPointF position) const
{
    return parentWidget()->childAt(mapToParent(position.toPoint())) == this;
}
