// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionmap.h"

#include <QFile>

using namespace Qt::StringLiterals;

// Both files are built in as resources (ui/CMakeLists.txt); mapgen writes them.
RegionMap::RegionMap() : mask_(u":/regions/regionmask.png"_s)
{
    for (int y = 0; y < mask_.height(); ++y)
        for (int x = 0; x < mask_.width(); ++x)
            if (const int region = regionAt({x, y}); region >= 0)
                bounds_[std::size_t(region)] |= QRect(x, y, 1, 1);
    QFile file(u":/regions/regionmap.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const auto inRange = [](int n) { return n >= 0 && n < regions::RegionCount; };
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 4 && words[0] == "centre" && inRange(words[1].toInt()))
            centres_[std::size_t(words[1].toInt())] = QPoint(words[2].toInt(), words[3].toInt());
        else if (words.size() == 3 && words[0] == "touch" && inRange(words[1].toInt())
                 && inRange(words[2].toInt())) {
            const auto a = std::size_t(words[1].toInt()), b = std::size_t(words[2].toInt());
            touching_[a][b] = touching_[b][a] = true;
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
