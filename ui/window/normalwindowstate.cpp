// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalwindowstate.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates Refused = Qt::WindowFullScreen | Qt::WindowMaximized;

// Window managers offer full screen even to a fixed-size window (xfwm4 in its menu, any
// program through _NET_WM_STATE), and some maximise it anyway, leaving the layout in a
// corner of the screen. The toolkit's Wayland frame has a maximise button regardless, and a
// compositor that refuses leaves the window marked maximised. Asking for the normal state
// again restores the window and the button. Minimising stays allowed.
class NormalStateWatch : public QObject {
public:
    explicit NormalStateWatch(QWidget *window) : QObject(window), window(window) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            refuseLater();
        // The native window, whose own state the frame's buttons change, exists from here.
        if (event->type() == QEvent::WinIdChange && window->windowHandle())
            connect(window->windowHandle(), &QWindow::windowStateChanged, this,
                    &NormalStateWatch::refuseLater, Qt::UniqueConnection);
        return false;
    }

private:
    // After the change under way: the toolkit records a state only after telling the
    // window system, so an answer given at once would be overwritten.
    void refuseLater()
    {
        QMetaObject::invokeMethod(this, &NormalStateWatch::refuse, Qt::QueuedConnection);
    }

    void refuse()
    {
        if (window->windowState() & Refused)
            window->setWindowState(window->windowState() & ~Refused);
        QWindow *handle = window->windowHandle();
        if (handle && handle->windowStates() & Refused)
            handle->setWindowStates(handle->windowStates() & ~Refused);
    }

    QWidget *window;
};

} // namespace

void keepInNormalState(QWidget *window)
{
    window->installEventFilter(new NormalStateWatch(window));
}
