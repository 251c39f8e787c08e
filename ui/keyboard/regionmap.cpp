// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionmap.h"

#include <QResource>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A built-in file's bytes (ui/keyboard/CMakeLists.txt). Read as a resource rather than
// through a file, which would first set up the toolkit's file machinery for it at the first
// key.
QByteArray builtInFile(const QString &name)
{
    return QResource(u":/regions/"_s + name).uncompressedData();
}

} // namespace

// Both files are built in; mapgen writes them.
RegionMap::RegionMap() : mask_(builtInFile(u"regionmask.grey"_s))
{
    if (mask_.size() != qsizetype(Width) * Height)
        mask_.clear();
    // Each region's first and last row, and its leftmost and rightmost column, found from
    // the runs of one value along each row, which are few.
    std::array<int, regions::RegionCount> top, bottom, left, right;
    top.fill(Height), bottom.fill(-1), left.fill(Width), right.fill(-1);
    for (int y = 0; y < rows(); ++y) {
        const char *row = mask_.constData() + qsizetype(y) * Width, *rowEnd = row + Width;
        for (const char *run = row; run != rowEnd;) {
            const char value = *run;
            const char *runEnd = std::find_if(run, rowEnd, [value](char v) { return v != value; });
            if (const auto r = std::size_t(uchar(value)); r < regions::RegionCount) {
                top[r] = std::min(top[r], y), bottom[r] = y;
                left[r] = std::min(left[r], int(run - row));
                right[r] = std::max(right[r], int(runEnd - row) - 1);
            }
            run = runEnd;
        }
    }
    for (std::size_t r = 0; r < regions::RegionCount; ++r)
        bounds_[r] = QRect(QPoint(left[r], top[r]), QPoint(right[r], bottom[r]));
    // Every arrow stays until a line of the file says where it leads.
    for (std::size_t r = 0; r < regions::RegionCount; ++r)
        arrows_[r].fill(int(r));
    const auto inRange = [](int n) { return n >= 0 && n < regions::RegionCount; };
    // The words the file names the arrows with, in the order of Arrow.
    const std::array<QByteArray, ArrowCount> arrowWords{"left", "up", "right", "down"};
    for (const QByteArray &line : builtInFile(u"regionmap.txt"_s).split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 4 && words[0] == "centre" && inRange(words[1].toInt()))
            centres_[std::size_t(words[1].toInt())] = QPoint(words[2].toInt(), words[3].toInt());
        else if (words.size() == 6 && words[0] == "name" && inRange(words[1].toInt()))
            printedNames_.push_back({words[1].toInt(), QRect(words[2].toInt(), words[3].toInt(),
                                                             words[4].toInt(), words[5].toInt())});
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
    builtInRead_ = true;
    return map;
}

int RegionMap::regionAt(QPoint imagePoint) const
{
    if (imagePoint.x() < 0 || imagePoint.x() >= Width || imagePoint.y() < 0
        || imagePoint.y() >= rows())
        return -1;
    const int value = uchar(mask_[qsizetype(imagePoint.y()) * Width + imagePoint.x()]);
    return value < regions::RegionCount ? value : -1;
}
