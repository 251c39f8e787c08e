// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh process that shows the map window, against one that shows an empty window:
// how long it lives from its start to its first paint and exit, and how much memory it
// holds once painted. Each iteration starts this program anew in its child mode.
#include "residentmemory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Runs the child and returns the resident KiB it reports.
long runChild(const std::string &window)
{
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + self + "' " + std::string(ChildOption) + window;
    std::unique_ptr<FILE, decltype(&pclose)> child(popen(command.c_str(), "r"), &pclose);
    long kib = 0;
    if (!child || std::fscanf(child.get(), "%ld", &kib) != 1)
        return -1;
    return kib;
}

void freshProcess(benchmark::State &state, const std::string &window)
{
    double totalKiB = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const long kib = runChild(window);
        const std::chrono::duration<double> lived = std::chrono::steady_clock::now() - start;
        if (kib < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(lived.count());
        totalKiB += static_cast<double>(kib);
    }
    state.counters["resident_KiB"] = benchmark::Counter(totalKiB,
                                                        benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(freshProcess, MapForm, std::string("mapform"))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(freshProcess, EmptyWindow, std::string("empty"))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
