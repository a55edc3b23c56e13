// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/StatusTexts.h"

#include "res/PointerTexts.h"
#include "res/ViewTexts.h"
#include "sky/Projection.h"
#include "sky/Units.h"
#include "view/Navigation.h"

#include <cmath>

#include <QCoreApplication>

namespace {

// A pane's format in the user's language, as UTF-8 for the C-locale formatting.
QByteArray PaneFormat(const char* format) {
    return QCoreApplication::translate("ViewTexts", format).toUtf8();
}

} // namespace

CString CenterPaneText(const CChartView& view, bool afterPan) {
    return CString::Format(
        PaneFormat(afterPan ? kCenterPanePanFormat : kCenterPaneFormat).constData(),
        view.m_centerRA * kRadiansToHours, view.m_centerDec * kRadiansToDegrees);
}

CString RadiusPaneText(const CChartView& view, int height) {
    return CString::Format(PaneFormat(kRadiusPaneFormat).constData(),
                           FieldRadiusDegrees(height, view.m_scale));
}

CString LimitPaneText(const CChartView& view) {
    return CString::Format(PaneFormat(kLimitPaneFormat).constData(), view.m_limitMag);
}

CString PointerPaneText(const CSkyPosition& position) {
    // One turn as the pans count it, which the hours of the centre pane show as 24 h.
    double ra = std::fmod(position.m_ra, kRaWrap);
    if (ra < 0)
        ra += kRaWrap;
    return CString::Format(PaneFormat(kPointerPaneFormat).constData(), ra * kRadiansToHours,
                           position.m_dec * kRadiansToDegrees);
}
