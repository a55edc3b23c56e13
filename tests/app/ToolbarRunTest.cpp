// SPDX-License-Identifier: GPL-3.0-or-later
// An observation run started and ended from the real toolbar, with a fast clock: the buttons
// that must wait for the end grey out, zoom and pan answer with their refusal, the meteors stay
// for the report until the next start, and the clock pane shows the time.
#include "RunHarness.h"

#include "platform/ui/StatusBar.h"
#include "res/Resource.h"
#include "sky/VeskDoc.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

class ToolbarRunTest : public RunHarness {
protected:
    // Which of the buttons are enabled after the program went idle.
    std::vector<bool> Enabled(std::initializer_list<unsigned> ids) {
        IdleTurn();
        std::vector<bool> enabled;
        for (unsigned id : ids)
            enabled.push_back(ToolAction(id)->isEnabled());
        return enabled;
    }

    // Whether the View menu's report item is enabled when the menu opens.
    bool ReportItemEnabled() {
        QMenu* menu = m_frame->menuBar()->actions().at(1)->menu();
        menu->popup(QPoint());
        const bool enabled = menu->actions().at(2)->isEnabled();
        menu->hide();
        return enabled;
    }

    QString Clock() const { return m_frame->GetStatusBar()->GetPane(PANE_CLOCK)->text(); }
    std::size_t Meteors() const { return m_view->Run().Meteors().size(); }
};

const std::initializer_list<unsigned> kWaitForTheEnd = {ID_OBSERVE_START, ID_REPORT, ID_SETTINGS};
const std::initializer_list<unsigned> kAlwaysThere = {
    ID_OBSERVE_END,   ID_ZOOM_IN,       ID_ZOOM_OUT,     ID_MOVE_UP,    ID_MOVE_DOWN,
    ID_MOVE_RIGHT,    ID_MOVE_LEFT,     ID_LIMIT_UP,     ID_LIMIT_DOWN, ID_SHOW_STARNAMES,
    ID_SHOW_CONNAMES, ID_SHOW_CONLINES, ID_SHOW_RADIANT, ID_APP_ABOUT};

TEST_F(ToolbarRunTest, StartTicksAndEndFromTheToolbar) {
    const QImage chart = m_view->SurfaceImage().copy();
    EXPECT_EQ(Clock(), QStringLiteral("--:--:--"));
    ClickTool(ID_OBSERVE_START);
    EXPECT_TRUE(m_view->Run().IsObserving());
    EXPECT_EQ(Enabled(kWaitForTheEnd), std::vector<bool>(3, false));
    EXPECT_EQ(Enabled(kAlwaysThere), std::vector<bool>(kAlwaysThere.size(), true));
    EXPECT_FALSE(ReportItemEnabled());

    Tick(true);
    Tick(false);
    EXPECT_EQ(Clock(), QStringLiteral("21:05:07"));
    m_now = LocalTime(21, 5, 9);
    Tick(true);
    EXPECT_EQ(Clock(), QStringLiteral("21:05:09"));
    EXPECT_EQ(Meteors(), 2u);
    EXPECT_GT(m_pausedMs, 0u);                // the meteors were animated
    EXPECT_EQ(m_view->SurfaceImage(), chart); // and left the chart as it was

    ClickTool(ID_OBSERVE_END);
    EXPECT_FALSE(m_view->Run().IsObserving());
    EXPECT_EQ(Enabled(kWaitForTheEnd), std::vector<bool>(3, true));
    EXPECT_TRUE(ReportItemEnabled());
    EXPECT_EQ(Meteors(), 2u);
    EXPECT_EQ(Clock(), QStringLiteral("21:05:09")); // the last time stays

    ClickTool(ID_OBSERVE_START);
    EXPECT_EQ(Meteors(), 0u);
    ClickTool(ID_OBSERVE_END);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(ToolbarRunTest, WhileRunningZoomPanAndClicksChangeNothingAndTheLimitStillActs) {
    ClickTool(ID_OBSERVE_START);
    IdleTurn();
    const double scale = m_view->ChartView().m_scale;
    const double dec = m_view->ChartView().m_centerDec;
    const QImage chart = m_view->SurfaceImage().copy();

    ClickTool(ID_ZOOM_IN);
    ClickTool(ID_MOVE_UP);
    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(100, 100)); // clicks on the chart: none
    EXPECT_EQ(m_messages, (QStringList{"觀測時不要隨便改變視野", "觀測時不要東張西望"}));
    EXPECT_EQ(m_view->ChartView().m_scale, scale);
    EXPECT_EQ(m_view->ChartView().m_centerDec, dec);
    EXPECT_EQ(m_view->SurfaceImage(), chart);

    ClickTool(ID_LIMIT_UP);
    EXPECT_EQ(m_view->ChartView().m_limitMag, 5.0);
    EXPECT_TRUE(m_view->Run().IsObserving());
    ClickTool(ID_OBSERVE_END);
}

} // namespace
