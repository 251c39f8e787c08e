// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the assets again from the geodata gives the committed pictures: the generator
// is deterministic and the committed files are its output. Skipped where the geodata
// folder is not at hand.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(MapRedraw, GivesTheCommittedAssetsAgain)
{
    if (!QDir(GEODATA_DIR).exists())
        GTEST_SKIP() << "no geodata at " GEODATA_DIR;
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess mapgen;
    mapgen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mapgen.start(MAPGEN, {GEODATA_DIR, output.path()});
    ASSERT_TRUE(mapgen.waitForFinished(10 * 60 * 1000));
    ASSERT_EQ(mapgen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(mapgen.exitCode(), 0) << mapgen.readAllStandardOutput().toStdString();

    for (const char *name : {"map.jpg", "map@2x.jpg", "icon.png", "icon-64.png", "icon-128.png"}) {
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
    // What the keyboard outlines regions by, read from the map, to the byte.
    for (const char *name : {"regionmask.png", "regionmap.txt"}) {
        SCOPED_TRACE(name);
        QFile redrawn(output.filePath(name)), committed(QStringLiteral(ASSETS_DIR "/") + name);
        ASSERT_TRUE(redrawn.open(QIODevice::ReadOnly));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        EXPECT_EQ(redrawn.readAll(), committed.readAll());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
