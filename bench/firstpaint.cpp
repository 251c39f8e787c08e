// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

void runUntilPainted(QWidget *widget, const std::function<void()> &action)
{
    // Watch from before the action: some actions paint before they return.
    PaintWatch watch;
    widget->installEventFilter(&watch);
    action();
    // A window is painted in one go, its children right after it, all within the event
    // that triggered the paint: once processEvents() returns, the whole frame is drawn.
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    widget->removeEventFilter(&watch);
}
