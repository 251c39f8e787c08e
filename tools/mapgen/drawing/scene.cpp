// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene.h"

#include "centrehotspots.h"
#include "projection.h"

#include "hotspots.h"

#include <Eigen/LU>
#include <QFontInfo>
#include <QPainter>

#include <cmath>
#include <stdexcept>
#include <string>

namespace mapgen {
namespace {

// Ring vertices lie close; a longer edge gets points in between, so that it bends with
// the warp like the land around it.
constexpr double MaxEdgeKm = 1.0;

const QColor ShadowColour(38, 44, 56);
const QColor ProvinceBorderColour(48, 48, 56);
const QColor MunicipalBorderColour(60, 60, 70, 95);
const QColor DotColour(20, 20, 28);
const QColor TownDotColour(50, 50, 60, 170);
const QColor TextColour(16, 16, 24);
const QColor HaloColour(255, 255, 255, 215);

// A province centre's dot with its rim, and half a border line beyond.
constexpr double CentreDotReach = CentreDotOuterRadius + 0.5;
// At most this far (pixels) a centre's dot moves off its town to stand inside its region.
constexpr double MaxDotShift = 5;

QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Labels are set in Liberation Sans (Debian's fonts-liberation2), named exactly so that
// every machine draws the same letters.
const char *const LabelFamily = "Liberation Sans";

// The labels' font at `scale` times the picture's own size.
QFont labelFont(int scale)
{
    QFont font(LabelFamily);
    font.setPixelSize(8 * scale);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Carries longitude and latitude onto the picture: the projection, then the warp's inverse.
class Mapper {
public:
    explicit Mapper(const Warp &warp) : warp_(warp), firstInverse_(warp.jacobian(Centre).inverse())
    {
    }
    QPointF operator()(QPointF lonLat) const { return image(Project(lonLat)); }
    QPointF image(QPointF plane) const
    {
        const Eigen::Vector2d q(plane.x(), plane.y());
        // Start from the warp's straight approximation at the centre, then refine.
        const Eigen::Vector2d guess = Centre + firstInverse_ * (q - warp_(Centre));
        const Eigen::Vector2d p = warp_.inverse(q, guess);
        return {p.x(), p.y()};
    }
    QPolygonF ring(const Ring &ring) const
    {
        QPolygonF polygon;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const QPointF a = Project(ring[i]);
            polygon << image(a);
            if (i + 1 == ring.size())
                break;
            const QPointF b = Project(ring[i + 1]);
            const int pieces = static_cast<int>(
                std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / MaxEdgeKm));
            for (int k = 1; k < pieces; ++k)
                polygon << image(a + (b - a) * (double(k) / pieces));
        }
        return polygon;
    }
    QPainterPath path(const Area &area) const
    {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const Ring &r : area.rings)
            path.addPolygon(ring(r));
        path.closeSubpath();
        return path;
    }

private:
    inline static const Eigen::Vector2d Centre{regions::ImageWidth / 2.0,
                                               regions::ImageHeight / 2.0};
    const Warp &warp_;
    Eigen::Matrix2d firstInverse_;
};

} // namespace

Scene BuildScene(const GeoData &data, const Atlas &atlas, const Warp &warp)
{
    const Mapper map(warp);
    Scene scene;
    scene.land.setFillRule(Qt::OddEvenFill);
    for (const Area &province : data.provinces) {
        const QPainterPath path = map.path(province);
        scene.fills.push_back({province.region, path});
        scene.land.addPath(path);
        scene.provinceBorders.addPath(path);
    }
    for (const Area &municipality : data.municipalities)
        scene.municipalBorders.addPath(map.path(municipality));

    const RegionLookup regionAt = [&](QPointF p) {
        if (p.x() < 1 || p.y() < 1 || p.x() > regions::ImageWidth - 1
            || p.y() > regions::ImageHeight - 1)
            return -1;
        return atlas.regionAt(warp(Eigen::Vector2d(p.x(), p.y())));
    };
    const auto dotInside = [&](QPointF centre, int region) {
        for (int k = 0; k < 8; ++k) {
            const double angle = k * M_PI / 4;
            if (regionAt(centre + CentreDotReach * QPointF(std::cos(angle), std::sin(angle)))
                != region)
                return false;
        }
        return true;
    };
    std::vector<LabelRequest> requests;
    for (const Town &town : data.towns) {
        QPointF at = map(town.lonLat);
        if (!town.provinceCentre) {
            scene.towns.push_back(at);
            continue;
        }
        // A centre on the coast or the river moves inland, just so far that its dot stands
        // wholly in its region.
        const int region = town.region;
        for (double reach = 0.25; !dotInside(at, region) && reach <= MaxDotShift; reach += 0.25)
            for (int k = 0; k < 16; ++k) {
                const QPointF moved =
                    map(town.lonLat)
                    + reach * QPointF(std::cos(k * M_PI / 8), std::sin(k * M_PI / 8));
                if (dotInside(moved, region)) {
                    at = moved;
                    break;
                }
            }
        scene.centres.push_back({town.name, region, at});
        requests.push_back({town.name, at, region});
    }
    const QFont font = labelFont(1);
    if (QFontInfo(font).family() != LabelFamily)
        throw std::runtime_error(std::string("the font ") + LabelFamily + " is not installed");
    std::vector<QPointF> dots;
    for (const Scene::Centre &centre : scene.centres)
        dots.push_back(centre.dot);
    scene.labels = PlaceLabels(requests, font, dots, regionAt);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!dotInside(requests[i].anchor, requests[i].region) || !scene.labels[i].clear)
            scene.crowded.push_back(requests[i].name);
        if (!UnderRegionHotspots(requests[i].region, requests[i].anchor, CentreDotOuterRadius))
            scene.unnamed.push_back(requests[i].name);
    }
    return scene;
}

QImage Render(const Scene &scene, int scale)
{
    QImage image(regions::ImageWidth * scale, regions::ImageHeight * scale, QImage::Format_RGB32);
    image.fill(toQColor(Background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    // The shadow: the country shifted down and to the right, under the land.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShadowColour);
    painter.drawPath(scene.land.translated(1.6, 1.6));

    for (const Scene::Fill &fill : scene.fills) {
        painter.setBrush(toQColor(scene.fillColours[std::size_t(fill.region)]));
        painter.drawPath(fill.path);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(MunicipalBorderColour, 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(scene.municipalBorders);
    painter.setPen(QPen(ProvinceBorderColour, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(scene.provinceBorders);

    painter.setPen(Qt::NoPen);
    painter.setBrush(TownDotColour);
    for (const QPointF &town : scene.towns)
        painter.drawEllipse(town, 0.6, 0.6);
    painter.setBrush(DotColour);
    painter.setPen(QPen(Qt::white, CentreDotRim));
    for (const Scene::Centre &centre : scene.centres)
        painter.drawEllipse(centre.dot, CentreDotRadius, CentreDotRadius);

    // Labels in device pixels, so that the text is drawn from a font of its real size.
    painter.resetTransform();
    painter.setFont(labelFont(scale));
    for (const PlacedLabel &label : scene.labels) {
        const QRectF box(label.box.topLeft() * scale, label.box.size() * scale);
        painter.setPen(HaloColour);
        for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            painter.drawText(box.translated(offset * scale * LabelHalo), Qt::AlignCenter,
                             label.text);
        painter.setPen(TextColour);
        painter.drawText(box, Qt::AlignCenter, label.text);
    }
    return image;
}

} // namespace mapgen
