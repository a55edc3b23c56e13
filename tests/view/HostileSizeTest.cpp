// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's client area at 1 x 1, at no height, at no width and back, idle and during an
// observation: nothing crashes or divides by zero (the sanitizer build checks the latter), ticks
// on an empty client area only write the clock, and the chart comes back with the window.
#include "ShippedChartHost.h"

#include "platform/core/Seams.h"

#include <QSize>
#include <gtest/gtest.h>

namespace {

class HostileSizeTest : public ::testing::Test, protected CShippedChartHost {
protected:
    HostileSizeTest() {
        platform::SetSleeper([](unsigned) {});
    }
    ~HostileSizeTest() override { platform::SetSleeper({}); }

    void Resize(QSize size) {
        m_view->resize(size);
        m_view->repaint();
    }
    bool Command(unsigned id) { return m_view->OnCmdMsg(id, nullptr); }
};

TEST_F(HostileSizeTest, SqueezedIdleAndWhileObservingTheChartComesBack) {
    m_view->repaint();
    const QImage chart = m_view->SurfaceImage().copy();

    for (bool observing : {false, true}) {
        if (observing) {
            ASSERT_TRUE(Command(ID_OBSERVE_START));
        }
        for (QSize size : {QSize(1, 1), QSize(800, 0), QSize(0, 600), QSize(0, 0), QSize(19, 14)}) {
            Resize(size);
            EXPECT_EQ(m_view->SurfaceImage().size(), size.isEmpty() ? QSize(0, 0) : size);
            for (int tick = 0; observing && tick < 50; ++tick)
                m_view->OnTimer(1);
            // The overlays and the limit on a tiny or empty chart, each undone again.
            for (unsigned id : {ID_LIMIT_UP, ID_SHOW_STARNAMES, ID_SHOW_CONNAMES, ID_SHOW_CONLINES,
                                ID_SHOW_RADIANT, ID_LIMIT_DOWN, ID_SHOW_STARNAMES, ID_SHOW_CONNAMES,
                                ID_SHOW_CONLINES, ID_SHOW_RADIANT})
                ASSERT_TRUE(Command(id));
            if (observing) {
                EXPECT_NE(m_chartHost.GetPaneText(PANE_CLOCK), QStringLiteral("--:--:--"));
            }
        }
        Resize(QSize(800, 600));
        EXPECT_EQ(m_view->SurfaceImage(), chart) << (observing ? "during a run" : "idle");
        if (observing) {
            ASSERT_TRUE(Command(ID_OBSERVE_END));
        }
    }
    // Only the 1 x 1 and the 19 x 14 areas could hold a meteor.
    for (const auto& m : m_view->Run().Meteors())
        EXPECT_TRUE(m->m_start == CPoint(0, 0) || (m->m_start.x < 19 && m->m_start.y < 14));
}

} // namespace
