// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionnametag.h"

#include "hotspots.h"
#include "mappicture.h"

#include <limits>
#include <vector>

namespace {

// How far from the town the tag may stand, and how far from its dot it keeps at least.
constexpr int Reach = 80;
constexpr int DotClearance = 4;
// The tag's places are tried this many pixels apart.
constexpr int Step = 2;

// Counts the marked pixels of an image that lies at its offset() on the map, within any
// rectangle of an area of the map, in four look-ups.
class MarkedPixelCount {
public:
    MarkedPixelCount(const QImage &image, QRect area)
        : origin_(area.topLeft()), width_(area.width() + 1),
          sums_(std::size_t(width_) * (area.height() + 1))
    {
        const QRect marks = QRect(image.offset(), image.size()) & area;
        for (int y = 0; y < area.height(); ++y) {
            const int mapY = area.top() + y;
            const auto *row = mapY >= marks.top() && mapY <= marks.bottom()
                                  ? reinterpret_cast<const QRgb *>(
                                      image.constScanLine(mapY - image.offset().y()))
                                  : nullptr;
            for (int x = 0, inRow = 0; x < area.width(); ++x) {
                const int mapX = area.left() + x;
                inRow += row && mapX >= marks.left() && mapX <= marks.right()
                         && qAlpha(row[mapX - image.offset().x()]) != 0;
                at(x + 1, y + 1) = at(x + 1, y) + inRow;
            }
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

QRect bestPlace(QSize size, QPoint town, const QImage &outline)
{
    // Every place the tag may take lies in this area.
    const QRect area = QRect(town - QPoint(Reach, Reach), size + QSize(2 * Reach, 2 * Reach))
                       & QRect(0, 0, regions::ImageWidth, regions::ImageHeight);
    const MarkedPixelCount marked(outline, area);
    const QRect dot(town - QPoint(DotClearance, DotClearance),
                    QSize(2 * DotClearance + 1, 2 * DotClearance + 1));
    QRect best(town, size);
    long bestCost = std::numeric_limits<long>::max();
    for (int y = area.top(); y + size.height() <= area.bottom() + 1; y += Step)
        for (int x = area.left(); x + size.width() <= area.right() + 1; x += Step) {
            const QRect place(QPoint(x, y), size);
            // Covering the outline weighs most, then covering the town, then distance.
            const long cost = 100000L * marked.in(place) + 10000L * place.intersects(dot)
                              + distance(town, place);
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

void RegionNameTag::showBeside(const QString &name, QPoint town, const QImage &outline)
{
    setText(name);
    const QRect place = bestPlace(sizeHint(), town, outline);
    setGeometry(place.translated(map_->mapTo(parentWidget(), map_->imageOrigin())));
    raise();
    show();
}
