// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mapgen: draws the map picture and the icon from the open geodata of Bulgaria.
//
//     mapgen [--tighten LIMIT=VALUE]... GEODATA-FOLDER OUTPUT-FOLDER
//
// Projects the provinces, fits a smooth warp of them to the hotspot table, draws the
// map at 1× and 2× and the icon at three sizes, and prints how well the map agrees with
// the hotspots, how true it stays to the country and how often its arrows come back. It
// writes nothing unless the map and the arrows set by hand pass every check, and then puts
// all its files in place together. --tighten makes a limit stricter for one run (to see how
// much room the map has, or to watch it refuse).
#include "agreement.h"
#include "arrowfigures.h"
#include "atlas.h"
#include "bentfit.h"
#include "centrehotspots.h"
#include "geodata.h"
#include "handarrows.h"
#include "honesty.h"
#include "icon.h"
#include "jpegfile.h"
#include "mapchecks.h"
#include "mismatch.h"
#include "outputfiles.h"
#include "plainfit.h"
#include "projection.h"
#include "regionoutlines.h"
#include "regionsunderpixels.h"
#include "scene.h"
#include "straightruns.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

using namespace mapgen;

namespace {

constexpr int JpegQuality = 95;

std::vector<Area> projected(std::vector<Area> areas)
{
    for (Area &area : areas)
        for (Ring &ring : area.rings)
            for (QPointF &point : ring)
                point = Project(point);
    return areas;
}

// The province centres, to be held where pointing at them names their regions.
std::vector<TownPin> townPins(const std::vector<Town> &towns)
{
    std::vector<TownPin> pins;
    for (const Town &town : towns)
        if (town.provinceCentre) {
            const QPointF q = Project(town.lonLat);
            pins.push_back({{q.x(), q.y()}, town.region});
        }
    return pins;
}

void printAgreement(const char *what, const Agreement &a)
{
    std::printf("%-22s all %.1f %%, worst region %.1f %% (%d), worst hotspot %.1f %% (%d)\n", what,
                100 * a.overall, 100 * a.region[std::size_t(a.worstRegion)], a.worstRegion,
                100 * a.hotspot[std::size_t(a.worstHotspot)], a.worstHotspot);
}

void printRegions(const Agreement &a)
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
        const Mismatch m = MeasureMismatch(shown, depth);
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

const char *regionName(int region)
{
    return regions::Regions[std::size_t(region)].name.data();
}

void printHonesty(const Honesty &h)
{
    std::printf("folds: %s; local scale %.2f to %.2f of the plain fit; anisotropy at most %.2f\n",
                h.folds ? "YES" : "none", h.minScale, h.maxScale, h.maxAnisotropy);
    std::printf("region shares of the land, drawn / true:");
    for (int r = 0; r < regions::RegionCount; ++r)
        std::printf("%s %d: %.2f/%.2f %%", r % 6 ? "," : "\n   ", r, 100 * h.share[std::size_t(r)],
                    100 * h.trueShare[std::size_t(r)]);
    std::printf("\nsizes drawn:");
    for (int r : SizeOrder)
        std::printf("%s %s %.2f %%", r == SizeOrder.front() ? "" : ",", regionName(r),
                    100 * h.share[std::size_t(r)]);
    std::printf("\n");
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
    std::printf("    size order");
    for (int r : SizeOrder)
        std::printf("%s%s", r == SizeOrder.front() ? " " : " > ", regionName(r));
    std::printf(": %s; folds: %s\n", use.sizeOrderKept ? "kept" : "BROKEN",
                use.folds ? "YES" : "none");
}

// The labels that pointing anywhere at names their regions; the dots must, the labels
// should.
void printLabelsOverHotspots(const Scene &scene)
{
    std::printf("labels wholly over their region's hotspots:");
    int over = 0;
    for (std::size_t i = 0; i < scene.labels.size(); ++i) {
        const double off = ShareOffRegionHotspots(scene.centres[i].region, scene.labels[i].box);
        over += off == 0;
        if (off > 0)
            std::printf(" not %s (%.0f %% over them),", scene.centres[i].name.toUtf8().constData(),
                        100 * (1 - off));
    }
    std::printf(" %d of %zu\n", over, scene.labels.size());
}

// How far the arrows let a pupil go there and back.
void printArrowFigures(const ArrowFigures &f, std::size_t touchingPairs)
{
    std::printf("arrows: %d of %d moves undone by the opposite arrow (%.1f %%); touching pairs "
                "joined one way only: %zu of %zu",
                f.undone, f.moves, 100.0 * f.undone / f.moves, f.oneWay.size(), touchingPairs);
    for (std::size_t i = 0; i < f.oneWay.size(); ++i)
        std::printf("%s %s-%s", i ? "," : ":", regionName(f.oneWay[i].first),
                    regionName(f.oneWay[i].second));
    std::printf("\n");
}

const char *const Usage =
    "usage: mapgen [--tighten LIMIT=VALUE]... GEODATA-FOLDER OUTPUT-FOLDER\n"
    "    LIMIT: min-scale, max-scale, max-anisotropy, max-share-error,\n"
    "    max-straight-run-gain; VALUE at least as strict as the built-in one\n";

struct CommandLine {
    QString geodata, output;
    HonestLimits limits = Honest;
};

std::optional<CommandLine> parseCommandLine(QStringList arguments)
{
    CommandLine line;
    arguments.removeFirst();
    while (arguments.size() > 2 && arguments.first() == "--tighten") {
        if (!TightenLimit(line.limits, arguments.at(1).toStdString()))
            return std::nullopt;
        arguments.remove(0, 2);
    }
    if (arguments.size() != 2 || arguments.first().startsWith("--"))
        return std::nullopt;
    line.geodata = arguments.at(0), line.output = arguments.at(1);
    return line;
}

// Throws, naming every check the map fails, when there is any.
void requirePassed(const QStringList &failures)
{
    if (!failures.isEmpty())
        throw std::runtime_error("the map fails its checks, nothing written:\n    "
                                 + failures.join("\n    ").toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    // The tool draws into images only and never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::optional<CommandLine> line = parseCommandLine(app.arguments());
    if (!line) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        const GeoData data = LoadGeoData(line->geodata);
        const Atlas atlas(projected(data.provinces));
        const std::vector<OwnedPixel> pixels = OwnedPixels();

        const PlainFit plain = FitPlain(atlas, pixels);
        std::printf("plain fit: %.4f km per pixel\n", plain.kmPerPixel);
        const Warp plainWarp = PlainWarp(plain, LatticeSpacing);
        printAgreement("plain fit, geometry:",
                       MeasureAgreement(RegionsUnderPixels(plainWarp, atlas)));

        const Warp warp = FitBent(plain, atlas, pixels, townPins(data.towns), LatticeSpacing, Bend);
        printAgreement("warped, geometry:", MeasureAgreement(RegionsUnderPixels(warp, atlas)));
        const Honesty honesty = MeasureHonesty(warp, plain, atlas);
        printHonesty(honesty);

        const Scene scene = BuildScene(data, atlas, warp);
        const QByteArray map = EncodeJpeg(Render(scene, 1), JpegQuality, 96);
        // Every file of the run, written only once every check below has passed.
        std::vector<OutputFile> files{
            {"map.jpg", map},
            {"map@2x.jpg", EncodeJpeg(Render(scene, 2), JpegQuality, 192)},
        };
        for (OutputFile &file : IconFiles())
            files.push_back(std::move(file));

        // The picture as a pupil sees it, read back from the file as written.
        const QImage mapAsWritten = QImage::fromData(map);
        const std::vector<int> shown = ClassifyPixels(mapAsWritten);
        const Agreement drawn = MeasureAgreement(shown);
        // Beside the map, what the program outlines a region chosen from the keyboard by and
        // where its arrows lead, with the arrows set by hand.
        KeyboardRegions keyboard = KeyboardRegionsOf(scene);
        const QStringList handRefused = SetArrowsByHand(keyboard.arrows, ArrowsByHand,
                                                        keyboard.dots, keyboard.touching);
        for (OutputFile &file : RegionOutlineFiles(keyboard))
            files.push_back(std::move(file));
        printAgreement("map.jpg as drawn:", drawn);
        printRegions(drawn);
        printMismatch(shown);
        const double drawnRuns = StraightRunShare(shown);
        // The undistorted borders drawn the same way, for a fair comparison.
        const double undistortedRuns = StraightRunShare(
            ClassifyPixels(Render(BuildScene(data, atlas, plainWarp), 1)));
        const LimitUse use = UseOfLimits(honesty, drawnRuns - undistortedRuns, line->limits);
        printLimits(honesty, drawnRuns, undistortedRuns, line->limits, use);

        printArrowFigures(MeasureArrows(keyboard.arrows, keyboard.touching),
                          keyboard.touching.size());

        const QStringList failures = MapFailures(scene, use);
        if (failures.isEmpty())
            std::printf("every province centre's dot and label lies wholly inside its region, "
                        "every dot wholly over its region's hotspots\n");
        printLabelsOverHotspots(scene);
        requirePassed(failures + handRefused);
        WriteAllOrNothing(line->output, files);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "mapgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
