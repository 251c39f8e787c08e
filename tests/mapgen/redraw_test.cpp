// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the assets again from the geodata gives the committed pictures: the generator
// is deterministic and the committed files are its output. A map that breaks a limit
// overwrites nothing. Skipped where the geodata folder is not at hand.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

struct Difference {
    int differing = 0; // pixels off by more than the tolerance in some channel
    double meanError = 0;
};

Difference compare(const QImage &redrawn, const QImage &committed, int tolerance)
{
    const QImage a = redrawn.convertToFormat(QImage::Format_ARGB32),
                 b = committed.convertToFormat(QImage::Format_ARGB32);
    Difference d;
    long total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int error = std::max(
                {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                 std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            total += error;
            d.differing += error > tolerance;
        }
    d.meanError = double(total) / (a.width() * a.height());
    return d;
}

const char *const Pictures[] = {"map.jpg", "map@2x.jpg", "icon.png", "icon-64.png", "icon-128.png"};
// What the keyboard outlines regions by, read from the map: the same to the byte.
const char *const RegionData[] = {"regionmask.png", "regionmap.txt"};

struct MapgenRun {
    int exitCode = -1;
    QByteArray output;
};

// Runs the generator over the geodata into `folder`, with `options` before the folders.
MapgenRun runMapgen(const QStringList &options, const QString &folder)
{
    QProcess mapgen;
    mapgen.setProcessChannelMode(QProcess::MergedChannels);
    mapgen.start(MAPGEN, options + QStringList{GEODATA_DIR, folder});
    if (!mapgen.waitForFinished(10 * 60 * 1000) || mapgen.exitStatus() != QProcess::NormalExit)
        return {};
    return {mapgen.exitCode(), mapgen.readAll()};
}

struct FileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState &) const = default;
};

// Every file in the folder, by name: its bytes, and when it was last written, which tells
// a file written over with the same bytes from one left alone.
std::map<QString, FileState> contents(const QString &folder)
{
    std::map<QString, FileState> files;
    for (const QFileInfo &info :
         QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(info.filePath());
        files[info.fileName()] = {file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable",
                                  info.lastModified()};
    }
    return files;
}

TEST(MapRedraw, GivesTheCommittedAssetsAgain)
{
    if (!QDir(GEODATA_DIR).exists())
        GTEST_SKIP() << "no geodata at " GEODATA_DIR;
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const MapgenRun run = runMapgen({}, output.path());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    for (const char *name : Pictures) {
        SCOPED_TRACE(name);
        const QImage redrawn(output.filePath(name)),
            committed(QStringLiteral(ASSETS_DIR "/") + name);
        ASSERT_FALSE(redrawn.isNull());
        ASSERT_EQ(redrawn.size(), committed.size());
        // Within what a JPEG encoder built otherwise might change.
        const Difference d = compare(redrawn, committed, 8);
        EXPECT_LE(d.differing, redrawn.width() * redrawn.height() / 1000);
        EXPECT_LE(d.meanError, 0.5);
    }
    for (const char *name : RegionData) {
        SCOPED_TRACE(name);
        QFile redrawn(output.filePath(name)), committed(QStringLiteral(ASSETS_DIR "/") + name);
        ASSERT_TRUE(redrawn.open(QIODevice::ReadOnly));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        EXPECT_EQ(redrawn.readAll(), committed.readAll());
    }
}

// A limit no map can keep: the generator refuses, and the folder that held the assets
// holds them still, byte for byte, with no temporary file left beside them.
TEST(MapRedraw, LeavesTheAssetsAsTheyWereWhenTheMapBreaksALimit)
{
    if (!QDir(GEODATA_DIR).exists())
        GTEST_SKIP() << "no geodata at " GEODATA_DIR;
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const QDateTime longAgo(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
    QStringList assets;
    for (const char *name : Pictures)
        assets << name;
    for (const char *name : RegionData)
        assets << name;
    for (const QString &name : assets) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ASSETS_DIR "/") + name, output.filePath(name)));
        QFile copy(output.filePath(name));
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        ASSERT_TRUE(copy.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    const std::map<QString, FileState> before = contents(output.path());
    ASSERT_EQ(before.size(), std::size_t(assets.size()));

    const MapgenRun run = runMapgen({"--tighten", "max-anisotropy=1.01"}, output.path());
    EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("anisotropy at most 1.01")) << run.output.toStdString();
    EXPECT_TRUE(contents(output.path()) == before);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
