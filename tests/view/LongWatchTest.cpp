// SPDX-License-Identifier: GPL-3.0-or-later
// One simulated hour of watching at 60 meteors a minute on the shipped catalogue: the clock,
// the timer and the pauses go through their seams, so the hour runs in seconds. Thousands of
// meteors are animated; afterwards the document holds every one of them in order, the report
// lists them all, and the chart is exactly as it was. A second run starts from an empty list.
#include "ShippedChartHost.h"

#include "observe/Meteor.h"
#include "observe/ReportDlg.h"
#include "platform/core/CTime.h"
#include "platform/core/Seams.h"

#include <QPushButton>
#include <QTimer>
#include <ctime>
#include <gtest/gtest.h>

namespace {

constexpr int kTicksPerSecond = 10; // one tick every 100 ms
constexpr int kHour = 3600;

class LongWatchTest : public ::testing::Test, protected CShippedChartHost {
protected:
    LongWatchTest() {
        platform::SetClock([this] { return m_start + m_tick / kTicksPerSecond; });
        platform::SetSleeper([this](unsigned ms) { m_pausedMs += ms; });
        platform::ResetRand();
    }
    ~LongWatchTest() override {
        platform::SetClock({});
        platform::SetSleeper({});
        platform::ResetRand();
    }

    // Runs the observation for `seconds` of simulated time.
    void Watch(int seconds) {
        ASSERT_TRUE(m_view->OnCmdMsg(ID_OBSERVE_START, nullptr));
        for (int end = m_tick + seconds * kTicksPerSecond; m_tick < end; ++m_tick)
            m_view->OnTimer(1);
        ASSERT_TRUE(m_view->OnCmdMsg(ID_OBSERVE_END, nullptr));
    }

    int ReportRows() {
        CReportDlg dlg(nullptr, &m_doc, &m_view->Run(), m_view->ClientRect());
        int rows = -1;
        QTimer::singleShot(0, &dlg, [&] {
            rows = dlg.m_list.GetItemCount();
            qobject_cast<QPushButton*>(dlg.GetDlgItem(IDOK))->click();
        });
        dlg.DoModal();
        return rows;
    }

    std::time_t m_start = 1766437200;
    int m_tick = 0;
    unsigned long long m_pausedMs = 0;
};

TEST_F(LongWatchTest, AnHourAtSixtyAMinuteKeepsEveryMeteorInOrderAndTheChartUnchanged) {
    ASSERT_FALSE(m_doc.LoadError().has_value());
    m_view->Run().SetFrequency(60); // a spawn test modulo 9 on each tick
    m_view->Display().m_showRadiant = 1;
    m_view->repaint();
    const QImage chart = m_view->SurfaceImage().copy();

    Watch(kHour);

    // About one tick in nine brings a meteor: 4000 expected of 36000 ticks.
    const size_t count = m_view->Run().Meteors().size();
    EXPECT_GT(count, 3500u);
    EXPECT_LT(count, 4500u);
    for (size_t i = 1; i < count; ++i)
        ASSERT_LE(m_view->Run().Meteors()[i - 1]->m_time.GetTime(),
                  m_view->Run().Meteors()[i]->m_time.GetTime())
            << "meteor " << i << " out of order";
    EXPECT_LT(m_view->Run().Meteors().front()->m_time.GetTime(), m_start + 60);
    EXPECT_GE(m_view->Run().Meteors().back()->m_time.GetTime(), m_start + kHour - 60);
    EXPECT_GT(m_pausedMs, count * 10); // every meteor was animated, most of them over many steps
    EXPECT_EQ(m_view->SurfaceImage(), chart);
    EXPECT_EQ(ReportRows(), static_cast<int>(count));

    Watch(1);
    EXPECT_LT(m_view->Run().Meteors().size(), 20u); // the second run started from an empty list
    for (const auto& m : m_view->Run().Meteors())
        EXPECT_GE(m->m_time.GetTime(), m_start + kHour);
}

} // namespace
