// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devicepixelpicking.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The point a pointer position stands for. The window system reports the pointer on a
// device pixel by that pixel's top-left corner, and what shows there is what is drawn at
// the pixel's centre; a position between corners is a point of its own.
qreal pointedAt(qreal logical, qreal scale)
{
    const qreal device = logical * scale;
    const qreal corner = std::round(device);
    return std::abs(device - corner) < 1e-6 ? (corner + 0.5) / scale : logical;
}

// The position nearest to logical that the toolkit rounds to the logical pixel holding the
// point it stands for: a pixel k takes the positions from k - 0.5 up to, not including,
// k + 0.5.
qreal onThePixelPointedAt(qreal logical, qreal scale)
{
    const qreal pixel = std::floor(pointedAt(logical, scale));
    return std::clamp(logical, pixel - 0.5, pixel + 0.5 - 1.0 / 256);
}

bool isMouseEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

class DevicePixelPicking : public QObject {
public:
    explicit DevicePixelPicking(QWidget *window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
        watchNativeWindow();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window) {
            // The native window, which the pointer's events come to, exists from here.
            if (event->type() == QEvent::WinIdChange)
                watchNativeWindow();
        } else if (isMouseEvent(event)) {
            moveOntoDevicePixel(static_cast<QMouseEvent *>(event),
                                static_cast<QWindow *>(watched)->devicePixelRatio());
        }
        return false;
    }

private:
    void watchNativeWindow()
    {
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(this); // installed twice, it still filters once
    }

    static void moveOntoDevicePixel(QMouseEvent *event, qreal scale)
    {
        const QPointF position = event->position();
        const QPointF shift = QPointF(onThePixelPointedAt(position.x(), scale),
                                      onThePixelPointedAt(position.y(), scale))
                              - position;
        if (shift.isNull())
            return;
        // The event keeps all else it carries; only its point moves.
        const QMouseEvent moved(event->type(), position + shift, event->scenePosition() + shift,
                                event->globalPosition() + shift, event->button(), event->buttons(),
                                event->modifiers(), event->pointingDevice());
        event->point(0) = moved.points().first();
    }

    QWidget *window;
};

} // namespace

void pickControlsByDevicePixel(QWidget *window)
{
    new DevicePixelPicking(window);
}
