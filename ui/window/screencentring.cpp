// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screencentring.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

QPoint centredFramePosition(const QWidget *window)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->frameGeometry().size(),
                               window->screen()->availableGeometry())
        .topLeft();
}

// The window manager frames a window only once it shows, so the window is first centred
// without a frame; the first move that brings the frame centres it again, frame included.
class FrameWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Move && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            deleteLater();
            window->move(centredFramePosition(window));
        }
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget *window)
{
    window->move(centredFramePosition(window));
    window->installEventFilter(new FrameWatch(window));
}
