// SPDX-License-Identifier: GPL-3.0-or-later
// The chart: the full redraw as the navigation commands run it (clear, projection pass, star
// field, names, constellations, marker, each shown on the window), and the star pass alone.
#include "ChartView.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void FullRedraw(benchmark::State& state, const CChartView& view) {
    CVeskView& chart = bench::ChartView();
    bench::SetView(chart, view);
    for (auto _ : state) {
        std::unique_ptr<CDC> dc = chart.GetDC();
        chart.RedrawChart(dc.get());
        dc.reset();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(FullRedraw, default_view, kDefaultChartView)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullRedraw, wide_view, bench::kWideView)->Unit(benchmark::kMillisecond);

void StarPass(benchmark::State& state, const CChartView& view) {
    CVeskView& chart = bench::ChartView();
    bench::Project(bench::ShippedCatalogue(), view);
    CBitmap field;
    CDC memDC;
    memDC.CreateCompatibleDC(nullptr);
    field.CreateCompatibleBitmap(nullptr, bench::kWidth, bench::kHeight);
    memDC.SelectObject(&field);
    CBrush black(RGB(0, 0, 0));
    memDC.FillRect(bench::Client(), &black);
    for (auto _ : state) {
        chart.DrawStarField(&memDC);
        benchmark::ClobberMemory();
    }
    memDC.SelectObject(static_cast<CBitmap*>(nullptr));
}
BENCHMARK_CAPTURE(StarPass, default_view, kDefaultChartView)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StarPass, wide_view, bench::kWideView)->Unit(benchmark::kMicrosecond);

} // namespace
