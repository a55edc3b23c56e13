// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/RadiantPoint.h"

#include "sky/Projection.h"

CPoint RadiantScreenPoint(const CChartView& view, const CRect& client) {
    const int x0 = (client.right - client.left) / 2;
    const int y0 = (client.bottom - client.top) / 2;
    return RadiantChartPoint(ProjectToChart(view.m_radiantRA, view.m_radiantDec, view.m_centerRA,
                                            view.m_centerDec, view.m_scale, x0, y0),
                             x0, y0);
}
