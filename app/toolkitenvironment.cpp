// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkitenvironment.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace {

// Under a Wayland session the toolkit would open the window as a Wayland client, which
// can neither place itself on the screen nor keep its frame from offering minimise and
// maximise. Through the session's X server (XWayland) it gets the frame and the place it
// has on any X desktop; where that server cannot be reached the toolkit goes on to
// Wayland. A platform the user chose stays chosen.
void preferTheXServer()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// The toolkit connects to the session bus as it starts (its screen reader bridge asks
// there for the accessibility bus). With no bus address given, libdbus looks for the bus
// in the runtime directory and, when none is there, autolaunches one, which leaves a
// daemon behind and writes ~/.dbus. Naming the runtime directory's bus keeps the first
// and rules out the second: with no bus there the connection just fails.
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
