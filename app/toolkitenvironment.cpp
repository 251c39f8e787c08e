// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkitenvironment.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace {

// A Wayland client can neither place its window nor keep its frame from offering maximise.
// Through the session's X server (XWayland) the window gets the frame and place it has on
// any X desktop; without one the toolkit goes on to Wayland. A platform the user chose stays.
void preferTheXServer()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// The toolkit's screen reader bridge connects to the session bus as it starts. With no
// address given, libdbus autolaunches a bus where the runtime directory has none, leaving a
// daemon behind and writing ~/.dbus. Naming the runtime directory's bus rules that out.
void keepToTheSessionsOwnBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QByteArray runtimeDirectory = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDirectory.isEmpty())
        runtimeDirectory = "/run/user/" + QByteArray::number(getuid());
    // Bus addresses escape every byte outside a few safe ones.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + (runtimeDirectory + "/bus").toPercentEncoding("/\\*", "~"));
}

} // namespace

void prepareToolkitEnvironment()
{
    preferTheXServer();
    keepToTheSessionsOwnBus();
}
