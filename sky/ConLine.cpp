// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/ConLine.h"

#include "sky/Projection.h"

CConLine::CConLine(int ra1, int dec1, int ra2, int dec2)
    : m_ra1(static_cast<double>(ra1) * kMillihours),
      m_dec1(static_cast<double>(dec1) * kCentidegrees),
      m_ra2(static_cast<double>(ra2) * kMillihours),
      m_dec2(static_cast<double>(dec2) * kCentidegrees) {}

void CConLine::Project(double alpha0, double delta0, double s, int x0, int y0) {
    Project(CChartProjector(alpha0, delta0, s, x0, y0));
}

void CConLine::Project(const CChartProjector& projector) {
    const CPoint p1 = projector.RecordPoint(m_ra1, m_dec1, m_cache1);
    const CPoint p2 = projector.RecordPoint(m_ra2, m_dec2, m_cache2);
    m_x1 = p1.x;
    m_y1 = p1.y;
    m_x2 = p2.x;
    m_y2 = p2.y;
}
