// The settings command of the chart view: the view state shown as the dialog's whole numbers, and
// on OK set back from them, with the chart projected and drawn again at once.
#include "res/Resource.h"
#include "settings/SettingsConversion.h"
#include "settings/SettingsDlg.h"
#include "sky/VeskDoc.h"
#include "view/VeskView.h"

void CVeskView::OnSettings() {
    CSettingsDlg dlg;
    CSettingsViewState state{m_centerRA, m_centerDec, m_radiantRA,          m_radiantDec,
                             m_scale,    m_frequency, m_clientRect.Height()};
    dlg.SetFields(SettingsFieldsFromView(state));
    if (dlg.DoModal() != IDOK) {
        Invalidate(true);
        return;
    }
    // The window may have been resized while the dialog was open: the new scale, the projection
    // and the panes are all worked out for the client area the view has now.
    GetClientRect(&m_clientRect);
    state.m_clientHeight = m_clientRect.Height();
    const CSettingsFields fields = dlg.GetFields();
    ApplySettingsFields(fields, &state);
    TakeShowerFigures(fields.m_radiantHours, fields.m_radiantMinutes, fields.m_radiantDegrees,
                      fields.m_radiantSouth);
    m_frequency = state.m_frequency;
    m_scale = state.m_scale;
    m_centerRA = state.m_centerRA;
    m_centerDec = state.m_centerDec;
    m_radiantRA = state.m_radiantRA;
    m_radiantDec = state.m_radiantDec;

    // The client rectangle the dialog's conversions used.
    ComputeRadiantPoint();
    m_pDocument->ProjectSky(m_centerRA, m_centerDec, m_scale, m_clientRect, m_limitMag);
    DrawSky();
    WriteStatusPanes();
}
