// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue document: loading the three files, the projection pass and the nearest-star
// search, all on the shipped catalogue.
#include "Catalogue.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

void BM_LoadCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        CVeskDoc doc(std::vector<std::string>{bench::DataDir()});
        if (doc.LoadError() || doc.StarCount() == 0) {
            state.SkipWithError("the shipped catalogue did not load");
            break;
        }
        benchmark::DoNotOptimize(doc.StarCount());
    }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

void ProjectSky(benchmark::State& state, const CChartView& view) {
    CVeskDoc& doc = bench::ShippedCatalogue();
    for (auto _ : state) {
        bench::Project(doc, view);
        benchmark::ClobberMemory();
    }
    std::size_t inGrid = 0;
    for (const auto& cell : doc.StarGrid())
        inGrid += cell.size();
    state.counters["stars"] = static_cast<double>(doc.StarCount());
    state.counters["in_grid"] = static_cast<double>(inGrid);
}
BENCHMARK_CAPTURE(ProjectSky, default_view, kDefaultChartView)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ProjectSky, wide_view, bench::kWideView)->Unit(benchmark::kMicrosecond);

// Every pass at a new centre, as after a pan: the default view and the same view moved by one
// pan step, in turn. Nothing a pass keeps for an unchanged centre can be used.
void BM_ProjectSkyNewCentre(benchmark::State& state) {
    CVeskDoc& doc = bench::ShippedCatalogue();
    const CChartView views[2] = {kDefaultChartView, bench::Panned(kDefaultChartView)};
    std::size_t i = 0;
    for (auto _ : state) {
        bench::Project(doc, views[i++ % 2]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProjectSkyNewCentre)->Unit(benchmark::kMicrosecond);

void BM_FindNearestStar(benchmark::State& state) {
    CVeskDoc& doc = bench::ShippedCatalogue();
    bench::Project(doc, kDefaultChartView);
    // A fixed sequence of points of the client area, the same in every run.
    constexpr std::size_t kPoints = 4096;
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> px(0, bench::kWidth - 1);
    std::uniform_int_distribution<int> py(0, bench::kHeight - 1);
    std::vector<CPoint> points(kPoints);
    for (CPoint& p : points)
        p = CPoint(px(random), py(random));
    const CRect client = bench::Client();
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const CPoint& p = points[i++ % kPoints];
        const CStar* star = doc.FindNearestStar(p.x, p.y, client);
        found += star != nullptr;
        benchmark::DoNotOptimize(star);
    }
    state.counters["found"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindNearestStar)->Unit(benchmark::kNanosecond);

} // namespace
