#include "sky/Projection.h"

#include <climits>
#include <cmath>

CChartProjection::Outcome ClassifyDistance(double rho) {
    if (!(rho >= 0.0001)) // also true for NaN
        return CChartProjection::Outcome::Centre;
    if (rho > 3.141)
        return CChartProjection::Outcome::FarSide;
    return CChartProjection::Outcome::Regular;
}

int TruncateToInt(double v) {
    if (std::isnan(v))
        return 0;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(v);
}

CChartProjector::CChartProjector(double alpha0, double delta0, double s, int x0, int y0)
    : m_alpha0(alpha0), m_sinDelta0(std::sin(delta0)), m_cosDelta0(std::cos(delta0)), m_scale(s),
      m_x0(x0), m_y0(y0) {}

CChartProjection CChartProjector::Project(double alpha, double delta) const {
    const double dAlpha = alpha - m_alpha0;
    const double sinDelta = std::sin(delta);
    const double cosDelta = std::cos(delta);
    const double cosDAlpha = std::cos(dAlpha);
    // Cosine of the angular distance from the view centre, and the distance itself.
    const double c = m_sinDelta0 * sinDelta + m_cosDelta0 * cosDelta * cosDAlpha;
    const double rho = std::acos(c);

    const CChartProjection::Outcome outcome = ClassifyDistance(rho);
    if (outcome != CChartProjection::Outcome::Regular)
        return {outcome, CPoint()};

    const double k = m_scale * rho / std::sin(rho);
    // The offsets are subtracted from the origin before truncating toward zero.
    const double x = m_x0 - k * cosDelta * std::sin(dAlpha);
    const double y = m_y0 - k * (sinDelta * m_cosDelta0 - m_sinDelta0 * cosDelta * cosDAlpha);
    return {outcome, CPoint(TruncateToInt(x), TruncateToInt(y))};
}

CPoint CChartProjector::RecordPoint(double alpha, double delta) const {
    return RecordChartPoint(Project(alpha, delta), m_x0, m_y0);
}

CChartProjection ProjectToChart(double alpha, double delta, double alpha0, double delta0, double s,
                                int x0, int y0) {
    return CChartProjector(alpha0, delta0, s, x0, y0).Project(alpha, delta);
}

CPoint RecordChartPoint(const CChartProjection& p, int x0, int y0) {
    switch (p.outcome) {
    case CChartProjection::Outcome::Centre:
        return CPoint(x0, y0);
    case CChartProjection::Outcome::FarSide:
        return CPoint(0, y0);
    case CChartProjection::Outcome::Regular:
        break;
    }
    return p.point;
}

CPoint RadiantChartPoint(const CChartProjection& p, int x0, int y0) {
    switch (p.outcome) {
    case CChartProjection::Outcome::Centre:
        return CPoint(x0, y0);
    case CChartProjection::Outcome::FarSide:
        return CPoint(x0, 0);
    case CChartProjection::Outcome::Regular:
        break;
    }
    return p.point;
}
