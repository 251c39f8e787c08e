// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sunkenborder.h"

#include <QPainter>
#include <QWidget>

void paintSunkenBorder(QWidget *widget)
{
    const QPalette &palette = widget->palette();
    const QRect r = widget->rect();
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainter painter(widget);
    // Top and left take the top-left corner; bottom and right take the other three.
    painter.fillRect(x, y, w - 1, 1, palette.dark());
    painter.fillRect(x, y, 1, h - 1, palette.dark());
    painter.fillRect(x, y + h - 1, w, 1, palette.light());
    painter.fillRect(x + w - 1, y, 1, h, palette.light());
    painter.fillRect(x + 1, y + 1, w - 3, 1, palette.shadow());
    painter.fillRect(x + 1, y + 1, 1, h - 3, palette.shadow());
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, palette.midlight());
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, palette.midlight());
}
