// SPDX-License-Identifier: GPL-3.0-or-later
// The meteor animation as the observation run draws it: the previous segment erased and the next
// one drawn by exclusive-or on the window, each step shown at once, over the chart.
//
// BM_AnimationStep sets the pause to nothing, so only the drawing is timed; one iteration is a
// whole flight across the chart, and the time per step is reported as the counter "per_step".
// BM_MeteorFlight keeps the real 10 ms pacing and reports how much longer than its steps × 10 ms
// a flight of a typical meteor takes, in per cent ("overhead_pct"); `make bench` runs it on an X
// server, where showing a step costs what it costs on a desktop.
#include "ChartView.h"

#include "observe/MeteorAnimation.h"
#include "platform/core/Seams.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Shows the chart with its overlays, as a flight starts over it.
void ShowChart(CVeskView& chart) {
    bench::SetView(chart, kDefaultChartView);
    {
        std::unique_ptr<CDC> dc = chart.GetDC();
        chart.RedrawChart(dc.get());
    }
    QCoreApplication::processEvents();
}

int Fly(CVeskView& chart, const CMeteor& meteor) {
    CMeteorPens& pens = chart.Run().Pens();
    std::unique_ptr<CDC> dc = chart.GetDC();
    CMeteorAnimation animation;
    return animation.Run(*dc, meteor, bench::Client(), pens.m_meteor, pens.m_penTrain1,
                         pens.m_penTrain2);
}

void BM_AnimationStep(benchmark::State& state) {
    CVeskView& chart = bench::ChartView();
    ShowChart(chart);
    platform::SetSleeper([](unsigned) {});
    // A brightest-class meteor (the 2-pixel pen) on a long diagonal, without a train.
    const CMeteor meteor(CRect(100, 100, 1800, 1000), 3, CTime(0), 1, 0);
    std::int64_t steps = 0;
    for (auto _ : state)
        steps += Fly(chart, meteor);
    platform::SetSleeper({});
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    // Seconds per step: the inverse of the steps drawn per second.
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMillisecond);

void BM_MeteorFlight(benchmark::State& state) {
    CVeskView& chart = bench::ChartView();
    ShowChart(chart);
    // A meteor of about the mean length and speed the generator gives, 291 px at 4 px a step.
    const CMeteor meteor(CRect(700, 400, 950, 550), 4, CTime(0), 1, 0);
    std::int64_t steps = 0;
    std::chrono::steady_clock::duration flying{};
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        steps += Fly(chart, meteor);
        flying += std::chrono::steady_clock::now() - began;
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double paced = static_cast<double>(steps) * 0.010;
    const double flown = std::chrono::duration<double>(flying).count();
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["overhead_pct"] = paced > 0.0 ? (flown / paced - 1.0) * 100.0 : 0.0;
}
BENCHMARK(BM_MeteorFlight)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
