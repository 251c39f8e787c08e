// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the generator writes beside the map and how it writes it: the region mask, town
// dots, touching pairs and arrows come from the regions it fills, whatever their colours;
// a map that fails a check is refused; and the files go in place all together or not at
// all.
#include "folderfiles.h"
#include "mapchecks.h"
#include "outputfiles.h"
#include "regionoutlines.h"
#include "scene.h"

#include "catalogue.h"
#include "hotspots.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

using namespace mapgen;

namespace {

// The 27 regions as squares in 9 columns and 3 rows, region 9 × row + column, with their
// dots in the middle and the land's end around them.
constexpr int Cell = 40, Columns = 9, Rows = 3;
constexpr QPoint GridCorner(30, 40);

QRect cellOf(int region)
{
    return {GridCorner + QPoint(region % Columns, region / Columns) * Cell, QSize(Cell, Cell)};
}

Scene gridScene()
{
    Scene scene;
    for (int r = 0; r < regions::RegionCount; ++r) {
        QPainterPath square;
        square.addRect(cellOf(r));
        scene.fills.push_back({r, square});
        scene.centres.push_back({QString::number(r), r, QRectF(cellOf(r)).center()});
    }
    return scene;
}

struct RegionMapText {
    std::map<int, QPoint> centres;
    std::set<std::pair<int, int>> touching;
    std::map<std::pair<int, QByteArray>, int> arrows; // by region and heading
    std::multimap<int, QRect> names;                  // by region
};

RegionMapText parse(const QByteArray &text)
{
    RegionMapText read;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w[0] == "centre" && w.size() == 4)
            read.centres[w[1].toInt()] = QPoint(w[2].toInt(), w[3].toInt());
        else if (w[0] == "touch" && w.size() == 3)
            read.touching.emplace(w[1].toInt(), w[2].toInt());
        else if (w[0] == "arrow" && w.size() == 4)
            read.arrows[{w[1].toInt(), w[2]}] = w[3].toInt();
        else if (w[0] == "name" && w.size() == 6)
            read.names.emplace(w[1].toInt(),
                               QRect(w[2].toInt(), w[3].toInt(), w[4].toInt(), w[5].toInt()));
        else
            EXPECT_TRUE(line.isEmpty()) << line.toStdString();
    }
    return read;
}

const QByteArray &bytesOf(const std::vector<OutputFile> &files, const char *name)
{
    for (const OutputFile &file : files)
        if (file.name == name)
            return file.bytes;
    static const QByteArray none;
    ADD_FAILURE() << "no file " << name;
    return none;
}

TEST(RegionOutlines, MaskDotsTouchesAndArrowsFollowTheFills)
{
    const std::vector<OutputFile> files = RegionOutlineFiles(KeyboardRegionsOf(gridScene()));
    const QImage mask = QImage::fromData(bytesOf(files, "regionmask.png"));
    ASSERT_EQ(mask.size(), QSize(regions::ImageWidth, regions::ImageHeight));
    for (int r = 0; r < regions::RegionCount; ++r) {
        const QRect cell = cellOf(r);
        for (const QPoint p : {cell.topLeft(), cell.bottomRight(), cell.center()})
            EXPECT_EQ(qGray(mask.pixel(p)), r) << "at " << p.x() << ", " << p.y();
    }
    for (const QPoint p : {QPoint(0, 0), GridCorner - QPoint(1, 1),
                           cellOf(regions::RegionCount - 1).bottomRight() + QPoint(1, 1)})
        EXPECT_EQ(qGray(mask.pixel(p)), 255) << "at " << p.x() << ", " << p.y();

    const RegionMapText read = parse(bytesOf(files, "regionmap.txt"));
    std::set<std::pair<int, int>> sideBySide; // squares that share a side, not a corner only
    std::map<std::pair<int, QByteArray>, int> arrows;
    for (int r = 0; r < regions::RegionCount; ++r) {
        EXPECT_EQ(read.centres.at(r), cellOf(r).center() + QPoint(1, 1)) << r;
        const int column = r % Columns, row = r / Columns;
        if (column + 1 < Columns)
            sideBySide.emplace(r, r + 1), arrows[{r, "right"}] = r + 1, arrows[{r + 1, "left"}] = r;
        if (row + 1 < Rows)
            sideBySide.emplace(r, r + Columns), arrows[{r, "down"}] = r + Columns,
                                                           arrows[{r + Columns, "up"}] = r;
    }
    EXPECT_EQ(read.touching, sideBySide);
    EXPECT_EQ(read.arrows, arrows);
}

// Each printed name's box, with its halo, widened to whole pixels, under its town's region.
TEST(RegionOutlines, NameBoxesHoldTheNamesAndTheirHalo)
{
    Scene scene = gridScene();
    scene.labels.assign(scene.centres.size(), PlacedLabel{});
    scene.labels[3] = {QStringLiteral("3"), QRectF(150.3, 45.5, 20.2, 8.4), true};
    scene.labels[5] = {QStringLiteral("5"), QRectF(235.0, 70.0, 10.0, 9.0), true};
    const RegionMapText read = parse(
        bytesOf(RegionOutlineFiles(KeyboardRegionsOf(scene)), "regionmap.txt"));
    EXPECT_EQ(read.names.count(3), 1u);
    EXPECT_EQ(read.names.find(3)->second, QRect(QPoint(149, 44), QPoint(171, 54)));
    EXPECT_EQ(read.names.find(5)->second, QRect(QPoint(234, 69), QPoint(245, 79)));
}

// The keyboard's data does not depend on how the fills are coloured: with every region
// in one colour, a reader of the picture would see a single region.
TEST(RegionOutlines, AreTheSameInAnyColours)
{
    const std::vector<OutputFile> usual = RegionOutlineFiles(KeyboardRegionsOf(gridScene()));
    Scene grey = gridScene();
    grey.fillColours.fill(Rgb{200, 200, 200});
    const std::vector<OutputFile> recoloured = RegionOutlineFiles(KeyboardRegionsOf(grey));
    for (const char *name : {"regionmask.png", "regionmap.txt"})
        EXPECT_TRUE(bytesOf(recoloured, name) == bytesOf(usual, name)) << name;
}

TEST(RegionOutlines, RefuseARegionWithoutADot)
{
    Scene scene = gridScene();
    scene.centres.erase(scene.centres.begin() + 5);
    EXPECT_THROW(KeyboardRegionsOf(scene), std::runtime_error);
}

// --- Refusing a map -------------------------------------------------------------------------

struct RefusalCase {
    const char *name;
    std::vector<QString> crowded, unnamed;
    bool limitBroken;
    const char *named; // a word every refusal must name; nullptr: the map passes
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesWhatTheMapFails)
{
    Scene scene;
    scene.crowded = GetParam().crowded;
    scene.unnamed = GetParam().unnamed;
    LimitUse use;
    use.scale = GetParam().limitBroken ? 1.2 : 0.5;
    const QStringList failures = MapFailures(scene, use);
    if (!GetParam().named)
        EXPECT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
    else {
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains(QString::fromUtf8(GetParam().named)))
            << failures[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Refusal,
    testing::Values(RefusalCase{"passes", {}, {}, false, nullptr},
                    RefusalCase{"dotOrLabelOutsideItsRegion", {"Габрово"}, {}, false, "Габрово"},
                    RefusalCase{"dotNamesAnotherRegion", {}, {"Сливен"}, false, "Сливен"},
                    RefusalCase{"limitBroken", {}, {}, true, "limit"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

// --- Putting the files in place -----------------------------------------------------------

void writeOld(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC),
                                 QFileDevice::FileModificationTime));
}

const std::vector<OutputFile> NewFiles{{"a.png", "new a"}, {"b.txt", "new b"}, {"c.jpg", "new c"}};

TEST(WriteAllOrNothing, PutsEveryFileInPlaceAndLeavesNothingBeside)
{
    QTemporaryDir folder;
    writeOld(folder.filePath("b.txt"), "old b");
    WriteAllOrNothing(folder.path(), NewFiles);
    const std::map<QString, FileState> after = contents(folder.path());
    ASSERT_EQ(after.size(), NewFiles.size());
    for (const OutputFile &file : NewFiles)
        EXPECT_EQ(after.at(file.name).bytes, file.bytes) << file.name.toStdString();
}

// The last file cannot be put in place (a folder stands in its way): the files renamed
// in before it are put back, the very files they were, and a file that was not there
// before is gone again.
TEST(WriteAllOrNothing, PutsTheOldFilesBackWhenALaterOneCannotBePutInPlace)
{
    QTemporaryDir folder;
    writeOld(folder.filePath("b.txt"), "old b");
    ASSERT_TRUE(QDir(folder.path()).mkdir("c.jpg"));
    const std::map<QString, FileState> before = contents(folder.path());
    EXPECT_THROW(WriteAllOrNothing(folder.path(), NewFiles), std::runtime_error);
    EXPECT_TRUE(contents(folder.path()) == before);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
