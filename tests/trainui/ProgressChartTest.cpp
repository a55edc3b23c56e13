// SPDX-License-Identifier: GPL-3.0-or-later
// The progress plot of a long history: thousands of runs are drawn through the points that shape
// its line, and a plot filled again is the plot filled once.
#include "trainui/ProgressChart.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// runs runs whose seen share and plot error follow a wave, one run with a far higher error.
std::vector<CRunHistory::Entry> Runs(int runs, double errorScale, int peakAt) {
    std::vector<CRunHistory::Entry> history{std::size_t(runs)};
    for (int i = 0; i < runs; ++i) {
        CRunSummary& s = history[std::size_t(i)].m_summary;
        s.m_seenPercent = 50 + 40 * std::sin(i * 0.37);
        s.m_plotErrorDeg = errorScale * (1 + std::cos(i * 0.11)) + (i == peakAt ? 30 : 0);
    }
    return history;
}

QList<QPointF> PointsOf(const QChart& chart, int line) {
    return static_cast<QLineSeries*>(chart.series()[line])->points();
}

TEST(ProgressChart, ALongHistoryKeepsTheShapeOfItsLineAndAShortOneEveryPoint) {
    for (const int runs : {2000, 10000}) {
        const std::vector<CRunHistory::Entry> history = Runs(runs, 2.0, runs / 3);
        const std::unique_ptr<QChart> chart(ProgressChart(0));
        EXPECT_EQ(FillProgressChart(chart.get(), history, 0), 2 * runs);
        const QList<QPointF> error = PointsOf(*chart, 1);
        if (runs <= 2000) {
            ASSERT_EQ(error.size(), runs);
            continue;
        }
        EXPECT_LE(error.size(), 2002);
        // Every point drawn is a run's own, in the order of the runs; the first and the last
        // run, the peak and the lowest value are among them.
        std::map<double, double> all;
        for (int i = 0; i < runs; ++i)
            all[i + 1] = *history[std::size_t(i)].m_summary.m_plotErrorDeg;
        for (qsizetype k = 0; k < error.size(); ++k) {
            ASSERT_EQ(all.count(error[k].x()), 1u);
            EXPECT_EQ(all[error[k].x()], error[k].y());
            if (k > 0) {
                ASSERT_LT(error[k - 1].x(), error[k].x());
            }
        }
        EXPECT_EQ(error.front().x(), 1);
        EXPECT_EQ(error.back().x(), runs);
        const auto byValue = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
        EXPECT_EQ(std::max_element(error.begin(), error.end(), byValue)->x(), runs / 3 + 1);
        const auto lowest = std::min_element(all.begin(), all.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
        EXPECT_EQ(std::min_element(error.begin(), error.end(), byValue)->y(), lowest->second);
    }
}

// A plot filled again when runs came or went shows what a new plot of them would show: the
// same points and the same round axes (plot errors up to 1° and then up to 2°, where rounding
// from the first axis's ticks would give another axis than rounding afresh).
TEST(ProgressChart, APlotFilledAgainIsThePlotFilledOnce) {
    const std::vector<CRunHistory::Entry> before = Runs(40, 0.5, -1);
    const std::vector<CRunHistory::Entry> after = Runs(25, 1.0, -1);
    for (const int choice : {0, 3}) {
        const std::unique_ptr<QChart> again(ProgressChart(choice));
        FillProgressChart(again.get(), before, choice);
        FillProgressChart(again.get(), after, choice);
        const std::unique_ptr<QChart> once(ProgressChart(choice));
        FillProgressChart(once.get(), after, choice);
        const QList<QAbstractAxis*> a = again->axes(), b = once->axes();
        ASSERT_EQ(a.size(), b.size());
        for (qsizetype k = 0; k < a.size(); ++k) {
            const auto* x = static_cast<QValueAxis*>(a[k]);
            const auto* y = static_cast<QValueAxis*>(b[k]);
            EXPECT_EQ(x->min(), y->min()) << choice << " " << k;
            EXPECT_EQ(x->max(), y->max()) << choice << " " << k;
            EXPECT_EQ(x->tickCount(), y->tickCount()) << choice << " " << k;
        }
        for (qsizetype k = 0; k < once->series().size(); ++k)
            EXPECT_EQ(PointsOf(*again, int(k)), PointsOf(*once, int(k))) << choice;
    }
}

} // namespace
