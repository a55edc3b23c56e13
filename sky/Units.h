// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The angle and time conversion factors of the sky catalogue and of the chart's status texts.
// Each is written once, as the exact double in use. They approximate pi differently on purpose
// (3.1415, 3.1416, 3.14): every conversion keeps its own factor, so never replace one by another
// or by a computed quotient.

// Hours of right ascension to radians, for stars (3.1415 / 12).
inline constexpr double kStarHours = 0.26179166666666664;
// Minutes of right ascension to radians, for stars (3.1415 / 720).
inline constexpr double kStarMinutes = 0.004363194444444445;
// Arcminutes to degrees, for stars (1 / 60).
inline constexpr double kArcminutes = 0.016666666666666666;
// Degrees to radians (3.1416 / 180): star declinations and the declinations typed into the
// settings dialog.
inline constexpr double kDegrees = 0.017453333333333335;
// Thousandths of an hour to radians, for constellation labels and line segments
// (3.1416 / 12, divided by 1000).
inline constexpr double kMillihours = 0.00026179999999999997;
// Hundredths of a degree to radians, for constellation labels and line segments (3.1416 / 18000).
inline constexpr double kCentidegrees = 0.00017453333333333334;

// Radians to hours (12 / 3.14): the view centre in the status bar and the right ascensions shown
// in the settings dialog.
inline constexpr double kRadiansToHours = 3.821656050955414;
// Radians to degrees (180 / 3.1416): the view centre's declination in the status bar.
inline constexpr double kRadiansToDegrees = 57.29564553093965;
// The factor of the field radius and the scale (0.5 / 3.1416): see FieldRadiusDegrees in
// sky/Projection.h.
inline constexpr double kFieldRadius = 0.15915457091927682;
// A half turn in degrees, by which the field radius leaves radians.
inline constexpr double kHalfTurnDegrees = 180.0;
