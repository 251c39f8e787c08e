// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture1: the map in its sunken border, drawn from the picture made for the density of
// the screen the window is on. It shows a focus mark while the keyboard has the focus here,
// and the outline of the region chosen from the keyboard.
#pragma once

#include <QImage>
#include <QLabel>

class MapPicture : public QLabel {
    Q_OBJECT

public:
    explicit MapPicture(QWidget *parent);

    // Where the map image's top-left pixel lies in the picture.
    QPoint imageOrigin() const { return contentsRect().topLeft(); }

    // Draws outline over the map, its top-left pixel at its offset() on the map image; a null
    // image takes it away.
    void showOutline(QImage outline);

    // Shows the focus mark while the map has the focus (or takes it away), as a key
    // pressed here or the focus brought by the keyboard does.
    void showFocusMark(bool shown);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Shows the picture made for the map's current density, if it is not shown already.
    void showMapForDensity();

    // Where an outline lies in the picture.
    QRect outlineRect(const QImage &outline) const
    {
        return QRect(imageOrigin() + outline.offset(), outline.size());
    }

    QImage outline_;
    // The focus came from the keyboard, or a key was pressed since; a click shows no mark.
    bool focusMarked_ = false;
};
