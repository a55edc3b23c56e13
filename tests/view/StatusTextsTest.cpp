// SPDX-License-Identifier: GPL-3.0-or-later
// The status pane texts and the radiant's screen point, without a window.
#include "view/StatusTexts.h"
#include "view/RadiantPoint.h"

#include <gtest/gtest.h>

namespace {

// The start-up view with another scale and limiting magnitude.
CChartView ViewWith(double scale, double limitMag = kDefaultChartView.m_limitMag) {
    CChartView view = kDefaultChartView;
    view.m_scale = scale;
    view.m_limitMag = limitMag;
    return view;
}

TEST(StatusTexts, DefaultsAtHeight600) {
    EXPECT_EQ(CenterPaneText(kDefaultChartView).bytes(), "視野中心：8.421h   -3.900°");
    EXPECT_EQ(CenterPaneText(kDefaultChartView, true).bytes(), "視野中心：8.421h  -3.900°");
    EXPECT_EQ(RadiusPaneText(kDefaultChartView, 600).bytes(), "視野半徑：39°");
    EXPECT_EQ(RadiusPaneText(kDefaultChartView, 0).bytes(), "視野半徑：0°");
    EXPECT_EQ(LimitPaneText(kDefaultChartView).bytes(), "極限星等 4.5");
    EXPECT_EQ(LimitPaneText(ViewWith(kDefaultChartView.m_scale, -0.5)).bytes(), "極限星等 -0.5");
}

TEST(StatusTexts, RadiusRoundsToWholeDegrees) {
    // height × 0.15915457091927682 ÷ scale × 180
    EXPECT_EQ(RadiusPaneText(ViewWith(1000.0), 100).bytes(), "視野半徑：3°");   // 2.86
    EXPECT_EQ(RadiusPaneText(ViewWith(1000.0), 1000).bytes(), "視野半徑：29°"); // 28.65
    EXPECT_EQ(RadiusPaneText(ViewWith(100.0), 2000).bytes(), "視野半徑：573°"); // 572.96
}

TEST(RadiantPoint, OutcomesOnAnOddSizedClient) {
    const CRect client(0, 0, 801, 601); // origin (400, 300)
    struct Case {
        double ra, dec, centerRA, centerDec, scale;
        CPoint expected;
    };
    const Case cases[] = {
        {0.1, 0.05, 0.0, 0.0, 1000.0, {300, 249}},    // regular: 300.08, 249.92 truncated
        {0.00005, 0.0, 0.0, 0.0, 1000.0, {400, 300}}, // within 0.0001 rad: the origin
        {2.0, -0.3, 2.0, -0.3, 1000.0, {400, 300}},   // on the centre
        {3.1416, 0.0, 0.0, 0.0, 1000.0, {400, 0}},    // far side: middle of the top edge
        {0.0, 0.5, 0.0, 0.0, 100.0, {400, 250}},      // due north
    };
    for (const Case& c : cases) {
        const CChartView view{c.centerRA, c.centerDec, c.scale, 0.0, c.ra, c.dec};
        const CPoint p = RadiantScreenPoint(view, client);
        EXPECT_EQ(p, c.expected) << "radiant " << c.ra << "," << c.dec << " got " << p.x << ","
                                 << p.y;
    }
}

} // namespace
