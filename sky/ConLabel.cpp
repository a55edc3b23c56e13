// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/ConLabel.h"

#include "sky/Projection.h"

CConLabel::CConLabel(int ra, int dec, const CString& name)
    : m_ra(static_cast<double>(ra) * kMillihours), m_dec(static_cast<double>(dec) * kCentidegrees),
      m_name(name) {}

void CConLabel::Project(double alpha0, double delta0, double s, int x0, int y0) {
    Project(CChartProjector(alpha0, delta0, s, x0, y0));
}

void CConLabel::Project(const CChartProjector& projector) {
    const CPoint p = projector.RecordPoint(m_ra, m_dec, m_cache);
    m_x = p.x;
    m_y = p.y;
}
