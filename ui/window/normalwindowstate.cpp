// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalwindowstate.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates Refused = Qt::WindowFullScreen | Qt::WindowMaximized;

// Window managers offer full screen even to a window of fixed size (xfwm4 in its window
// menu, any program through _NET_WM_STATE), and some maximise it all the same; the
// window would then fill the screen with the layout in its top-left corner. The toolkit's
// own Wayland frame has a maximise button whatever the window asks, and a compositor
// that refuses to maximise a window of fixed size leaves it marked maximised. Asking for
// the normal state again brings the window back to its place and size, and the frame's
// button back to "maximise". Minimising stays possible: the taskbar or a keystroke may
// hide the window.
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
    // Once the change that is under way has been made in full: the toolkit records a
    // state only after it has told the window system, so an answer given at once would
    // be overwritten.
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
