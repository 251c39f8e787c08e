// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One invisible rectangle laid over the map: it shows its region's name as a tool-tip
// and reports a click made on the part of the map it owns, and whether a finger made it.
#pragma once

#include <QWidget>

class MapHotspot : public QWidget {
    Q_OBJECT

public:
    MapHotspot(const QString &toolTip, QWidget *parent);

signals:
    // The primary or the secondary button was pressed and released on this hotspot.
    void clicked();
    // That click was a tap on a touch screen; it comes right after clicked().
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool ownsPoint(QPointF position) const;

    // The primary and secondary buttons pressed on a point this hotspot owns and not yet
    // released: each of them makes a click when it is released here.
    Qt::MouseButtons pressedButtons_;
};
