// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PointTable.h"

#include <cmath>

void CPointTable::Begin(const CChartProjector& projector, std::size_t points) {
    m_projector = &projector;
    if (m_seen.size() < points) {
        m_seen.resize(points);
        m_terms.resize(points);
    }
    const bool sameCentre =
        m_hasView && Same(projector.Alpha0(), m_alpha0) && Same(projector.Delta0(), m_delta0);
    const bool sameView = sameCentre && Same(projector.Scale(), m_scale) &&
                          projector.X0() == m_x0 && projector.Y0() == m_y0 &&
                          projector.Kind() == m_kind;
    if (!sameCentre)
        ++m_centrePass;
    if (!sameView)
        ++m_viewPass;
    m_hasView = true;
    m_alpha0 = projector.Alpha0();
    m_delta0 = projector.Delta0();
    m_scale = projector.Scale();
    m_x0 = projector.X0();
    m_y0 = projector.Y0();
    m_kind = projector.Kind();
}

CPoint CPointTable::Update(std::size_t i, double ra, double dec) {
    Seen& seen = m_seen[i];
    Terms& terms = m_terms[i];
    const bool moved = !Same(seen.m_ra, ra) || !Same(seen.m_dec, dec) || seen.m_centrePass == 0;
    if (moved) {
        seen.m_ra = ra;
        seen.m_dec = dec;
        terms.m_sinDec = std::sin(dec);
        terms.m_cosDec = std::cos(dec);
        terms.m_sinRa = std::sin(ra);
        terms.m_cosRa = std::cos(ra);
    }
    if (moved || seen.m_centrePass != m_centrePass) {
        terms.m_centre = m_projector->TermsByAngleAddition(terms.m_sinRa, terms.m_cosRa,
                                                           terms.m_sinDec, terms.m_cosDec);
        seen.m_centrePass = m_centrePass;
    }
    seen.m_point = m_projector->RecordPointOf(terms.m_centre, terms.m_sinDec, terms.m_cosDec);
    seen.m_viewPass = m_viewPass;
    return seen.m_point;
}
