// Области на България: opens the map window and runs until it is closed.
#include "mapform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The id of the installed menu entry, which window systems match the window to.
    QGuiApplication::setDesktopFileName(QStringLiteral("bg.oblasti.karta"));
    MapForm form;
    app.setWindowIcon(form.windowIcon());
    form.show();
    return app.exec();
}
