#include "view/StatusTexts.h"

#include "res/ViewTexts.h"
#include "sky/Projection.h"
#include "sky/Units.h"

CString CenterPaneText(const CChartView& view, bool afterPan) {
    return CString::Format(afterPan ? kCenterPanePanFormat : kCenterPaneFormat,
                           view.m_centerRA * K_RADIANS_TO_HOURS,
                           view.m_centerDec * K_RADIANS_TO_DEGREES);
}

CString RadiusPaneText(const CChartView& view, int height) {
    return CString::Format(kRadiusPaneFormat, FieldRadiusDegrees(height, view.m_scale));
}

CString LimitPaneText(const CChartView& view) {
    return CString::Format(kLimitPaneFormat, view.m_limitMag);
}
