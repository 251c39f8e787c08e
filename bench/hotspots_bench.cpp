// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hit-testing every point of the map picture once per iteration.
#include "hotspots.h"

#include <benchmark/benchmark.h>

namespace {

void BM_HotspotAtEveryPoint(benchmark::State &state)
{
    for (auto _ : state) {
        for (int y = 0; y < regions::ImageHeight; ++y)
            for (int x = 0; x < regions::ImageWidth; ++x)
                benchmark::DoNotOptimize(regions::HotspotAt(x, y));
    }
    state.SetItemsProcessed(state.iterations() * regions::ImageWidth * regions::ImageHeight);
}
BENCHMARK(BM_HotspotAtEveryPoint)->Unit(benchmark::kMicrosecond);

} // namespace
