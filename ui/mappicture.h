// Picture1: the map image in its sunken border.
#pragma once

#include <QLabel>

class MapPicture : public QLabel
{
    Q_OBJECT

public:
    explicit MapPicture(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
