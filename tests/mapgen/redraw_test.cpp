// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the assets again from the geodata gives the committed files to the byte, in
// whatever build type the generator was built and on whatever processor it runs: it is
// deterministic and the committed files are its output. A map that breaks a limit
// overwrites nothing. Skipped where the geodata folder is not at hand.
#include "folderfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Every file the generator writes.
const char *const Assets[] = {"map.jpg",      "map@2x.jpg",     "icon-16.png",  "icon-24.png",
                              "icon.png",     "icon-48.png",    "icon-64.png",  "icon-128.png",
                              "icon-256.png", "regionmask.png", "regionmap.txt"};

struct MapgenRun {
    int exitCode = -1;
    QByteArray output;
};

// Runs the generator over the geodata into `folder`, with `options` before the folders;
// under `emulator` where one is given.
MapgenRun runMapgen(const QStringList &options, const QString &folder,
                    const QStringList &emulator = {})
{
    const QStringList command = emulator + QStringList{MAPGEN} + options
                                + QStringList{GEODATA_DIR, folder};
    QProcess mapgen;
    mapgen.setProcessChannelMode(QProcess::MergedChannels);
    mapgen.start(command.first(), command.mid(1));
    if (!mapgen.waitForFinished(15 * 60 * 1000) || mapgen.exitStatus() != QProcess::NormalExit)
        return {};
    return {mapgen.exitCode(), mapgen.readAll()};
}

TEST(MapRedraw, GivesTheCommittedAssetsAgain)
{
    if (!QDir(GEODATA_DIR).exists())
        GTEST_SKIP() << "no geodata at " GEODATA_DIR;
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const MapgenRun run = runMapgen({}, output.path());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Byte for byte, the JPEGs too: the same libjpeg at the same settings writes the same
    // bytes, so any change at all is a change of the drawing.
    expectSameFiles(output.path(), ASSETS_DIR, Assets);
}

// The toolkit and libjpeg pick their vector code by processor at run time: drawn as a
// processor without AVX, under qemu-user, the assets are the same bytes. Left out where
// qemu-user is missing and in the sanitizer build, whose programs it cannot run.
TEST(MapRedraw, GivesTheCommittedAssetsAgainAsAProcessorWithoutAvx)
{
    if (!QDir(GEODATA_DIR).exists())
        GTEST_SKIP() << "no geodata at " GEODATA_DIR;
    if (QStringLiteral(QEMU).isEmpty())
        GTEST_SKIP() << "no qemu-x86_64 to run the generator under";
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const MapgenRun run = runMapgen({}, output.path(), {QEMU, "-cpu", "Nehalem"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    expectSameFiles(output.path(), ASSETS_DIR, Assets);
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
    for (const QString name : Assets) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ASSETS_DIR "/") + name, output.filePath(name)));
        QFile copy(output.filePath(name));
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        ASSERT_TRUE(copy.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    const std::map<QString, FileState> before = contents(output.path());
    ASSERT_EQ(before.size(), std::size(Assets));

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
