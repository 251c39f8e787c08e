#include "residentmemory.h"

#include "emptywindow.h"
#include "firstpaint.h"
#include "mapform.h"
#include "windowfont.h"

#include <QApplication>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int showAndReportResidentMemory(int argc, char *argv[], std::string_view window)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> shown;
    if (window == "mapform") {
        makeWindowFontTheDefault(); // as the program does before it builds the window
        shown = std::make_unique<MapForm>();
    } else if (window == "empty")
        shown = makeEmptyWindow();
    else
        return 2;
    runUntilPainted(shown.get(), [&] { shown->show(); });
    QCoreApplication::processEvents();
    std::printf("%ld\n", residentKiB());
    return 0;
}
