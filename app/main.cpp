// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Области на България: opens the map window and runs until it is closed.
#include "desktopneeded.h"
#include "mapform.h"
#include "programsetup.h"
#include "toolkitstart.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <optional>
#include <thread>

int main(int, char *argv[])
{
    prepareToolkitEnvironment();
    // Reading the system's font configuration, which the toolkit does before it shows
    // any text, is the longest single step of the start; done ahead on a second core, it
    // overlaps the toolkit's connecting to the display.
    std::jthread fontConfiguration(FcInit);
    ProgramNameOnly commandLine(argv[0]);
    std::optional<QApplication> app;
    {
        const DesktopNeeded desktop;
        app.emplace(commandLine.argc, commandLine.argv);
    }
    fontConfiguration.join();

    setUpProgram();

    MapForm form;
    app->setWindowIcon(form.windowIcon());
    form.show();
    return app->exec();
}
