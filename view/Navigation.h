// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state changes of the navigation commands and the rules that enable their buttons: plain
// arithmetic on the view state, compared on doubles as stored.

// A full turn as the pans wrap the view centre's right ascension (not 2π).
constexpr double kRaWrap = 6.28;
// The view centre's declination stays strictly between -kDecLimit and kDecLimit.
constexpr double kDecLimit = 1.57;
// Zooming in starts only below this scale, zooming out only above the next (pixels per radian).
constexpr double kMaxZoomScale = 15000.0;
constexpr double kMinZoomScale = 100.0;
constexpr double kZoomInFactor = 1.5;
// The double nearest 2/3.
constexpr double kZoomOutFactor = 0.6666666666666666;
// A horizontal pan moves the centre by the angle of this many pixels, a vertical one by the next.
constexpr double kPanStepX = 90.0;
constexpr double kPanStepY = 50.0;
// The limiting magnitude moves in steps of kLimitStep; raising it starts only below kMaxLimitMag,
// lowering it only at or above kMinLimitMag.
constexpr double kLimitStep = 0.5;
constexpr double kMaxLimitMag = 6.0;
constexpr double kMinLimitMag = 0.0;

double ZoomedIn(double scale);
double ZoomedOut(double scale);
// Moving right lowers the right ascension (east is to the left); a result below 0 gets one turn
// added. Moving left raises it; a result above kRaWrap gets one turn taken off.
double PannedRight(double centerRA, double scale);
double PannedLeft(double centerRA, double scale);
double PannedUp(double centerDec, double scale);
double PannedDown(double centerDec, double scale);
double LimitRaised(double limitMag);
double LimitLowered(double limitMag);

bool CanZoomIn(double scale);
bool CanZoomOut(double scale);
bool CanPanUp(double centerDec, double scale);
bool CanPanDown(double centerDec, double scale);
bool CanRaiseLimit(double limitMag);
bool CanLowerLimit(double limitMag);

// dec brought strictly inside (-kDecLimit, kDecLimit), where the pans keep the view centre: a
// value at or beyond a limit becomes the nearest double inside it.
double DeclinationWithinLimits(double dec);

// A display flag switched: 0 becomes 1, anything else 0.
int Toggled(int flag);
