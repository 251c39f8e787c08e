// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A key on the map, from its press and release to the map drawn anew with the next
// region's outline and that region's name beside it. (The first key after a fresh start,
// on a real X server, is timed by bench/startup.sh.)
#include "firstpaint.h"
#include "mapform.h"
#include "regionmap.h"
#include "regionoutline.h"

#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_KeyToPaintedOutline(benchmark::State &state)
{
    MapForm form;
    runUntilPainted(&form, [&] { form.show(); });
    auto *picture = form.findChild<QLabel *>(u"Picture1"_s);
    const auto *name = form.findChild<QLabel *>(u"Label3"_s);
    picture->setFocus(Qt::TabFocusReason);
    // Home and End by turns: Благоевград and Ямбол, far apart, each outlined anew.
    const struct {
        Qt::Key key;
        QString name;
    } keys[] = {{Qt::Key_Home, u"Благоевград"_s}, {Qt::Key_End, u"Ямбол"_s}};
    int next = 0;
    for (auto _ : state) {
        runUntilPainted(picture, [&] { QTest::keyClick(picture, keys[next].key); });
        if (name->text() != keys[next].name) {
            state.SkipWithError("the name tag does not name the region");
            break;
        }
        next = 1 - next;
    }
}
BENCHMARK(BM_KeyToPaintedOutline)->Unit(benchmark::kMicrosecond);

// The outline alone, for the largest region.
void BM_RegionOutline(benchmark::State &state)
{
    const RegionMap &map = RegionMap::builtIn();
    for (auto _ : state)
        benchmark::DoNotOptimize(regionOutline(map, 1));
}
BENCHMARK(BM_RegionOutline)->Unit(benchmark::kMicrosecond);

} // namespace
