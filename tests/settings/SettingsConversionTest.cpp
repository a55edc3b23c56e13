// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between the view state and the settings dialog's numbers, without a window.
#include "settings/SettingsConversion.h"
#include "sky/Projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The view as the program starts, with a client area 600 pixels high.
CSettingsViewState StartView() {
    CSettingsViewState v;
    v.m_view = kDefaultChartView;
    v.m_frequency = 20;
    v.m_clientHeight = 600;
    return v;
}

} // namespace

TEST(SettingsConversion, HoursGoInWithOnePiAndComeOutWithAnother) {
    // 12 h 0 min set is 12 x 3.1416 / 12 rad; shown with 12 / 3.14 that is 12.006 h, which the
    // dialog shows as 12 h 0 min again. Declinations likewise: 90 degrees comes back as 90.046
    // (centre, pi as 3.14) and 90.03 (radiant, pi as 3.1406), both shown as 90.
    CSettingsViewState v = StartView();
    CSettingsFields f = SettingsFieldsFromView(v);
    f.m_centerHours = f.m_radiantHours = 12;
    f.m_centerMinutes = f.m_radiantMinutes = 0;
    f.m_centerDegrees = f.m_radiantDegrees = 90;
    f.m_centerSouth = f.m_radiantSouth = 0;
    ApplySettingsFields(f, &v);
    EXPECT_DOUBLE_EQ(v.m_view.m_centerRA, 3.1416);
    EXPECT_DOUBLE_EQ(v.m_view.m_centerDec, 3.1416 / 2);
    const CSettingsFields again = SettingsFieldsFromView(v);
    EXPECT_EQ(again.m_centerHours, 12);
    EXPECT_EQ(again.m_centerMinutes, 0);
    EXPECT_EQ(again.m_radiantHours, 12);
    EXPECT_EQ(again.m_centerDegrees, 90);
    EXPECT_EQ(again.m_radiantDegrees, 90);
    EXPECT_NEAR(std::fabs(v.m_view.m_centerDec) * K_CENTER_DEG, 90.046, 1e-3);
    EXPECT_NEAR(std::fabs(v.m_view.m_radiantDec) * K_RADIANT_DEG, 90.029, 1e-3);
}

TEST(SettingsConversion, StartViewShowsTruncatedWholeNumbers) {
    const CSettingsFields f = SettingsFieldsFromView(StartView());
    EXPECT_EQ(f.m_centerHours, 8); // 8.4207 h
    EXPECT_EQ(f.m_centerMinutes, 25);
    EXPECT_EQ(f.m_centerDegrees, 3); // 3.90 degrees south
    EXPECT_EQ(f.m_centerSouth, 1);
    EXPECT_EQ(f.m_radiantHours, 9); // 9.9881 h
    EXPECT_EQ(f.m_radiantMinutes, 59);
    EXPECT_EQ(f.m_radiantDegrees, 22);
    EXPECT_EQ(f.m_radiantSouth, 0);
    EXPECT_EQ(f.m_radiusDegrees, 38); // 38.52
    EXPECT_EQ(f.m_perMinute, 20);
}

TEST(SettingsConversion, ConfirmingUnchangedNumbersSnapsTheViewToThem) {
    CSettingsViewState v = StartView();
    ApplySettingsFields(SettingsFieldsFromView(v), &v);
    EXPECT_EQ(v.m_view.m_centerDec, -3 * K_DEG_RAD);
    EXPECT_EQ(v.m_view.m_centerRA, 8 * K_HOUR_RAD + 25 * K_MINUTE_RAD);
    EXPECT_EQ(v.m_view.m_radiantRA, 9 * K_HOUR_RAD + 59 * K_MINUTE_RAD);
    EXPECT_EQ(v.m_view.m_radiantDec, 22 * K_DEG_RAD);
    EXPECT_EQ(v.m_view.m_scale, 600 * K_RADIUS / 38 * 180);
    EXPECT_EQ(v.m_frequency, 20);
    EXPECT_EQ(v.m_clientHeight, 600);
}

TEST(SettingsConversion, RadiusComesBackOneLessAfterTruncation) {
    CSettingsViewState v = StartView();
    CSettingsFields f = SettingsFieldsFromView(v);
    f.m_radiusDegrees = 25;
    ApplySettingsFields(f, &v);
    EXPECT_EQ(SettingsFieldsFromView(v).m_radiusDegrees, 24);
    // The unrounded radius is just below 25, which "%.0f" shows as 25.
    const double radius = FieldRadiusDegrees(v.m_clientHeight, v.m_view.m_scale);
    EXPECT_LT(radius, 25.0);
    EXPECT_GT(radius, 24.999);
}

TEST(SettingsConversion, SixtyMinutesRollOverIntoTwentyFourHours) {
    CSettingsViewState v = StartView();
    CSettingsFields f = SettingsFieldsFromView(v);
    f.m_centerHours = 23;
    f.m_centerMinutes = 60;
    ApplySettingsFields(f, &v);
    EXPECT_NEAR(v.m_view.m_centerRA, 6.2832, 1e-12);
    const CSettingsFields again = SettingsFieldsFromView(v);
    EXPECT_EQ(again.m_centerHours, 24);
    EXPECT_EQ(again.m_centerMinutes, 0);
}

TEST(SettingsConversion, DeclinationSignAndTruncationTowardZero) {
    struct Case {
        double dec;
        int degrees;
        int south;
    };
    const Case cases[] = {
        {0.0, 0, 0},     {-0.0, 0, 0},  // zero opens north
        {-0.01, 0, 1},                  // less than a degree south keeps the flag
        {1.5707, 90, 0}, {-0.9, 51, 1}, // 90.04 and 51.59 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dec);
        CSettingsViewState v = StartView();
        v.m_view.m_centerDec = c.dec;
        v.m_view.m_radiantDec = c.dec;
        const CSettingsFields f = SettingsFieldsFromView(v);
        EXPECT_EQ(f.m_centerDegrees, c.degrees);
        EXPECT_EQ(f.m_centerSouth, c.south);
        EXPECT_EQ(f.m_radiantSouth, c.south);
    }
    // The radiant has a factor of its own (pi as 3.1406): 0.4885 radians falls on either side of
    // 28 degrees.
    CSettingsViewState v = StartView();
    v.m_view.m_centerDec = v.m_view.m_radiantDec = 0.4885;
    const CSettingsFields f = SettingsFieldsFromView(v);
    EXPECT_EQ(f.m_centerDegrees, 28);  // 28.003
    EXPECT_EQ(f.m_radiantDegrees, 27); // 27.998
}
