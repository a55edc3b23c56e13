// SPDX-License-Identifier: GPL-3.0-or-later
// The observation commands of the chart view: each hands over to the run (observe/).
#include "observe/ObservationRun.h"
#include "observe/ReportDlg.h"
#include "platform/core/CTime.h"
#include "res/Resource.h"
#include "res/ViewTexts.h"
#include "view/VeskView.h"

void CVeskView::OnObserveStart() {
    m_run.Start(*this);
}

void CVeskView::OnObserveEnd() {
    m_run.End(*this);
}

void CVeskView::OnTimer(unsigned /*id*/) {
    GetClientRect(&m_clientRect);
    m_run.Tick(*this, m_clientRect, m_radiantPt);
    SetStatusPane(PANE_CLOCK, CTime::GetCurrentTime().Format(kClockFormat));
}

void CVeskView::OnReport() {
    CReportDlg dlg(nullptr, m_pDocument, &m_run, m_clientRect);
    dlg.DoModal();
}
