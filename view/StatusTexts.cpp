#include "view/StatusTexts.h"

#include "res/ViewTexts.h"
#include "sky/Projection.h"
#include "sky/Units.h"

CString CenterPaneText(const CChartView& view, bool afterPan) {
    return CString::Format(afterPan ? kCenterPanePanFormat : kCenterPaneFormat,
                           view.m_centerRA * kRadiansToHours, view.m_centerDec * kRadiansToDegrees);
}

CString RadiusPaneText(const CChartView& view, int height) {
    return CString::Format(kRadiusPaneFormat, FieldRadiusDegrees(height, view.m_scale));
}

CString LimitPaneText(const CChartView& view) {
    return CString::Format(kLimitPaneFormat, view.m_limitMag);
}
