// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window in a running application: building and showing it up to its first
// paint, against an empty window of the same size and title; and a click, from
// Label2_Click to the new text, and from the mouse to the new text on the screen.
#include "emptywindow.h"
#include "firstpaint.h"
#include "hotspots.h"
#include "mapform.h"
#include "windowtesting.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

template <typename MakeWindow>
void firstPaint(benchmark::State &state, MakeWindow makeWindow)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = makeWindow();
        runUntilPainted(window.get(), [&] { window->show(); });
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_FirstPaint_MapForm(benchmark::State &state)
{
    firstPaint(state, [] { return std::make_unique<MapForm>(); });
}
BENCHMARK(BM_FirstPaint_MapForm)->Unit(benchmark::kMillisecond);

void BM_FirstPaint_EmptyWindow(benchmark::State &state)
{
    firstPaint(state, makeEmptyWindow);
}
BENCHMARK(BM_FirstPaint_EmptyWindow)->Unit(benchmark::kMillisecond);

// Two hotspots of different regions, so that every click changes the text.
constexpr int FirstHotspot = 0;  // Видин
constexpr int SecondHotspot = 1; // Монтана

struct ShownForm {
    MapForm form;
    QPlainTextEdit *info = infoBox(form);

    ShownForm()
    {
        runUntilPainted(&form, [this] { form.show(); });
    }
};

void BM_Label2Click(benchmark::State &state)
{
    ShownForm shown;
    int hotspot = FirstHotspot;
    for (auto _ : state) {
        shown.form.Label2_Click(hotspot);
        benchmark::DoNotOptimize(shown.info->document());
        hotspot = hotspot == FirstHotspot ? SecondHotspot : FirstHotspot;
    }
}
BENCHMARK(BM_Label2Click)->Unit(benchmark::kMicrosecond);

// A press and release at a hotspot's point of the window, through to the information
// box drawn anew.
void BM_ClickToPaintedText(benchmark::State &state)
{
    ShownForm shown;
    const auto windowPoint = [&](int hotspot) {
        const regions::PixelRect r = regions::Hotspots[hotspot].rect;
        return MapOrigin + QPoint(r.left + 1, r.top + 1);
    };
    const QPoint points[] = {windowPoint(FirstHotspot), windowPoint(SecondHotspot)};
    int next = 0;
    for (auto _ : state) {
        runUntilPainted(shown.info->viewport(), [&] {
            QTest::mouseClick(shown.form.windowHandle(), Qt::LeftButton, {}, points[next]);
        });
        next = 1 - next;
    }
}
BENCHMARK(BM_ClickToPaintedText)->Unit(benchmark::kMicrosecond);

} // namespace
