// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the meteor animation as the observation run draws it: the previous segment erased
// and the next one drawn by exclusive-or on the window, each line shown at once, over the chart.
// The pause between steps is set to nothing, so only the drawing is timed. One iteration is a
// whole flight across the chart; the time per step is reported as the counter "per_step".
#include "ChartView.h"

#include "observe/MeteorAnimation.h"
#include "platform/core/Seams.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_AnimationStep(benchmark::State& state) {
    CVeskView& chart = bench::ChartView();
    bench::SetView(chart, kDefaultChartView);
    {
        std::unique_ptr<CDC> dc = chart.GetDC();
        chart.RedrawChart(dc.get());
    }
    QCoreApplication::processEvents();
    platform::SetSleeper([](unsigned) {});

    // A brightest-class meteor (the 2-pixel pen) on a long diagonal, without a train.
    const CMeteor meteor(CRect(100, 100, 1800, 1000), 3, CTime(0), 1, 0);
    CMeteorPens& pens = chart.Run().Pens();
    const CRect client = bench::Client();
    std::int64_t steps = 0;
    for (auto _ : state) {
        std::unique_ptr<CDC> dc = chart.GetDC();
        CMeteorAnimation animation;
        steps +=
            animation.Run(*dc, meteor, client, pens.m_meteor, pens.m_penTrain1, pens.m_penTrain2);
    }
    platform::SetSleeper({});
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    // Seconds per step: the inverse of the steps drawn per second.
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMillisecond);

} // namespace
