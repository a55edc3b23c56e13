// SPDX-License-Identifier: GPL-3.0-or-later
// The constellation lines of the default view alone, drawn by the raster's line rule onto a
// client-sized surface at the device size of scale 1 (one-pixel pens) and scale 2 (two-pixel
// pens over ends doubled as the chart doubles them), copy and exclusive-or.
#include "Catalogue.h"
#include "platform/gdi/DeviceScale.h"
#include "platform/gdi/Raster.h"
#include "view/ConLineFilter.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct DeviceLine {
    int x1, y1, x2, y2;
};

// The lines the chart draws for the default view (those of constellations whose label is on the
// chart, shorter than half its height), with their ends in device pixels at `ratio`.
std::vector<DeviceLine> DefaultViewLines(double ratio, int penWidth) {
    CVeskDoc& doc = bench::ShippedCatalogue();
    bench::Project(doc, kDefaultChartView);
    const CDeviceScale scale(ratio);
    const auto end = [&](int v) { return static_cast<int>(scale.LineEnd(v, penWidth)); };
    std::vector<DeviceLine> lines;
    for (int j = 1; j < CVeskDoc::kConstellations; ++j) {
        const CConLabel* label = doc.ConLabels()[j].get();
        if (!label || !bench::Client().PtInRect(CPoint(label->m_x, label->m_y)))
            continue;
        for (const auto& line : doc.ConLines()[j])
            if (IsConLineShown(line->m_x1, line->m_y1, line->m_x2, line->m_y2, bench::kHeight))
                lines.push_back(
                    {end(line->m_x1), end(line->m_y1), end(line->m_x2), end(line->m_y2)});
    }
    return lines;
}

void ConstellationLines(benchmark::State& state, double ratio, int rop) {
    const CDeviceScale scale(ratio);
    const int width = scale.PenWidth(1);
    const std::vector<DeviceLine> lines = DefaultViewLines(ratio, 1);
    QImage surface(QSize(bench::kWidth, bench::kHeight) * ratio, QImage::Format_RGB32);
    surface.fill(Qt::black);
    for (auto _ : state) {
        raster::PixelSink sink(&surface, rop);
        for (const DeviceLine& l : lines)
            raster::DrawLine(sink, l.x1, l.y1, l.x2, l.y2, width, false, RGB(125, 158, 192));
        benchmark::DoNotOptimize(sink.Touched());
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK_CAPTURE(ConstellationLines, scale_1, 1.0, R2_COPYPEN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConstellationLines, scale_2, 2.0, R2_COPYPEN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConstellationLines, scale_2_xor, 2.0, R2_XORPEN)->Unit(benchmark::kMicrosecond);

} // namespace
