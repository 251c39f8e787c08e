// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "filledregions.h"

#include "classify.h"
#include "hotspots.h"

#include <QPainter>

namespace mapgen {

std::vector<int> FilledRegions(const Scene &scene)
{
    // Each fill painted in its region's number, without antialiasing, so that every pixel
    // takes exactly one fill's number.
    constexpr QRgb None = 0xffffffff;
    QImage numbers(regions::ImageWidth, regions::ImageHeight, QImage::Format_RGB32);
    numbers.fill(None);
    QPainter painter(&numbers);
    painter.setPen(Qt::NoPen);
    for (const Scene::Fill &fill : scene.fills) {
        painter.setBrush(QColor(QRgb(fill.region)));
        painter.drawPath(fill.path);
    }
    painter.end();

    std::vector<int> filled;
    filled.reserve(std::size_t(regions::ImageWidth) * regions::ImageHeight);
    for (int y = 0; y < numbers.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(numbers.constScanLine(y));
        for (int x = 0; x < numbers.width(); ++x)
            filled.push_back(row[x] == None ? NoRegion : qBlue(row[x]));
    }
    return filled;
}

} // namespace mapgen
