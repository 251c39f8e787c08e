// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sunkenborder.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <array>

void paintSunkenBorder(QWidget *widget)
{
    // The four shades a theme gives a three-dimensional border, darkest first. A dark theme
    // may make its "light" shade darker than its "dark" one; a sunken border is dark above
    // and to the left all the same, so the shades go by how light they are.
    const QPalette &palette = widget->palette();
    std::array shades{palette.color(QPalette::Shadow), palette.color(QPalette::Dark),
                      palette.color(QPalette::Midlight), palette.color(QPalette::Light)};
    std::stable_sort(shades.begin(), shades.end(), [](const QColor &a, const QColor &b) {
        return a.lightness() < b.lightness();
    });
    const auto &[darkest, dark, light, lightest] = shades;

    const QRect r = widget->rect();
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainter painter(widget);
    // Top and left take the top-left corner; bottom and right take the other three.
    painter.fillRect(x, y, w - 1, 1, dark);
    painter.fillRect(x, y, 1, h - 1, dark);
    painter.fillRect(x, y + h - 1, w, 1, lightest);
    painter.fillRect(x + w - 1, y, 1, h, lightest);
    painter.fillRect(x + 1, y + 1, w - 3, 1, darkest);
    painter.fillRect(x + 1, y + 1, 1, h - 3, darkest);
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, light);
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, light);
}
