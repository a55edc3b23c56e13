// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Navigation.h"

#include <cmath>

double ZoomedIn(double scale) {
    return scale * kZoomInFactor;
}
double ZoomedOut(double scale) {
    return scale * kZoomOutFactor;
}

double PannedRight(double centerRA, double scale) {
    double ra = centerRA - kPanStepX / scale;
    if (ra < 0)
        ra += kRaWrap;
    return ra;
}

double PannedLeft(double centerRA, double scale) {
    double ra = centerRA + kPanStepX / scale;
    if (ra > kRaWrap)
        ra -= kRaWrap;
    return ra;
}

double PannedUp(double centerDec, double scale) {
    return centerDec + kPanStepY / scale;
}
double PannedDown(double centerDec, double scale) {
    return centerDec - kPanStepY / scale;
}
double LimitRaised(double limitMag) {
    return limitMag + kLimitStep;
}
double LimitLowered(double limitMag) {
    return limitMag - kLimitStep;
}

bool CanZoomIn(double scale) {
    return scale < kMaxZoomScale;
}
bool CanZoomOut(double scale) {
    return scale > kMinZoomScale;
}
bool CanPanUp(double centerDec, double scale) {
    return PannedUp(centerDec, scale) < kDecLimit;
}
bool CanPanDown(double centerDec, double scale) {
    return PannedDown(centerDec, scale) > -kDecLimit;
}
bool CanRaiseLimit(double limitMag) {
    return limitMag < kMaxLimitMag;
}
bool CanLowerLimit(double limitMag) {
    return limitMag >= kMinLimitMag;
}

double DeclinationWithinLimits(double dec) {
    if (dec >= kDecLimit)
        return std::nextafter(kDecLimit, 0.0);
    if (dec <= -kDecLimit)
        return std::nextafter(-kDecLimit, 0.0);
    return dec;
}

int Toggled(int flag) {
    return flag == 0 ? 1 : 0;
}
