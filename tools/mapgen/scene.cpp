/*
 * Turns geographic outlines and towns into painter paths and points in picture coordinates, then
 * paints them. BuildScene sends each position through Mapper, which projects it onto a plane and
 * inverts the warp, because the warp itself runs from picture to plane. Run forwards, the same
 * warp tells which region lies under a picture point when the labels are placed. Render works from
 * the finished Scene alone, so one scene can be painted at several scales.
 */
#include "scene.h"

#include "palette.h"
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

QColor toQColor(mappicture::Rgb c) { return QColor(c.r, c.g, c.b); }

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
    // Keeps only a reference, so the warp must outlive the mapper and stay unchanged:
    // firstInverse_ is worked out once, here.
    explicit Mapper(const Warp &warp) : warp_(warp), firstInverse_(warp.jacobian(Centre).inverse()) {}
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
            // An edge of 2.5 km makes three pieces, so points are added at 1/3 and 2/3 of it; an
            // edge of 1 km or less gets none. The end point is left to the next turn of the outer
            // loop, so that no vertex is added twice.
            const int pieces = static_cast<int>(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / MaxEdgeKm));
            for (int k = 1; k < pieces; ++k)
                polygon << image(a + (b - a) * (double(k) / pieces));
        }
        return polygon;
    }
    QPainterPath path(const Area &area) const
    {
        QPainterPath path;
        // With odd-even filling, a ring inside another cuts a hole whichever way round either one
        // runs.
        path.setFillRule(Qt::OddEvenFill);
        for (const Ring &r : area.rings)
            path.addPolygon(ring(r));
        path.closeSubpath();
        return path;
    }

private:
    inline static const Eigen::Vector2d Centre{regions::ImageWidth / 2.0, regions::ImageHeight / 2.0};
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

    std::vector<LabelRequest> requests;
    for (const Town &town : data.towns) {
        const QPointF at = map(town.lonLat);
        if (!town.provinceCentre) {
            scene.towns.push_back(at);
            continue;
        }
        scene.centres.push_back(at);
        const Eigen::Vector2d q = warp(Eigen::Vector2d(at.x(), at.y()));
        requests.push_back({town.name, at, atlas.regionAt(q)});
    }
    // The warp can be evaluated outside the picture too, so points beyond it or within a pixel of
    // its edge are turned away here with -1 before the atlas is asked.
    const RegionLookup regionAt = [&](QPointF p) {
        if (p.x() < 1 || p.y() < 1 || p.x() > regions::ImageWidth - 1 || p.y() > regions::ImageHeight - 1)
            return -1;
        return atlas.regionAt(warp(Eigen::Vector2d(p.x(), p.y())));
    };
    const QFont font = labelFont(1);
    // Qt quietly substitutes another family for a missing one, and QFontInfo reports the one
    // really used. The check comes before PlaceLabels so that no label is placed with other
    // letters.
    if (QFontInfo(font).family() != LabelFamily)
        throw std::runtime_error(std::string("the font ") + LabelFamily + " is not installed");
    scene.labels = PlaceLabels(requests, font, scene.centres, regionAt);
    return scene;
}

// Paints from back to front, each layer over the ones before it. The scale must be at least 1,
// since an image of no size cannot be painted on.
QImage Render(const Scene &scene, int scale)
{
    const mappicture::Rgb background = mappicture::Background;
    QImage image(regions::ImageWidth * scale, regions::ImageHeight * scale, QImage::Format_RGB32);
    image.fill(toQColor(background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, coordinates and pen widths count in the picture's own pixels: at scale 2, a
    // border 0.9 wide covers 1.8 device pixels.
    painter.scale(scale, scale);

    // The shadow: the country shifted down and to the right, under the land.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShadowColour);
    painter.drawPath(scene.land.translated(1.6, 1.6));

    for (const Scene::Fill &fill : scene.fills) {
        painter.setBrush(toQColor(mappicture::RegionFill[std::size_t(fill.region)]));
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
    // The rim straddles the circle's edge, so a dot reaches 1.6 + 0.3 = 1.9 pixels from its
    // centre.
    painter.setPen(QPen(Qt::white, 0.6));
    for (const QPointF &centre : scene.centres)
        painter.drawEllipse(centre, 1.6, 1.6);

    // Labels in device pixels, so that the text is drawn from a font of its real size.
    painter.resetTransform();
    painter.setFont(labelFont(scale));
    for (const PlacedLabel &label : scene.labels) {
        const QRectF box(label.box.topLeft() * scale, label.box.size() * scale);
        painter.setPen(HaloColour);
        // Four shifted copies make the halo, each 1.6 device pixels off at scale 2; the dark text
        // has to follow them to stay on top.
        for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            painter.drawText(box.translated(offset * scale * 0.8), Qt::AlignCenter, label.text);
        painter.setPen(TextColour);
        painter.drawText(box, Qt::AlignCenter, label.text);
    }
    return image;
}

} // namespace mapgen
