// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation arithmetic and the enabling rules, without a window.
#include "view/Navigation.h"
#include "sky/ChartView.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDefaultScale = kDefaultChartView.m_scale;

TEST(Navigation, StepsAtTheDefaultScale) {
    EXPECT_NEAR(PannedLeft(1.0, kDefaultScale) - 1.0, 0.2016980, 1e-7);
    EXPECT_NEAR(PannedUp(0.0, kDefaultScale), 0.1120544, 1e-7);
    EXPECT_DOUBLE_EQ(PannedDown(0.0, kDefaultScale), -PannedUp(0.0, kDefaultScale));
    EXPECT_DOUBLE_EQ(ZoomedIn(200.0), 300.0);
    EXPECT_EQ(ZoomedOut(300.0), 300.0 * 0.6666666666666666);
}

TEST(Navigation, HorizontalPansWrapOnceBy628) {
    // 0.1 - 0.2016980... = -0.1016980..., stored one turn of 6.28 higher.
    EXPECT_NEAR(PannedRight(0.1, kDefaultScale), 6.1783019, 1e-7);
    EXPECT_EQ(PannedRight(0.1, kDefaultScale), 0.1 - 90.0 / kDefaultScale + 6.28);
    // 6.2 + 0.2016980... = 6.4016980..., stored one turn lower.
    EXPECT_NEAR(PannedLeft(6.2, kDefaultScale), 0.1216980, 1e-7);
    EXPECT_EQ(PannedLeft(6.2, kDefaultScale), 6.2 + 90.0 / kDefaultScale - 6.28);
    // The wrap is applied once only, even when the result stays out of range.
    EXPECT_EQ(PannedRight(-10.0, 90.0), -11.0 + 6.28);
}

TEST(Navigation, LandingExactlyOnTheEdgesDoesNotWrap) {
    // With a scale of 90 a horizontal step is exactly 1.
    EXPECT_EQ(PannedRight(1.0, 90.0), 0.0);
    EXPECT_EQ(PannedLeft(5.28, 90.0), 5.28 + 1.0);
    ASSERT_EQ(5.28 + 1.0, 6.28);
}

TEST(Navigation, ZoomButtonsAtTheirBounds) {
    EXPECT_TRUE(CanZoomOut(100.0001));
    EXPECT_FALSE(CanZoomOut(100.0));
    EXPECT_TRUE(CanZoomIn(14999.99));
    EXPECT_FALSE(CanZoomIn(15000.0));
}

TEST(Navigation, NineZoomsInFromTheDefaultDisableZoomIn) {
    double scale = kDefaultScale;
    int zooms = 0;
    while (CanZoomIn(scale) && zooms < 20) {
        scale = ZoomedIn(scale);
        ++zooms;
    }
    EXPECT_EQ(zooms, 9);
    EXPECT_NEAR(scale, 17153.87, 0.01);
}

TEST(Navigation, PanUpAndDownStopBeforeThePoles) {
    // With a scale of 100 a vertical step is exactly 0.5, and 1.07 + 0.5 is exactly 1.57.
    ASSERT_EQ(PannedUp(1.07, 100.0), 1.57);
    EXPECT_FALSE(CanPanUp(1.07, 100.0));
    EXPECT_TRUE(CanPanUp(1.0699, 100.0));
    EXPECT_FALSE(CanPanUp(1.2, 100.0));
    ASSERT_EQ(PannedDown(-1.07, 100.0), -1.57);
    EXPECT_FALSE(CanPanDown(-1.07, 100.0));
    EXPECT_TRUE(CanPanDown(-1.0699, 100.0));
    EXPECT_FALSE(CanPanDown(-1.2, 100.0));
}

TEST(Navigation, LimitStepsStopAtTheirBounds) {
    double up = 4.5;
    int steps = 0;
    while (CanRaiseLimit(up) && steps < 10) {
        up = LimitRaised(up);
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(up, 6.0);

    EXPECT_TRUE(CanLowerLimit(0.0));
    const double down = LimitLowered(0.0);
    EXPECT_EQ(down, -0.5);
    EXPECT_FALSE(CanLowerLimit(down));
}

TEST(Navigation, ToggleMakesAnyNonZeroFlagZero) {
    EXPECT_EQ(Toggled(0), 1);
    EXPECT_EQ(Toggled(1), 0);
    EXPECT_EQ(Toggled(7), 0);
}

} // namespace
