// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionnametag.h"

#include "hotspots.h"
#include "mappicture.h"
#include "regionmap.h"

#include <functional>
#include <limits>
#include <vector>

namespace {

// How far beyond the region the tag may stand, in image pixels.
constexpr int Reach = 40;
// The tag keeps this far from its own town's middle, clear of the dot and its white rim
// (1.9 pixels round the middle) by two pixels more; and this far from another region's,
// the dot and its rim.
constexpr int DotClearance = 4;
constexpr int OtherDotRadius = 2;
// What the tag's place costs: each pixel of the region's outline it covers, each pixel it
// covers of the map outside the region, and each pixel it stands off the town.
constexpr long OutlineCost = 10, OffRegionCost = 1, DistanceCost = 2;
// A place mostly off the region costs more than any mostly on it, and one on a town dot or
// name another region has more than any other.
constexpr long OffTheRegionCost = 10'000'000, OnAnotherTownCost = 1'000'000'000;

// Counts the pixels of an area of the map that have a mark, within any rectangle of the area,
// in four look-ups.
class MarkedPixelCount {
public:
    MarkedPixelCount(QRect area, const std::function<bool(QPoint)> &marked)
        : origin_(area.topLeft()), width_(area.width() + 1),
          sums_(std::size_t(width_) * (area.height() + 1))
    {
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0, inRow = 0; x < area.width(); ++x) {
                inRow += marked(origin_ + QPoint(x, y));
                at(x + 1, y + 1) = at(x + 1, y) + inRow;
            }
    }

    int in(QRect r) const
    {
        r.translate(-origin_);
        return at(r.right() + 1, r.bottom() + 1) - at(r.left(), r.bottom() + 1)
               - at(r.right() + 1, r.top()) + at(r.left(), r.top());
    }

private:
    int &at(int x, int y) { return sums_[std::size_t(y) * width_ + x]; }
    int at(int x, int y) const { return sums_[std::size_t(y) * width_ + x]; }

    QPoint origin_;
    int width_;
    std::vector<int> sums_;
};

// How far a point lies outside a rectangle, along the grid.
int distance(QPoint p, QRect r)
{
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx + dy;
}

// The squares round a dot the tag keeps off.
QRect around(QPoint dot, int reach)
{
    return QRect(dot - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

QRect bestPlace(QSize size, int region, const QImage &outline)
{
    const RegionMap &map = RegionMap::builtIn();
    const QPoint town = map.centre(region);
    // Every place the tag may take lies in this area, which lies on the map.
    const QRect area = map.bounds(region)
                           .united(QRect(town, QSize(1, 1)))
                           .adjusted(-size.width() - Reach, -size.height() - Reach,
                                     size.width() + Reach, size.height() + Reach)
                       & QRect(0, 0, regions::ImageWidth, regions::ImageHeight);
    std::vector<QRect> keptClear{around(town, DotClearance)};
    for (int r = 0; r < regions::RegionCount; ++r)
        if (r != region)
            keptClear.push_back(around(map.centre(r), OtherDotRadius));
    for (const RegionMap::PrintedName &name : map.printedNames())
        if (name.region != region)
            keptClear.push_back(name.box);
    const QRect marks(outline.offset(), outline.size());
    const MarkedPixelCount own(area, [&](QPoint p) { return map.regionAt(p) == region; });
    const MarkedPixelCount outlined(area, [&](QPoint p) {
        return marks.contains(p) && qAlpha(outline.pixel(p - outline.offset())) != 0;
    });
    std::vector<bool> kept(std::size_t(area.width()) * area.height());
    for (const QRect &r : keptClear) {
        const QRect inArea = (r & area).translated(-area.topLeft());
        for (int y = inArea.top(); y <= inArea.bottom(); ++y)
            for (int x = inArea.left(); x <= inArea.right(); ++x)
                kept[std::size_t(y) * area.width() + x] = true;
    }
    const MarkedPixelCount clear(area, [&](QPoint p) {
        p -= area.topLeft();
        return kept[std::size_t(p.y()) * area.width() + p.x()];
    });

    const int pixels = size.width() * size.height();
    QRect best(town, size);
    long bestCost = std::numeric_limits<long>::max();
    for (int y = area.top(); y + size.height() <= area.bottom() + 1; ++y)
        for (int x = area.left(); x + size.width() <= area.right() + 1; ++x) {
            const QRect place(QPoint(x, y), size);
            const int onRegion = own.in(place);
            const long cost = OnAnotherTownCost * (clear.in(place) > 0)
                              + OffTheRegionCost * (2 * onRegion <= pixels)
                              + OutlineCost * outlined.in(place)
                              + OffRegionCost * (pixels - onRegion)
                              + DistanceCost * distance(town, place);
            if (cost < bestCost)
                best = place, bestCost = cost;
        }
    return best;
}

} // namespace

RegionNameTag::RegionNameTag(MapPicture *map) : QLabel(map->parentWidget()), map_(map)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setContentsMargins(2, 0, 2, 0);
    // In the colours of a tool-tip, the same name's look when the pointer rests on the map.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void RegionNameTag::showBeside(const QString &name, int region, const QImage &outline)
{
    setText(name);
    const QRect place = bestPlace(sizeHint(), region, outline);
    setGeometry(place.translated(map_->mapTo(parentWidget(), map_->imageOrigin())));
    raise();
    show();
}
