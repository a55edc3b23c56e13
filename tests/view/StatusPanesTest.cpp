// SPDX-License-Identifier: GPL-3.0-or-later
// Which status panes the paint and each command rewrite, and with what text.
#include "ViewFixture.h"

#include <map>

namespace {

constexpr int kPanes = 8;
const QString kUntouched = QStringLiteral("untouched");

class CStatusPanesTest : public CViewTest {
protected:
    CStatusPanesTest() { m_view->ChartView().m_scale = kDefaultChartView.m_scale; }

    void MarkPanes() {
        for (int i = 0; i < kPanes; ++i)
            m_chartHost.SetPaneText(i, kUntouched);
    }

    // The panes that no longer hold the mark, with their texts.
    std::map<int, QString> Rewritten() const {
        std::map<int, QString> out;
        for (int i = 0; i < kPanes; ++i)
            if (m_chartHost.GetPaneText(i) != kUntouched)
                out[i] = m_chartHost.GetPaneText(i);
        return out;
    }
};

TEST_F(CStatusPanesTest, EachCommandRewritesOnlyItsPane) {
    m_view->ChartView().m_centerRA = kDefaultChartView.m_centerRA;
    m_view->ChartView().m_centerDec = kDefaultChartView.m_centerDec;
    Redraw();
    struct Case {
        unsigned id;
        std::map<int, QString> panes;
    };
    // The view's state runs on from case to case.
    const Case cases[] = {
        {ID_ZOOM_IN, {{2, "視野半徑：26°"}}},
        {ID_ZOOM_OUT, {{2, "視野半徑：39°"}}},
        {ID_MOVE_UP, {{1, "視野中心：8.421h  2.520°"}}},
        {ID_MOVE_DOWN, {{1, "視野中心：8.421h  -3.900°"}}},
        {ID_MOVE_LEFT, {{1, "視野中心：9.192h  -3.900°"}}},
        {ID_MOVE_RIGHT, {{1, "視野中心：8.421h  -3.900°"}}},
        {ID_LIMIT_UP, {{3, "極限星等 5.0"}}},
        {ID_LIMIT_DOWN, {{3, "極限星等 4.5"}}},
        {ID_SHOW_STARNAMES, {}},
        {ID_SHOW_CONNAMES, {}},
        {ID_SHOW_CONLINES, {}},
        {ID_SHOW_RADIANT, {}},
    };
    for (const Case& c : cases) {
        MarkPanes();
        ASSERT_TRUE(Command(c.id));
        EXPECT_EQ(Rewritten(), c.panes) << "command " << c.id;
    }
}

TEST_F(CStatusPanesTest, PaintWritesPanesOneToFour) {
    m_view->ChartView().m_centerRA = kDefaultChartView.m_centerRA;
    m_view->ChartView().m_centerDec = kDefaultChartView.m_centerDec;
    MarkPanes();
    Paint();
    const std::map<int, QString> expected = {
        {1, "視野中心：8.421h   -3.900°"},
        {2, "視野半徑：39°"},
        {3, "極限星等 4.5"},
        {4, "--:--:--"},
    };
    EXPECT_EQ(Rewritten(), expected);
}

TEST_F(CStatusPanesTest, ARepaintWhileObservingResetsTheClock) {
    m_view->Run().SetObserving(true);
    m_chartHost.SetPaneText(4, QStringLiteral("21:04:05"));
    Paint();
    EXPECT_EQ(m_chartHost.GetPaneText(4), QStringLiteral("--:--:--"));
}

} // namespace
