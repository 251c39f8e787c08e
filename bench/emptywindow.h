// The yardstick for the map window: an empty Qt window of the same size and title.
#pragma once

#include <QWidget>

#include <memory>

inline std::unique_ptr<QWidget> makeEmptyWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("www.nsi.bg География - области в България"));
    window->setFixedSize(519, 464);
    return window;
}
