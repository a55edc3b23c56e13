// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/Star.h"

#include "sky/Projection.h"

CStar::CStar(const CString& name, const CString& extraName, double ra, double dec, double mag)
    : m_name(name), m_extraName(extraName), m_ra(ra), m_dec(dec), m_mag(mag) {}

void CStar::Project(double alpha0, double delta0, double s, int x0, int y0) {
    Project(CChartProjector(alpha0, delta0, s, x0, y0));
}

void CStar::Project(const CChartProjector& projector) {
    const CPoint p = projector.RecordPoint(m_ra, m_dec, m_cache);
    m_x = p.x;
    m_y = p.y;
}
