// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the program, side by side in one run: hit-testing, a click, the map
// window's first paint and memory, each against an empty window where that makes sense.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "residentmemory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string_view>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::string_view(argv[1]).starts_with(ChildOption))
        return showAndReportResidentMemory(argc, argv,
                                           std::string_view(argv[1]).substr(ChildOption.size()));

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
