// SPDX-License-Identifier: GPL-3.0-or-later
// Centring the chart on a star or constellation found by name, or on a point clicked.
#include "res/Resource.h"
#include "res/ViewTexts.h"
#include "sky/Projection.h"
#include "view/FindDlg.h"
#include "view/Navigation.h"
#include "view/StatusTexts.h"
#include "view/VeskView.h"

void CVeskView::OnFindObject() {
    if (RefusedWhileObserving(kPanRefusal))
        return;
    CFindDlg dlg(m_pDocument, this);
    if (dlg.DoModal() != IDOK || !dlg.Found())
        return;
    CentreOn(dlg.Found()->m_ra, dlg.Found()->m_dec);
}

void CVeskView::OnCentreHere() {
    if (RefusedWhileObserving(kPanRefusal))
        return;
    CRect client;
    GetClientRect(&client);
    if (const std::optional<CSkyPosition> p =
            UnprojectFromChart(m_contextPoint, m_chartView, client))
        CentreOn(p->m_ra, p->m_dec);
}

void CVeskView::CentreOn(double ra, double dec) {
    m_chartView.m_centerRA = ra;
    m_chartView.m_centerDec = DeclinationWithinLimits(dec);
    RedrawWindow();
    SetStatusPane(PANE_CENTER, CenterPaneText(m_chartView, true));
}
