// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainui/ProgressChart.h"

#include "res/TrainTexts.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

// The figures after the first choice, in the order of kProgressChoices.
struct CFigure {
    std::optional<double> CRunSummary::*m_value;
    bool m_percent; // 0..100; otherwise the axis fits the values, 0 included
};
constexpr CFigure kFigures[] = {
    {&CRunSummary::m_faintSeenPercent, true}, {&CRunSummary::m_delayMedianSec, false},
    {&CRunSummary::m_plotErrorDeg, false},    {&CRunSummary::m_magnitudeBias, false},
    {&CRunSummary::m_speedBias, false},       {&CRunSummary::m_associationPercent, true},
};
static_assert(std::size(kFigures) + 1 == std::size(kProgressChoices));

// One line of a plot: the figure it draws, its name, and its axis: 0..100, or fitted to the
// values with 0 included.
struct CPlotLine {
    std::optional<double> CRunSummary::*m_value;
    const char* m_name;
    bool m_percent;
    Qt::Alignment m_side;
};

std::vector<CPlotLine> LinesOf(int choice) {
    if (choice <= 0 || choice >= int(std::size(kProgressChoices)))
        return {{&CRunSummary::m_seenPercent, kProgressSeen, true, Qt::AlignLeft},
                {&CRunSummary::m_plotErrorDeg, kProgressPlotError, false, Qt::AlignRight}};
    const CFigure& figure = kFigures[std::size_t(choice - 1)];
    return {{figure.m_value, kProgressChoices[choice], figure.m_percent, Qt::AlignLeft}};
}

QList<QPointF> PointsOf(const std::vector<CRunHistory::Entry>& runs,
                        std::optional<double> CRunSummary::*value) {
    // The points go in at once: one by one, every point would tell the chart it came.
    QList<QPointF> points;
    points.reserve(qsizetype(runs.size()));
    int n = 0;
    for (const CRunHistory::Entry& e : runs) {
        ++n;
        if (const std::optional<double>& v = e.m_summary.*value)
            points.append(QPointF(n, *v));
    }
    return points;
}

// A long history is drawn through the lowest and the highest point of each of this many
// stretches of runs, in their order, and through its first and last point: no plot in a window
// is wider than this in pixels, and within one pixel's width the line covers what lies between
// the lowest and the highest value, so it looks the same at the cost of two thousand points.
constexpr qsizetype kStretches = 1000;

QList<QPointF> Thinned(const QList<QPointF>& points) {
    const qsizetype per = (points.size() + kStretches - 1) / kStretches;
    if (per <= 2)
        return points;
    QList<QPointF> kept;
    kept.reserve(2 * kStretches + 2);
    const auto keep = [&kept](const QPointF& p) {
        if (kept.isEmpty() || kept.back().x() < p.x())
            kept.append(p);
    };
    const auto byValue = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
    keep(points.front());
    for (qsizetype from = 0; from < points.size(); from += per) {
        const auto first = points.cbegin() + from;
        const auto end = points.cbegin() + std::min(points.size(), from + per);
        const auto [low, high] = std::minmax_element(first, end, byValue);
        keep(*std::min(low, high));
        keep(*std::max(low, high));
    }
    keep(points.back());
    return kept;
}

void FitRunAxis(QValueAxis* axis, int runs) {
    axis->setRange(1, std::max(2, runs));
    axis->setTickCount(std::min(std::max(2, runs), 11));
}

// An axis over the values and 0, a little wider than they reach, with round ticks (0, 0.5, 1 or
// 0, 2, 4 ...), not fifths of an odd range. The round numbers are found on a spare axis, so that
// the plot's own axis changes (and lays out its labels again) only when the figures ask for it.
void FitValueAxis(QValueAxis* axis, const QList<QPointF>& points) {
    double low = 0.0, high = 0.0;
    for (const QPointF& p : points) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    if (high - low < 1e-9)
        high = 1.0;
    QValueAxis nice;
    nice.setRange(low * 1.1, high * 1.1);
    nice.applyNiceNumbers();
    axis->setRange(nice.min(), nice.max());
    axis->setTickCount(nice.tickCount());
}

QValueAxis* VerticalAxisOf(QAbstractSeries* series) {
    for (QAbstractAxis* axis : series->attachedAxes())
        if (axis->orientation() == Qt::Vertical)
            return static_cast<QValueAxis*>(axis);
    return nullptr;
}

} // namespace

QChart* ProgressChart(int choice) {
    auto* chart = new QChart;
    chart->setTitle(Tr(kProgressTitle));
    auto* runAxis = new QValueAxis;
    runAxis->setTitleText(Tr(kProgressRunAxis));
    runAxis->setLabelFormat("%d");
    chart->addAxis(runAxis, Qt::AlignBottom);
    for (const CPlotLine& line : LinesOf(choice)) {
        auto* series = new QLineSeries;
        series->setName(Tr(line.m_name));
        auto* values = new QValueAxis;
        values->setTitleText(Tr(line.m_name));
        if (line.m_percent)
            values->setRange(0, 100);
        chart->addSeries(series);
        chart->addAxis(values, line.m_side);
        series->attachAxis(runAxis);
        series->attachAxis(values);
    }
    return chart;
}

int FillProgressChart(QChart* chart, const std::vector<CRunHistory::Entry>& runs, int choice) {
    FitRunAxis(static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front()), int(runs.size()));
    const std::vector<CPlotLine> lines = LinesOf(choice);
    const QList<QAbstractSeries*> series = chart->series();
    int count = 0;
    for (std::size_t k = 0; k < lines.size() && k < std::size_t(series.size()); ++k) {
        const QList<QPointF> points = PointsOf(runs, lines[k].m_value);
        static_cast<QLineSeries*>(series[qsizetype(k)])->replace(Thinned(points));
        if (!lines[k].m_percent)
            FitValueAxis(VerticalAxisOf(series[qsizetype(k)]), points);
        count += int(points.size());
    }
    return count;
}
