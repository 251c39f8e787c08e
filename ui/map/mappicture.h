// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture1: the map image in its sunken border, drawn from the picture made for the density
// of the screen the window is on, whichever screen that comes to be. While the keyboard has
// brought the focus here it shows a focus mark, and it draws the outline of the region
// chosen from the keyboard over the map.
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
    // Shows the map picture made for the density the map is drawn at now, unless it shows.
    void showMapForDensity();

    // Where an outline lies in the picture.
    QRect outlineRect(const QImage &outline) const
    {
        return QRect(imageOrigin() + outline.offset(), outline.size());
    }

    QImage outline_;
    // The focus came from the keyboard, or a key was pressed here since: a click that
    // brings the focus to the map shows no mark, as nothing else changes for the mouse.
    bool focusMarked_ = false;
};
