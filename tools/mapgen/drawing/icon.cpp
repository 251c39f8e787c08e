// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace mapgen {
namespace {

const QColor Outline(92, 46, 14);
const QColor Bun(232, 160, 62);
const QColor BunLight(248, 196, 108);
const QColor Seed(255, 244, 206);
const QColor Lettuce(88, 178, 52);
const QColor Tomato(220, 52, 40);
const QColor Cheese(255, 204, 40);
const QColor Patty(110, 58, 28);

void drawBurger(QPainter &painter)
{
    painter.setPen(QPen(Outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Bottom bun and patty.
    painter.setBrush(Bun);
    painter.drawRoundedRect(QRectF(4, 23, 24, 5.5), 2.5, 2.5);
    painter.setBrush(Patty);
    painter.drawRoundedRect(QRectF(3, 18.5, 26, 5), 2.5, 2.5);

    // Cheese with two drips over the patty's edge.
    QPainterPath cheese;
    cheese.moveTo(3.5, 17);
    cheese.lineTo(28.5, 17);
    cheese.lineTo(28.5, 19);
    cheese.lineTo(22, 19);
    cheese.lineTo(20, 22);
    cheese.lineTo(18, 19);
    cheese.lineTo(11, 19);
    cheese.lineTo(9, 21.5);
    cheese.lineTo(7, 19);
    cheese.lineTo(3.5, 19);
    cheese.closeSubpath();
    painter.setBrush(Cheese);
    painter.drawPath(cheese);

    // Tomato, then the wavy lettuce leaf.
    painter.setBrush(Tomato);
    painter.drawRoundedRect(QRectF(3.5, 15, 25, 2.5), 1.2, 1.2);
    QPainterPath lettuce;
    lettuce.moveTo(2.5, 14.5);
    for (int k = 0; k < 9; ++k) {
        const double x = 2.5 + 3 * k;
        lettuce.quadTo(x + 1.5, 17.8, x + 3, 14.5);
    }
    lettuce.lineTo(29.5, 13.2);
    lettuce.lineTo(2.5, 13.2);
    lettuce.closeSubpath();
    painter.setBrush(Lettuce);
    painter.drawPath(lettuce);

    // Top bun: a dome with a light sheen and sesame seeds.
    QPainterPath dome;
    dome.moveTo(3, 14);
    dome.cubicTo(3, 3.5, 29, 3.5, 29, 14);
    dome.closeSubpath();
    painter.setBrush(Bun);
    painter.drawPath(dome);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BunLight);
    painter.drawEllipse(QRectF(8, 6.8, 9, 3.2));
    painter.setBrush(Seed);
    for (const QPointF seed : {QPointF(11, 9.5), QPointF(16, 7.6), QPointF(21, 9.2),
                               QPointF(14, 11.6), QPointF(24.5, 11.8), QPointF(7.5, 12)})
        painter.drawEllipse(seed, 1.1, 0.7);
}

// Qt paints into a premultiplied image with the same integer arithmetic on every processor,
// but turns premultiplied pixels back into straight alpha with code it picks by processor
// at run time, which rounds differently (one step off in a channel on some). This is the
// exact rounding, done here, so that the icon comes out the same bytes everywhere.
QRgb straightAlpha(QRgb premultiplied)
{
    const int alpha = qAlpha(premultiplied);
    if (alpha == 0)
        return qRgba(0, 0, 0, 0);
    const auto channel = [alpha](int c) { return (c * 255 + alpha / 2) / alpha; };
    return qRgba(channel(qRed(premultiplied)), channel(qGreen(premultiplied)),
                 channel(qBlue(premultiplied)), alpha);
}

// Antialiased edges give more shades than a palette holds: snap every pixel to a grid
// of colours coarse enough that at most 256 remain. `image` is premultiplied.
QImage toPalette(const QImage &image)
{
    for (int step : {1, 8, 16, 32, 64}) {
        const auto snap = [step](int v) { return std::min(255, (v + step / 2) / step * step); };
        QHash<QRgb, uint> index;
        QList<QRgb> table;
        std::vector<uint> pixels;
        for (int y = 0; y < image.height() && table.size() <= 256; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = straightAlpha(
                    reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]);
                const int alpha = snap(qAlpha(pixel));
                const QRgb colour = alpha == 0 ? qRgba(0, 0, 0, 0)
                                               : qRgba(snap(qRed(pixel)), snap(qGreen(pixel)),
                                                       snap(qBlue(pixel)), alpha);
                auto found = index.constFind(colour);
                if (found == index.constEnd()) {
                    found = index.insert(colour, uint(table.size()));
                    table.append(colour);
                }
                pixels.push_back(*found);
            }
        if (table.size() > 256)
            continue;
        QImage indexed(image.size(), QImage::Format_Indexed8);
        indexed.setColorTable(table);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                indexed.setPixel(
                    x, y, pixels[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)]);
        return indexed;
    }
    return image.convertToFormat(QImage::Format_Indexed8);
}

// The icon, size × size pixels, Format_Indexed8 with a transparent background.
QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    drawBurger(painter);
    painter.end();
    QImage icon = toPalette(image);
    // 96 dpi, written out: an image takes its resolution from the screen by default.
    constexpr int DotsPerMetre = 3780;
    icon.setDotsPerMeterX(DotsPerMetre);
    icon.setDotsPerMeterY(DotsPerMetre);
    return icon;
}

QByteArray iconPng(int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawIcon(size).save(&buffer, "PNG");
    return bytes;
}

} // namespace

std::vector<OutputFile> IconFiles()
{
    std::vector<OutputFile> files;
    for (const IconSize &icon : IconSizes)
        files.push_back({icon.file, iconPng(icon.pixels)});
    return files;
}

} // namespace mapgen
