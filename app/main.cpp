// Области на България: opens the map window and runs until it is closed.
#include "mapform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MapForm form;
    app.setWindowIcon(form.windowIcon());
    form.show();
    return app.exec();
}
