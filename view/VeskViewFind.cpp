// Finding a star or constellation by name and centring the chart on it.
#include "res/Resource.h"
#include "res/ViewTexts.h"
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

void CVeskView::CentreOn(double ra, double dec) {
    m_chartView.m_centerRA = ra;
    m_chartView.m_centerDec = DeclinationWithinLimits(dec);
    RedrawWindow();
    SetStatusPane(PANE_CENTER, CenterPaneText(m_chartView, true));
}
