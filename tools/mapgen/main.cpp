// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mapgen: draws the map picture and the icon from the open geodata of Bulgaria.
//
//     mapgen GEODATA-FOLDER OUTPUT-FOLDER
//
// Projects the provinces, fits a smooth warp of them to the hotspot table, draws the
// map at 1× and 2× and the icon at three sizes, and prints how well the map agrees with
// the hotspots and how true it stays to the country.
#include "agreement.h"
#include "atlas.h"
#include "figures.h"
#include "fit.h"
#include "geodata.h"
#include "icon.h"
#include "jpegfile.h"
#include "pointer.h"
#include "projection.h"
#include "regionoutlines.h"
#include "scene.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

using namespace mapgen;

namespace {

constexpr double LatticeSpacing = 16; // pixels between the warp's control points
constexpr int JpegQuality = 95;

std::vector<Area> projected(std::vector<Area> areas)
{
    for (Area &area : areas)
        for (Ring &ring : area.rings)
            for (QPointF &point : ring)
                point = Project(point);
    return areas;
}

void printAgreement(const char *what, const mappicture::Agreement &a)
{
    std::printf("%-22s all %.1f %%, worst region %.1f %% (%d), worst hotspot %.1f %% (%d)\n", what,
                100 * a.overall, 100 * a.region[std::size_t(a.worstRegion)], a.worstRegion,
                100 * a.hotspot[std::size_t(a.worstHotspot)], a.worstHotspot);
}

void printRegions(const mappicture::Agreement &a)
{
    std::printf("by region:");
    for (int r = 0; r < regions::RegionCount; ++r)
        std::printf("%s %d: %.1f", r % 9 ? "," : "\n   ", r, 100 * a.region[std::size_t(r)]);
    std::printf("\nhotspots under 80 %%:");
    for (int h = 0; h < regions::HotspotCount; ++h)
        if (a.hotspot[std::size_t(h)] < 0.8)
            std::printf(" %d: %.1f", h, 100 * a.hotspot[std::size_t(h)]);
    std::printf("\n");
}

// Where the pointer names another region than the one drawn, by how deep inside it.
void printMismatch(const std::vector<int> &shown)
{
    for (int depth : {0, 3, 5}) {
        const mappicture::Mismatch m = mappicture::MeasureMismatch(shown, depth);
        if (depth == 0)
            std::printf("pointer names another region, anywhere:");
        else
            std::printf("pointer names another region, %d px inside:", depth);
        std::printf(" %.2f %% of the land, worst region %.1f %% (%d)", 100 * m.land,
                    100 * m.region[std::size_t(m.worstRegion)], m.worstRegion);
        for (int r = 0; r < regions::RegionCount; ++r)
            std::printf("%s %d: %.1f", r % 9 ? "," : "\n   ", r, 100 * m.region[std::size_t(r)]);
        std::printf("\n");
    }
}

void printHonesty(const Honesty &h)
{
    std::printf("folds: %s; local scale %.2f to %.2f of the plain fit; anisotropy at most %.2f\n",
                h.folds ? "YES" : "none", h.minScale, h.maxScale, h.maxAnisotropy);
    std::printf("region shares of the land, drawn / true:");
    for (int r = 0; r < regions::RegionCount; ++r)
        std::printf("%s %d: %.2f/%.2f %%", r % 6 ? "," : "\n   ", r, 100 * h.share[std::size_t(r)],
                    100 * h.trueShare[std::size_t(r)]);
    std::printf("\nsizes drawn: София %.2f %%, Бургас %.2f %%, Благоевград %.2f %%\n",
                100 * h.share[21], 100 * h.share[1], 100 * h.share[0]);
}

// Prints every limit with how much of its room the map uses; a limit binds from 90 %.
void printLimits(const Honesty &h, double drawnRuns, double undistortedRuns,
                 const HonestLimits &limits, const LimitUse &use)
{
    const auto binds = [](double used) {
        return used > 1 ? "BROKEN" : used >= 0.9 ? "binds" : "free";
    };
    std::printf("limits, and how much of the room each gives the map uses:\n");
    std::printf("    local scale %.2f to %.2f: %.2f to %.2f, %.0f %%, %s\n", limits.minScale,
                limits.maxScale, h.minScale, h.maxScale, 100 * use.scale, binds(use.scale));
    std::printf("    anisotropy at most %.2f: %.2f, %.0f %%, %s\n", limits.maxAnisotropy,
                h.maxAnisotropy, 100 * use.anisotropy, binds(use.anisotropy));
    std::printf("    every region's share of the land within %.0f %% of its true share: worst %.1f "
                "%% (%d), %.0f %%, %s\n",
                100 * limits.maxShareError, 100 * h.worstShareError, h.worstShareRegion,
                100 * use.share, binds(use.share));
    std::printf("    straight runs at most %.0f points above the undistorted borders' %.2f %%: "
                "%.2f %%, %.0f %%, %s\n",
                100 * limits.maxStraightRunGain, 100 * undistortedRuns, 100 * drawnRuns,
                100 * use.straightRuns, binds(use.straightRuns));
    std::printf("    size order София > Бургас > Благоевград: %s; folds: %s\n",
                use.sizeOrderKept ? "kept" : "BROKEN", use.folds ? "YES" : "none");
}

void writeImage(const QImage &image, const QString &path)
{
    if (!image.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    // The tool draws into images only and never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mapgen GEODATA-FOLDER OUTPUT-FOLDER\n");
        return 2;
    }
    try {
        const QString output = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(output);
        const GeoData data = LoadGeoData(QString::fromLocal8Bit(argv[1]));
        const Atlas atlas(projected(data.provinces));
        const std::vector<OwnedPixel> pixels = OwnedPixels();

        const PlainFit plain = FitPlain(atlas, pixels);
        std::printf("plain fit: %.4f km per pixel\n", plain.kmPerPixel);
        const Warp plainWarp = PlainWarp(plain, LatticeSpacing);
        printAgreement("plain fit, geometry:",
                       mappicture::MeasureAgreement(RegionsUnderPixels(plainWarp, atlas)));

        const Warp warp = FitBent(plain, atlas, pixels, LatticeSpacing, BendLimits{});
        printAgreement("warped, geometry:",
                       mappicture::MeasureAgreement(RegionsUnderPixels(warp, atlas)));
        const Honesty honesty = MeasureHonesty(warp, plain, atlas);
        printHonesty(honesty);

        const Scene scene = BuildScene(data, atlas, warp);
        if (!scene.crowded.empty())
            throw std::runtime_error(
                "dot or label not wholly inside its region: "
                + QStringList(scene.crowded.begin(), scene.crowded.end()).join(", ").toStdString());
        std::printf("every province centre's dot and label lies wholly inside its region\n");
        const QString map = output + "/map.jpg";
        WriteJpeg(Render(scene, 1), map, JpegQuality, 96);
        WriteJpeg(Render(scene, 2), output + "/map@2x.jpg", JpegQuality, 192);
        const std::vector<int> shown = mappicture::ClassifyPixels(QImage(map));
        const mappicture::Agreement drawn = mappicture::MeasureAgreement(shown);
        WriteRegionOutlines(shown, QImage(map), scene.centres, output);
        printAgreement("map.jpg as drawn:", drawn);
        printRegions(drawn);
        printMismatch(shown);
        const double drawnRuns = mappicture::StraightRunShare(shown);
        // The undistorted borders drawn the same way, for a fair comparison.
        const double undistortedRuns = mappicture::StraightRunShare(
            mappicture::ClassifyPixels(Render(BuildScene(data, atlas, plainWarp), 1)));
        const HonestLimits limits;
        const LimitUse use = UseOfLimits(honesty, drawnRuns - undistortedRuns, limits);
        printLimits(honesty, drawnRuns, undistortedRuns, limits, use);
        if (use.broken())
            throw std::runtime_error("the map breaks a limit of its honesty");

        writeImage(DrawIcon(32), output + "/icon.png");
        writeImage(DrawIcon(64), output + "/icon-64.png");
        writeImage(DrawIcon(128), output + "/icon-128.png");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "mapgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
