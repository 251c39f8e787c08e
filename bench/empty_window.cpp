// An empty window of the map window's size and title, to time the program's start against.
#include "emptywindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto window = makeEmptyWindow();
    window->show();
    return app.exec();
}
