// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The icons come out as the committed bytes whatever the processor draws them. The toolkit
// picks its drawing code by processor at run time, so the icons are drawn here under
// qemu-user as processors with fewer and other vector instructions than this machine's:
// the plain x86-64 of SSE2 and SSE3, SSE4.2 without AVX, and AVX2.
#include "folderfiles.h"
#include "icon.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class IconRedraw : public testing::TestWithParam<const char *> {};

TEST_P(IconRedraw, GivesTheCommittedIcons)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess emulator;
    emulator.start(QStringLiteral(QEMU), {"-cpu", GetParam(), DRAWICONS, output.path()});
    ASSERT_TRUE(emulator.waitForFinished(5 * 60 * 1000));
    ASSERT_EQ(emulator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(emulator.exitCode(), 0) << emulator.readAllStandardError().toStdString();

    QStringList icons;
    for (const mapgen::IconSize &icon : mapgen::IconSizes)
        icons << icon.file;
    expectSameFiles(output.path(), ASSETS_DIR, icons);
}

INSTANTIATE_TEST_SUITE_P(AsProcessor, IconRedraw, testing::Values("qemu64", "Nehalem", "Haswell"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
