// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PointTable.h"

#include "sky/SkyGeometry.h"

#include <cmath>

namespace {

// The distances at which the centre ends and the far side begins (see ClassifyDistance).
constexpr double kCentreDistance = 0.0001;
constexpr double kFarSideDistance = 3.141;

// A bound on the error of the products and sums both formulas make of the sines and cosines (each
// within a unit in the last place): hundreds of times what they can reach.
constexpr double kTermError = 1e-13;
// Below this the quick form does not trust its own reading of a cosine's sign.
constexpr double kSignBand = 1e-9;
// Coordinates beyond this are clamped by TruncateToInt: the plain formula places them.
constexpr double kLargestPlaced = 1e9;

// asin(z) for 0 <= z <= 0.5, as z + z w P(w) with w = z * z: P is the Chebyshev interpolant of
// degree 11 of the arc sine's series on 0 <= w <= 1/4, written out in powers of w and summed in
// pairs (Estrin's scheme), which keeps the chain of dependent operations short. Its error is
// within a unit in the last place.
double SmallArcSine(double z, double w) {
    constexpr double k[] = {
        0.166666666666666486436,  0.0750000000002075608931,  0.0446428571034338683014,
        0.0303819473665698046063, 0.0223720476460313455486,  0.0173552597280622518862,
        0.0139296551870558005248, 0.0118754795206162574069,  0.0078030121864382332823,
        0.0160353484388906508684, -0.0107487998902797698958, 0.0281690532962481180821,
    };
    const double w2 = w * w, w4 = w2 * w2, w8 = w4 * w4;
    const double p = ((k[0] + k[1] * w) + w2 * (k[2] + k[3] * w)) +
                     w4 * ((k[4] + k[5] * w) + w2 * (k[6] + k[7] * w)) +
                     w8 * ((k[8] + k[9] * w) + w2 * (k[10] + k[11] * w));
    return z + z * w * p;
}

// The arc cosine of c for -1 <= c <= 1 (not a number outside): a quarter turn less the arc sine
// near 0, twice the arc sine of the half-angle's sine towards either end.
double QuickArcCosine(double c) {
    const double a = std::fabs(c);
    if (a <= 0.5) {
        const double s = SmallArcSine(a, a * a);
        return c < 0 ? kPi / 2 + s : kPi / 2 - s;
    }
    const double w = 0.5 * (1.0 - a); // exact for a in 0.5..1
    const double s = 2.0 * SmallArcSine(std::sqrt(w), w);
    return c < 0 ? kPi - s : s;
}

// Whether v lies so near a whole number (where truncation changes) that an error of up to slack
// could put it on either side, or is not placed at all.
bool NearEdge(double v, double slack) {
    if (!(std::fabs(v) < kLargestPlaced))
        return true;
    const double fraction = std::fabs(v - static_cast<double>(static_cast<long long>(v)));
    return !(fraction > slack && 1.0 - fraction > slack);
}

} // namespace

bool CPointTable::Begin(const CChartProjector& projector, std::size_t points) {
    m_projector = &projector;
    if (m_positions.size() < points) {
        m_positions.resize(points);
        m_sines.resize(points);
        m_terms.resize(points);
    }
    m_count = points;
    m_newCentre = !m_hasView || !Same(projector.Alpha0(), m_alpha0) ||
                  !Same(projector.Delta0(), m_delta0) || projector.Kind() != m_kind;
    m_newView = m_newCentre || !Same(projector.Scale(), m_scale) || projector.X0() != m_x0 ||
                projector.Y0() != m_y0;
    m_anyMoved = false;
    m_hasView = true;
    m_alpha0 = projector.Alpha0();
    m_delta0 = projector.Delta0();
    m_scale = projector.Scale();
    m_x0 = projector.X0();
    m_y0 = projector.Y0();
    m_kind = projector.Kind();
    // The plain formula takes the right ascension's distance from the centre as a difference,
    // rounded to the units in the last place of the larger of the two.
    m_error = kTermError * (1.0 + std::fabs(m_alpha0));
    return !m_newView;
}

void CPointTable::Move(std::size_t i, double ra, double dec) {
    Position& p = m_positions[i];
    p.m_ra = ra;
    p.m_dec = dec;
    Sines& sines = m_sines[i];
    sines.m_sinRa = std::sin(ra);
    sines.m_cosRa = std::cos(ra);
    sines.m_sinDec = std::sin(dec);
    sines.m_cosDec = std::cos(dec);
    p.m_known = true;
    p.m_moved = true;
    m_anyMoved = true;
}

inline void CPointTable::CentreTerms(std::size_t i) {
    const Sines& p = m_sines[i];
    Terms& t = m_terms[i];
    const CChartProjector& v = *m_projector;
    const double sinDAlpha = p.m_sinRa * v.CosAlpha0() - p.m_cosRa * v.SinAlpha0();
    const double cosDAlpha = p.m_cosRa * v.CosAlpha0() + p.m_sinRa * v.SinAlpha0();
    const double c = v.SinDelta0() * p.m_sinDec + v.CosDelta0() * p.m_cosDec * cosDAlpha;
    t.m_east = p.m_cosDec * sinDAlpha;
    t.m_north = p.m_sinDec * v.CosDelta0() - v.SinDelta0() * p.m_cosDec * cosDAlpha;
    t.m_placing = Placing::Plain;

    const double e = m_error;
    const double rho = QuickArcCosine(c);
    // An error e in the cosine moves the distance by up to e / sin(rho), at most 1e4 e where it
    // is compared with the centre's or far side's distance.
    const double band = 1e5 * e;
    if (!(rho > kCentreDistance + band)) {
        if (rho < kCentreDistance - band)
            t.m_placing = Placing::Centre;
        return;
    }
    if (m_kind == CProjectionKind::Equidistant) {
        if (!(rho < kFarSideDistance - band)) {
            if (rho > kFarSideDistance + band)
                t.m_placing = Placing::FarSide;
            return;
        }
        // The stretch rho / sin(rho), and how far an error e in the cosine and in the offsets
        // can move it and its product with them: its derivative in the cosine is
        // (sin - rho cos) / sin^3, that is (1 - stretch cos) / sin^2.
        const double inverseSine = 1.0 / std::sqrt((1.0 - c) * (1.0 + c));
        t.m_stretch = rho * inverseSine;
        t.m_slack =
            e * (std::fabs(1.0 - t.m_stretch * c) * inverseSine * inverseSine + t.m_stretch);
        t.m_placing = Placing::Regular;
        return;
    }
    // Gnomonic: the cosine of the distance stretches, and beyond a quarter turn the point is put
    // far out in its direction.
    if (c > kSignBand) {
        t.m_stretch = 1.0 / c;
        t.m_slack = e * (t.m_stretch * t.m_stretch + t.m_stretch);
        t.m_placing = Placing::Regular;
    } else if (c < -kSignBand) {
        const double length = std::hypot(t.m_east, t.m_north);
        if (length > kSignBand) {
            t.m_stretch = 1.0 / length;
            t.m_slack = 2.0 * e / length;
            t.m_placing = Placing::Hidden;
        }
    }
}

inline CPoint CPointTable::PointOf(std::size_t i) const {
    const Terms& t = m_terms[i];
    const CChartProjector& v = *m_projector;
    double k = 0.0;
    switch (t.m_placing) {
    case Placing::Centre:
        return CPoint(m_x0, m_y0);
    case Placing::FarSide:
        return CPoint(0, m_y0);
    case Placing::Regular:
        k = m_scale * t.m_stretch;
        break;
    case Placing::Hidden:
        k = kHiddenDistance * t.m_stretch;
        break;
    case Placing::Plain: {
        const Position& p = m_positions[i];
        return RecordChartPoint(v.Project(p.m_ra, p.m_dec), m_x0, m_y0);
    }
    }
    const double x = m_x0 - k * t.m_east;
    const double y = m_y0 - k * t.m_north;
    // The stretch's own slack, and a last rounding of each coordinate.
    const double unit = t.m_placing == Placing::Regular ? m_scale : kHiddenDistance;
    const double slack = unit * t.m_slack + 1e-12 * (std::fabs(x) + std::fabs(y) + 1.0);
    if (NearEdge(x, slack) || NearEdge(y, slack)) {
        const Position& p = m_positions[i];
        return RecordChartPoint(v.Project(p.m_ra, p.m_dec), m_x0, m_y0);
    }
    return CPoint(static_cast<int>(x), static_cast<int>(y));
}

bool CPointTable::Place() {
    if (!m_newView && !m_anyMoved)
        return false;
    // Separate runs down the table, each with short independent steps per point, so that the
    // processor works on several points at once.
    for (std::size_t i = 0; i < m_count; ++i) {
        if (m_newCentre || m_positions[i].m_moved)
            CentreTerms(i);
    }
    for (std::size_t i = 0; i < m_count; ++i) {
        Position& p = m_positions[i];
        if (m_newView || p.m_moved)
            p.m_point = PointOf(i);
        p.m_moved = false;
    }
    return true;
}
