#include "view/StatusTexts.h"

#include "res/ViewTexts.h"
#include "sky/Units.h"

namespace {

// The half turn in degrees by which the field radius leaves radians.
constexpr double kHalfTurnDegrees = 180.0;

} // namespace

CString CenterPaneText(double centerRA, double centerDec, bool afterPan) {
    return CString::Format(afterPan ? kCenterPanePanFormat : kCenterPaneFormat,
                           centerRA * K_RADIANS_TO_HOURS, centerDec * K_RADIANS_TO_DEGREES);
}

CString RadiusPaneText(int height, double scale) {
    return CString::Format(kRadiusPaneFormat, height * K_FIELD_RADIUS / scale * kHalfTurnDegrees);
}

CString LimitPaneText(double limitMag) {
    return CString::Format(kLimitPaneFormat, limitMag);
}
