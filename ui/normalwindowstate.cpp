#include "normalwindowstate.h"

#include <QEvent>
#include <QWidget>

namespace {

// Window managers offer full screen even to a window of fixed size (xfwm4 in its window
// menu, any program through _NET_WM_STATE), and some maximise it all the same; the
// window would then fill the screen with the layout in its top-left corner. Telling the
// window system that the state is normal again makes it restore the window's place and
// size. Minimising stays possible: the taskbar or a keystroke may hide the window.
class NormalStateWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *window = static_cast<QWidget *>(watched);
            const Qt::WindowStates refused = Qt::WindowFullScreen | Qt::WindowMaximized;
            if (window->windowState() & refused)
                window->setWindowState(window->windowState() & ~refused);
        }
        return false;
    }
};

} // namespace

void keepInNormalState(QWidget *window)
{
    window->installEventFilter(new NormalStateWatch(window));
}
