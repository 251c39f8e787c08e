// Области на България: opens the map window and runs until it is closed.
#include "mapform.h"
#include "programsetup.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char *argv[])
{
    // Reading the system's font configuration, which the toolkit does before it shows
    // any text, is the longest single step of the start; done ahead on a second core, it
    // overlaps the toolkit's connecting to the display.
    std::jthread fontConfiguration(FcInit);
    QApplication app(argc, argv);
    fontConfiguration.join();

    setUpProgram();

    MapForm form;
    app.setWindowIcon(form.windowIcon());
    form.show();
    return app.exec();
}
