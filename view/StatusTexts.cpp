#include "view/StatusTexts.h"

#include "res/ViewTexts.h"
#include "sky/Units.h"

#include <QCoreApplication>

namespace {

// A pane's format in the user's language, as UTF-8 for the C-locale formatting.
QByteArray PaneFormat(const char* format) {
    return QCoreApplication::translate("ViewTexts", format).toUtf8();
}

// The half turn in degrees by which the field radius leaves radians.
constexpr double kHalfTurnDegrees = 180.0;

} // namespace

CString CenterPaneText(double centerRA, double centerDec, bool afterPan) {
    return CString::Format(
        PaneFormat(afterPan ? kCenterPanePanFormat : kCenterPaneFormat).constData(),
        centerRA * K_RADIANS_TO_HOURS, centerDec * K_RADIANS_TO_DEGREES);
}

CString RadiusPaneText(int height, double scale) {
    return CString::Format(PaneFormat(kRadiusPaneFormat).constData(),
                           height * K_FIELD_RADIUS / scale * kHalfTurnDegrees);
}

CString LimitPaneText(double limitMag) {
    return CString::Format(PaneFormat(kLimitPaneFormat).constData(), limitMag);
}
