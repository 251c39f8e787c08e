// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screensize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The toolkit reports the new screen before it reads the window's size back from the window
// system, so a size set here is the one it reads.
class ScreenWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ScreenChangeInternal) {
            auto *window = static_cast<QWidget *>(watched);
            if (QWindow *handle = window->windowHandle())
                handle->resize(window->minimumSize());
        }
        return false;
    }
};

} // namespace

void keepSizeOnEveryScreen(QWidget *window)
{
    window->installEventFilter(new ScreenWatch(window));
}
