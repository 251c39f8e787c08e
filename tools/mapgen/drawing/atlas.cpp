// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "atlas.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace mapgen {
namespace {

// Paints the provinces into a grid of region numbers and derives from it each region's area and a
// signed distance field in kilometres. The constructor does all of this in a fixed order: bounds,
// painting, reading the numbers back, then the fields, for which distanceTo runs squaredDistance1d
// over the rows and then the columns. The const queries only read the result; regionAt and
// signedDistance reach it through toCell, since y grows northward while rows count southward. Far
// stands for "no cell found yet" and is finite because crossing subtracts two such values, and
// infinity minus infinity would be NaN.
constexpr float Far = std::numeric_limits<float>::max() / 4;

// Squared Euclidean distance transform of one row or column, in place
// (Felzenszwalb and Huttenlocher's lower envelope of parabolas).
void squaredDistance1d(std::vector<float> &f, std::vector<float> &d, std::vector<int> &v,
                       std::vector<float> &z)
{
    // Needs at least one element in f, n entries in v and n + 1 in z, because z[k + 1] is written
    // even when all n parabolas remain.
    const int n = static_cast<int>(f.size());
    const auto F = [&](int i) { return f[static_cast<std::size_t>(i)]; };
    const auto crossing = [&](int q, int p) {
        // Where the parabolas rooted at q and p meet: with zeros at 0 and 4 it gives (16 - 0) / 8
        // = 2, so cells up to 2 measure from 0 and later ones from 4.
        return ((F(q) + float(q) * q) - (F(p) + float(p) * p)) / (2.0f * float(q - p));
    };
    const float infinity = std::numeric_limits<float>::infinity();
    std::size_t k = 0;
    v[0] = 0;
    // The infinities are sentinels: the first stops the popping below at k = 0, the second stops
    // the read-out loop at the last parabola.
    z[0] = -infinity;
    z[1] = infinity;
    for (int q = 1; q < n; ++q) {
        float s = crossing(q, v[k]);
        // The newest parabola is hidden once the new one overtakes it at or before the start of
        // its own stretch.
        while (s <= z[k]) {
            --k;
            s = crossing(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = infinity;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < float(q))
            ++k;
        d[static_cast<std::size_t>(q)] = float(q - v[k]) * float(q - v[k]) + F(v[k]);
    }
    // F reads the old values until the last cell is done, so the result is built in d and only
    // then swapped into f.
    f.swap(d);
}

// Distance in cells from every cell to the nearest cell where inside(cell) holds.
std::vector<float> distanceTo(int width, int height, const std::vector<bool> &inside)
{
    std::vector<float> grid(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i)
        grid[i] = inside[i] ? 0.0f : Far;
    const int longest = std::max(width, height);
    std::vector<float> line(static_cast<std::size_t>(longest)), scratch(line.size()),
        z(line.size() + 1);
    std::vector<int> v(line.size());
    const auto pass = [&](int lines, int length, auto index) {
        line.resize(static_cast<std::size_t>(length));
        scratch.resize(line.size());
        for (int a = 0; a < lines; ++a) {
            for (int b = 0; b < length; ++b)
                line[static_cast<std::size_t>(b)] = grid[index(a, b)];
            squaredDistance1d(line, scratch, v, z);
            for (int b = 0; b < length; ++b)
                grid[index(a, b)] = line[static_cast<std::size_t>(b)];
        }
    };
    // Rows first, then columns on the squared result: a cell 3 columns and 4 rows from its nearest
    // goal gets 9, then 9 + 16 = 25, and the root taken after both passes gives 5.
    pass(height, width, [&](int row, int col) {
        return static_cast<std::size_t>(row) * std::size_t(width) + std::size_t(col);
    });
    pass(width, height, [&](int col, int row) {
        return static_cast<std::size_t>(row) * std::size_t(width) + std::size_t(col);
    });
    for (float &d : grid)
        d = std::sqrt(d);
    return grid;
}

} // namespace

Atlas::Atlas(const std::vector<Area> &provinces)
{
    // The tiny size matters: QRectF leaves a null rectangle out of a union, so bare points would
    // never extend the bounds.
    QRectF land;
    for (const Area &area : provinces)
        for (const Ring &ring : area.rings)
            for (const QPointF &q : ring)
                land |= QRectF(q, QSizeF(1e-9, 1e-9));
    bounds_ = land.adjusted(-FieldMarginKm, -FieldMarginKm, FieldMarginKm, FieldMarginKm);
    width_ = static_cast<int>(std::ceil(bounds_.width() / CellKm));
    height_ = static_cast<int>(std::ceil(bounds_.height() / CellKm));

    // Paint region numbers as grey levels, without smoothing, one province at a time.
    QImage raster(width_, height_, QImage::Format_RGB32);
    // White reads back as 255, which the test against RegionCount below turns into -1, no region.
    raster.fill(Qt::white);
    {
        QPainter painter(&raster);
        // An outline would widen each province by its stroke, so only the fill is drawn.
        painter.setPen(Qt::NoPen);
        // Flips y so that the northern edge, bounds_.bottom() as the largest y, lands on row 0.
        painter.scale(1 / CellKm, -1 / CellKm);
        painter.translate(-bounds_.left(), -bounds_.bottom());
        for (const Area &area : provinces) {
            QPainterPath path;
            // A ring inside another of the same area becomes a hole.
            path.setFillRule(Qt::OddEvenFill);
            for (const Ring &ring : area.rings)
                path.addPolygon(QPolygonF(QList<QPointF>(ring.begin(), ring.end())));
            painter.setBrush(QColor(area.region, area.region, area.region));
            painter.drawPath(path);
        }
    }
    region_.resize(static_cast<std::size_t>(width_) * std::size_t(height_));
    for (int row = 0; row < height_; ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(raster.constScanLine(row));
        for (int col = 0; col < width_; ++col) {
            const int grey = qRed(line[col]);
            // The cast to signed char keeps region numbers up to 127.
            region_[static_cast<std::size_t>(row) * std::size_t(width_) + std::size_t(col)] =
                static_cast<signed char>(grey < regions::RegionCount ? grey : -1);
        }
    }

    const int margin = static_cast<int>(FieldMarginKm / CellKm);
    for (int r = 0; r < regions::RegionCount; ++r) {
        int left = width_, top = height_, right = -1, bottom = -1;
        long cells = 0;
        for (int row = 0; row < height_; ++row)
            for (int col = 0; col < width_; ++col)
                if (region_[static_cast<std::size_t>(row) * std::size_t(width_) + std::size_t(col)]
                    == r) {
                    left = std::min(left, col), right = std::max(right, col);
                    top = std::min(top, row), bottom = std::max(bottom, row);
                    ++cells;
                }
        areas_[static_cast<std::size_t>(r)] = double(cells) * CellKm * CellKm;
        Field &field = fields_[static_cast<std::size_t>(r)];
        // A region without cells keeps area 0 and gets no distances; signedDistance must be asked
        // only about regions that have cells.
        if (cells == 0)
            continue;
        // The window is the region's bounding box plus the margin, cut off at the raster; right
        // and bottom are inclusive, hence the + 1 in the sizes.
        field.left = std::max(0, left - margin);
        field.top = std::max(0, top - margin);
        field.width = std::min(width_, right + margin + 1) - field.left;
        field.height = std::min(height_, bottom + margin + 1) - field.top;
        std::vector<bool> inside(static_cast<std::size_t>(field.width) * std::size_t(field.height));
        for (int row = 0; row < field.height; ++row)
            for (int col = 0; col < field.width; ++col)
                inside[static_cast<std::size_t>(row) * std::size_t(field.width)
                       + std::size_t(col)] =
                    region_[static_cast<std::size_t>(row + field.top) * std::size_t(width_)
                            + std::size_t(col + field.left)]
                    == r;
        // Zero inside the region and positive outside; the flipped mask then gives the reverse.
        // Together they make a distance that is negative inside: the first cell outside gets 1 -
        // 0.5 = 0.5 cells, the first one inside 0.5 - 1 = -0.5.
        const std::vector<float> outsideDistance = distanceTo(field.width, field.height, inside);
        inside.flip();
        const std::vector<float> insideDistance = distanceTo(field.width, field.height, inside);
        field.km.resize(inside.size());
        // Cell centres lie half a cell from the boundary on either side.
        for (std::size_t i = 0; i < inside.size(); ++i)
            field.km[i] = float(CellKm)
                          * (outsideDistance[i] > 0 ? outsideDistance[i] - 0.5f
                                                    : 0.5f - insideDistance[i]);
    }
}

Eigen::Vector2d Atlas::toCell(const Eigen::Vector2d &q) const
{
    // The half cell puts whole numbers on cell centres: a point half a cell east of the left edge
    // has column 0. landSamples applies the inverse.
    return {(q.x() - bounds_.left()) / CellKm - 0.5, (bounds_.bottom() - q.y()) / CellKm - 0.5};
}

int Atlas::regionAt(const Eigen::Vector2d &q) const
{
    const Eigen::Vector2d cell = toCell(q);
    // Rounding picks the cell whose centre is nearest; a point that falls off the raster gets -1,
    // just like one on no province.
    const int col = static_cast<int>(std::lround(cell.x())),
              row = static_cast<int>(std::lround(cell.y()));
    if (col < 0 || row < 0 || col >= width_ || row >= height_)
        return -1;
    return region_[static_cast<std::size_t>(row) * std::size_t(width_) + std::size_t(col)];
}

double Atlas::signedDistance(int region, const Eigen::Vector2d &q, Eigen::Vector2d &gradient) const
{
    const Field &field = fields_[static_cast<std::size_t>(region)];
    // From here on the coordinates count from the corner of the region's own window.
    const Eigen::Vector2d cell = toCell(q) - Eigen::Vector2d(field.left, field.top);
    // Outside the field's window the distance grows by the way to the window.
    const Eigen::Vector2d clamped(std::clamp(cell.x(), 0.0, field.width - 1.000001),
                                  std::clamp(cell.y(), 0.0, field.height - 1.000001));
    const Eigen::Vector2d beyond = (cell - clamped) * CellKm;
    // The clamp stops just short of the last centre so that col + 1 and row + 1 stay in the
    // window: at width 10, column 8.999999 gives col 8 and neighbour 9.
    const int col = static_cast<int>(clamped.x()), row = static_cast<int>(clamped.y());
    const double tx = clamped.x() - col, ty = clamped.y() - row;
    const auto at = [&](int c, int r) {
        return double(
            field.km[static_cast<std::size_t>(r) * std::size_t(field.width) + std::size_t(c)]);
    };
    const double d00 = at(col, row), d10 = at(col + 1, row), d01 = at(col, row + 1),
                 d11 = at(col + 1, row + 1);
    // Bilinear between the four surrounding centres: a quarter of the way from d00 to d10, with ty
    // = 0, it is 0.75 d00 + 0.25 d10.
    const double d = (1 - ty) * ((1 - tx) * d00 + tx * d10) + ty * ((1 - tx) * d01 + tx * d11);
    // Per cell step along the raster (x east, rows southward), turned into per kilometre.
    const double dCol = (1 - ty) * (d10 - d00) + ty * (d11 - d01);
    const double dRow = (1 - tx) * (d01 - d00) + tx * (d11 - d10);
    const double reach = beyond.norm();
    if (reach > 0) {
        // Beyond the window the gradient is the unit vector leading away from it, with y negated
        // because rows run southward.
        gradient = Eigen::Vector2d(beyond.x(), -beyond.y()) / reach;
        return d + reach;
    }
    // The same sign change applies here, and dividing by CellKm turns a slope per cell into one
    // per kilometre.
    gradient = Eigen::Vector2d(dCol, -dRow) / CellKm;
    return d;
}

double Atlas::landArea() const
{
    // In square kilometres, counted in whole cells by the constructor.
    return std::accumulate(areas_.begin(), areas_.end(), 0.0);
}

std::vector<Atlas::Sample> Atlas::landSamples(int step) const
{
    std::vector<Sample> samples;
    // Starting at half a step centres the samples in their blocks: step 4 takes rows and columns
    // 2, 6, 10. The step must be at least 1 or the loops would not advance.
    for (int row = step / 2; row < height_; row += step)
        for (int col = step / 2; col < width_; col += step) {
            const int r =
                region_[static_cast<std::size_t>(row) * std::size_t(width_) + std::size_t(col)];
            if (r >= 0)
                samples.push_back({{bounds_.left() + (col + 0.5) * CellKm,
                                    bounds_.bottom() - (row + 0.5) * CellKm},
                                   r});
        }
    return samples;
}

} // namespace mapgen
