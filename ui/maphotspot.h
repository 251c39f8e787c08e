// One invisible rectangle laid over the map: it shows its region's name as a tool-tip
// and reports a click made on the part of the map it owns.
#pragma once

#include <QWidget>

class MapHotspot : public QWidget
{
    Q_OBJECT

public:
    MapHotspot(const QString &toolTip, QWidget *parent);

signals:
    // The primary or the secondary button was pressed and released on this hotspot.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool ownsPoint(QPointF position) const;

    Qt::MouseButton pressedButton_ = Qt::NoButton;
};
