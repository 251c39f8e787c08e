// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionmap.h"

#include <QFile>

#include "hotspots.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The mask's grey bytes, a row of the image's width after another (ui/CMakeLists.txt).
QImage builtInMask()
{
    QFile file(u":/regions/regionmask.grey"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QImage mask(regions::ImageWidth, regions::ImageHeight, QImage::Format_Grayscale8);
    if (bytes.size() != qsizetype(mask.width()) * mask.height())
        return {};
    for (int y = 0; y < mask.height(); ++y)
        std::copy_n(bytes.constData() + qsizetype(y) * mask.width(), mask.width(),
                    mask.scanLine(y));
    return mask;
}

} // namespace

// Both files are built in as resources (ui/CMakeLists.txt); mapgen writes them.
RegionMap::RegionMap() : mask_(builtInMask())
{
    // Each region's first and last row, and its leftmost and rightmost column.
    std::array<int, regions::RegionCount> top, bottom, left, right;
    top.fill(mask_.height()), bottom.fill(-1), left.fill(mask_.width()), right.fill(-1);
    for (int y = 0; y < mask_.height(); ++y) {
        const uchar *row = mask_.constScanLine(y);
        for (int x = 0; x < mask_.width(); ++x)
            if (const auto r = std::size_t(row[x]); r < regions::RegionCount) {
                top[r] = std::min(top[r], y), bottom[r] = y;
                left[r] = std::min(left[r], x), right[r] = std::max(right[r], x);
            }
    }
    for (std::size_t r = 0; r < regions::RegionCount; ++r)
        bounds_[r] = QRect(QPoint(left[r], top[r]), QPoint(right[r], bottom[r]));
    // Every arrow stays until a line of the file says where it leads.
    for (std::size_t r = 0; r < regions::RegionCount; ++r)
        arrows_[r].fill(int(r));
    QFile file(u":/regions/regionmap.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const auto inRange = [](int n) { return n >= 0 && n < regions::RegionCount; };
    // The words the file names the arrows with, in the order of Arrow.
    const std::array<QByteArray, ArrowCount> arrowWords{"left", "up", "right", "down"};
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 4 && words[0] == "centre" && inRange(words[1].toInt()))
            centres_[std::size_t(words[1].toInt())] = QPoint(words[2].toInt(), words[3].toInt());
        else if (const auto arrow = std::find(arrowWords.begin(), arrowWords.end(), words.value(2));
                 words.size() == 4 && words[0] == "arrow" && inRange(words[1].toInt())
                 && arrow != arrowWords.end() && inRange(words[3].toInt())) {
            arrows_[std::size_t(words[1].toInt())][std::size_t(arrow - arrowWords.begin())] =
                words[3].toInt();
        }
    }
}

const RegionMap &RegionMap::builtIn()
{
    static const RegionMap map;
    return map;
}

int RegionMap::regionAt(QPoint imagePoint) const
{
    if (!mask_.valid(imagePoint))
        return -1;
    const int value = mask_.constScanLine(imagePoint.y())[imagePoint.x()];
    return value < regions::RegionCount ? value : -1;
}
