#include "view/StatusTexts.h"

#include "res/PointerTexts.h"
#include "res/ViewTexts.h"
#include "sky/Projection.h"
#include "sky/Units.h"
#include "view/Navigation.h"

#include <cmath>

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

CString PointerPaneText(const CSkyPosition& position) {
    // One turn as the pans count it, which the hours of the centre pane show as 24 h.
    double ra = std::fmod(position.m_ra, kRaWrap);
    if (ra < 0)
        ra += kRaWrap;
    return CString::Format(kPointerPaneFormat, ra * kRadiansToHours,
                           position.m_dec * kRadiansToDegrees);
}
