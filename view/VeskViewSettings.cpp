// SPDX-License-Identifier: GPL-3.0-or-later
// The settings command of the chart view: the view state shown as the dialog's whole numbers, and
// on OK set back from them, with the chart projected and drawn again at once.
#include "res/Resource.h"
#include "settings/SettingsConversion.h"
#include "settings/SettingsDlg.h"
#include "sky/VeskDoc.h"
#include "view/VeskView.h"

void CVeskView::OnSettings() {
    CSettingsDlg dlg;
    CSettingsViewState state{m_chartView, m_run.Frequency(), m_clientRect.Height()};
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
    m_run.SetFrequency(state.m_frequency);
    m_chartView = state.m_view;

    // The client rectangle the dialog's conversions used.
    ComputeRadiantPoint();
    m_pDocument->ProjectSky(m_chartView, m_clientRect);
    DrawSky();
    WriteStatusPanes();
}
