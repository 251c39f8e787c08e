#include "maphotspot.h"

#include <QMouseEvent>

MapHotspot::MapHotspot(const QString &toolTip, QWidget *parent)
    : QWidget(parent)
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
    if (pressedButton_ == Qt::NoButton && (button == Qt::LeftButton || button == Qt::RightButton)) {
        pressedButton_ = button;
        event->accept();
    } else {
        event->ignore();
    }
}

void MapHotspot::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != pressedButton_ || pressedButton_ == Qt::NoButton) {
        event->ignore();
        return;
    }
    pressedButton_ = Qt::NoButton;
    event->accept();
    if (ownsPoint(event->position()))
        emit clicked();
}

// The second press of a double click is no click of its own: the first one has counted.
// (QWidget would treat it as another press.)
void MapHotspot::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressedButton_ = Qt::NoButton;
    event->accept();
}

// The pointer grab sends the release here wherever the pointer went; it counts only
// where this hotspot, and no hotspot stacked above it, owns the point.
bool MapHotspot::ownsPoint(QPointF position) const
{
    return parentWidget()->childAt(mapToParent(position.toPoint())) == this;
}
