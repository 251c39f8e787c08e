// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mappicture.h"

#include "sunkenborder.h"

MapPicture::MapPicture(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The label draws its border as thin lines and the map inside; the solid border then
// covers the lines, in the same shades, and ends where the map begins at any density.
void MapPicture::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    paintSunkenBorder(this);
}
