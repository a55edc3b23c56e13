// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's constellation lines alone: the segments of the default view that the chart tries,
// as a full redraw projects them, drawn with the chart's pen onto a memory bitmap of the chart's
// size at the screen's device scale (2-pixel lines at scale 2).
#include "ChartView.h"
#include "view/ConLineFilter.h"

#include <QLine>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void BM_ConstellationLines(benchmark::State& state) {
    CVeskView& chart = bench::ChartView();
    bench::SetView(chart, kDefaultChartView);
    {
        std::unique_ptr<CDC> dc = chart.GetDC();
        chart.RedrawChart(dc.get());
    }
    std::vector<QLine> lines;
    for (const auto& figure : chart.GetDocument()->ConLines())
        for (const auto& line : figure)
            if (IsConLineShown(line->m_x1, line->m_y1, line->m_x2, line->m_y2, bench::kHeight))
                lines.emplace_back(line->m_x1, line->m_y1, line->m_x2, line->m_y2);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetDeviceScale(chart.devicePixelRatioF());
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, bench::kWidth, bench::kHeight);
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    CPen pen(PS_SOLID, 1, RGB(125, 158, 192));
    CPen* oldPen = dc.SelectObject(&pen);
    for (auto _ : state) {
        for (const QLine& l : lines) {
            dc.MoveTo(l.x1(), l.y1());
            dc.LineTo(l.x2(), l.y2());
        }
        benchmark::ClobberMemory();
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBitmap);
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["scale"] = chart.devicePixelRatioF();
}
BENCHMARK(BM_ConstellationLines)->Unit(benchmark::kMicrosecond);

} // namespace
