// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the view state (radians, pixels per radian) and the settings dialog's whole
// numbers. Each factor keeps its own approximation of pi (3.1416, 3.14 or 3.1406): the values
// shown and the values set back depend on it, so they are written here exactly. Factors the chart
// shares with the catalogue and the status bar are the catalogue's own, under the dialog's names.

#include "sky/ChartView.h"
#include "sky/Units.h"

// Field radius in degrees to and from the scale (0.5 / 3.1416): see FieldRadiusDegrees.
constexpr double K_RADIUS = kFieldRadius;
// Right ascension in radians to hours, in the dialog and status pane 1 (12 / 3.14).
constexpr double K_HOURS = kRadiansToHours;
// View centre declination in radians to degrees, in the dialog (180 / 3.14).
constexpr double K_CENTER_DEG = 57.324840764331206;
// Radiant declination in radians to degrees, in the dialog (180 / 3.1406).
constexpr double K_RADIANT_DEG = 57.313889065783606;
// View centre declination in radians to degrees, in status pane 1 (180 / 3.1416).
constexpr double K_PANE_DEG = kRadiansToDegrees;
// Hours of right ascension to radians (3.1416 / 12).
constexpr double K_HOUR_RAD = 0.2618;
// Minutes of right ascension to radians (3.1416 / 720).
constexpr double K_MINUTE_RAD = 0.004363333333333334;
// Degrees of declination to radians (3.1416 / 180).
constexpr double K_DEG_RAD = kDegrees;

// The part of the view state that the settings show and set.
struct CSettingsViewState {
    CChartView m_view = kDefaultChartView; // its limiting magnitude is neither shown nor set
    int m_frequency = 0;                   // meteors per minute
    int m_clientHeight = 0; // pixels, of the client rectangle stored at the last draw
};

// The dialog's ten whole numbers.
struct CSettingsFields {
    int m_centerDegrees = 0; // absolute value
    int m_radiantDegrees = 0;
    int m_perMinute = 0;
    int m_radiusDegrees = 0;
    int m_centerHours = 0;
    int m_radiantHours = 0;
    int m_centerSouth = 0; // 1: south
    int m_radiantSouth = 0;
    int m_centerMinutes = 0;
    int m_radiantMinutes = 0;
};

// What the dialog shows for the view: every value truncated toward zero.
CSettingsFields SettingsFieldsFromView(const CSettingsViewState& view);
// Sets the view from the fields of a confirmed dialog. The client height is read, not written.
void ApplySettingsFields(const CSettingsFields& fields, CSettingsViewState* view);
