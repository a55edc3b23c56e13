// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/Projection.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

CChartProjection::Outcome ClassifyDistance(double rho) {
    if (!(rho >= 0.0001)) // also true for NaN
        return CChartProjection::Outcome::Centre;
    if (rho > 3.141)
        return CChartProjection::Outcome::FarSide;
    return CChartProjection::Outcome::Regular;
}

namespace {

// Whether two doubles are the same number bit for bit (so -0.0 and 0.0, whose sines differ in
// sign, stay apart).
bool Same(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

CChartProjector::CChartProjector(double alpha0, double delta0, double s, int x0, int y0,
                                 CProjectionKind kind)
    : m_alpha0(alpha0), m_delta0(delta0), m_sinDelta0(std::sin(delta0)),
      m_cosDelta0(std::cos(delta0)), m_sinAlpha0(std::sin(alpha0)), m_cosAlpha0(std::cos(alpha0)),
      m_scale(s), m_x0(x0), m_y0(y0), m_kind(kind) {}

CChartProjector::CChartProjector(const CChartView& view, const CRect& client)
    : CChartProjector(view.m_centerRA, view.m_centerDec, view.m_scale, ChartOrigin(client).x,
                      ChartOrigin(client).y, view.m_projection) {}

inline CCentreTerms CChartProjector::Terms(double alpha, double sinDelta, double cosDelta) const {
    const double dAlpha = alpha - m_alpha0;
    return DistanceTerms(std::sin(dAlpha), std::cos(dAlpha), sinDelta, cosDelta);
}

inline CCentreTerms CChartProjector::DistanceTerms(double sinDAlpha, double cosDAlpha,
                                                   double sinDelta, double cosDelta) const {
    CCentreTerms t{};
    t.sinDAlpha = sinDAlpha;
    t.cosDAlpha = cosDAlpha;
    // Cosine of the angular distance from the view centre, and the distance itself.
    const double c = m_sinDelta0 * sinDelta + m_cosDelta0 * cosDelta * t.cosDAlpha;
    t.rho = std::acos(c);
    t.sinRho =
        ClassifyDistance(t.rho) == CChartProjection::Outcome::Regular ? std::sin(t.rho) : 0.0;
    return t;
}

inline CChartProjection CChartProjector::Place(const CCentreTerms& t, double sinDelta,
                                               double cosDelta) const {
    const CChartProjection::Outcome outcome = ClassifyDistance(t.rho);
    // Each projection stretches the offsets east (cos delta sin dAlpha) and north by its own k.
    double k = 0.0;
    switch (m_kind) {
    case CProjectionKind::Equidistant:
        if (outcome != CChartProjection::Outcome::Regular)
            return {outcome, CPoint()};
        k = m_scale * t.rho / t.sinRho;
        break;
    case CProjectionKind::Gnomonic: {
        if (outcome == CChartProjection::Outcome::Centre)
            return {outcome, CPoint()};
        const double cosRho = std::cos(t.rho);
        if (!(cosRho > 0.0)) {
            // Beyond the chart's horizon: far out in the position's direction (straight up for
            // the point opposite the centre, which has none).
            const double east = cosDelta * t.sinDAlpha;
            const double north = sinDelta * m_cosDelta0 - m_sinDelta0 * cosDelta * t.cosDAlpha;
            const double length = std::hypot(east, north);
            const double up = length > 0.0 ? north / length : 1.0;
            const double left = length > 0.0 ? east / length : 0.0;
            return {CChartProjection::Outcome::Hidden,
                    CPoint(TruncateToInt(m_x0 - kHiddenDistance * left),
                           TruncateToInt(m_y0 - kHiddenDistance * up))};
        }
        k = m_scale / cosRho;
        break;
    }
    }
    // The offsets are subtracted from the origin before truncating toward zero.
    const double x = m_x0 - k * cosDelta * t.sinDAlpha;
    const double y = m_y0 - k * (sinDelta * m_cosDelta0 - m_sinDelta0 * cosDelta * t.cosDAlpha);
    return {CChartProjection::Outcome::Regular, CPoint(TruncateToInt(x), TruncateToInt(y))};
}

CChartProjection CChartProjector::Project(double alpha, double delta) const {
    const double sinDelta = std::sin(delta);
    const double cosDelta = std::cos(delta);
    return Place(Terms(alpha, sinDelta, cosDelta), sinDelta, cosDelta);
}

CPoint CChartProjector::RecordPoint(double alpha, double delta, CProjectionCache& cache) const {
    if (!cache.m_hasDeclination || !Same(cache.m_delta, delta)) {
        cache.m_hasDeclination = true;
        cache.m_hasTerms = false;
        cache.m_delta = delta;
        cache.m_sinDelta = std::sin(delta);
        cache.m_cosDelta = std::cos(delta);
    }
    if (!cache.m_hasTerms || !Same(cache.m_alpha, alpha) || !Same(cache.m_alpha0, m_alpha0) ||
        !Same(cache.m_delta0, m_delta0)) {
        cache.m_hasTerms = true;
        cache.m_alpha = alpha;
        cache.m_alpha0 = m_alpha0;
        cache.m_delta0 = m_delta0;
        cache.m_terms = Terms(alpha, cache.m_sinDelta, cache.m_cosDelta);
    }
    return RecordChartPoint(Place(cache.m_terms, cache.m_sinDelta, cache.m_cosDelta), m_x0, m_y0);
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
    case CChartProjection::Outcome::Hidden:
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
    case CChartProjection::Outcome::Hidden:
        break;
    }
    return p.point;
}

CPoint ChartOrigin(const CRect& client) {
    // In 64 bits: the sum of two far-apart edges may leave the int range.
    const auto middle = [](int a, int b) {
        return static_cast<int>((static_cast<long long>(a) + b) / 2);
    };
    return CPoint(middle(client.left, client.right), middle(client.top, client.bottom));
}

double ChartDistanceAngle(double pixels, double scale, CProjectionKind projection) {
    const double length = pixels / scale;
    return projection == CProjectionKind::Gnomonic ? std::atan(length) : length;
}

std::optional<CSkyPosition> UnprojectFromChart(CPoint pixel, const CChartView& view,
                                               const CRect& client) {
    if (!(view.m_scale > 0.0))
        return std::nullopt;
    const CPoint origin = ChartOrigin(client);
    // The offsets at the scale: east (to the left of the origin) and north (above it), and the
    // angular distance that the projection turns their length into.
    const double east = (static_cast<double>(origin.x) - pixel.x) / view.m_scale;
    const double north = (static_cast<double>(origin.y) - pixel.y) / view.m_scale;
    const double length = std::sqrt(east * east + north * north);
    const double rho = view.m_projection == CProjectionKind::Gnomonic ? std::atan(length) : length;
    const CChartProjection::Outcome outcome = ClassifyDistance(rho);
    if (outcome == CChartProjection::Outcome::FarSide)
        return std::nullopt;
    if (outcome == CChartProjection::Outcome::Centre)
        return CSkyPosition{view.m_centerRA, view.m_centerDec};

    const double sinRho = std::sin(rho);
    const double cosRho = std::cos(rho);
    const double sinDelta0 = std::sin(view.m_centerDec);
    const double cosDelta0 = std::cos(view.m_centerDec);
    const double sinDelta =
        std::clamp(cosRho * sinDelta0 + north * sinRho * cosDelta0 / length, -1.0, 1.0);
    const double dAlpha =
        std::atan2(east * sinRho, length * cosDelta0 * cosRho - north * sinDelta0 * sinRho);
    return CSkyPosition{view.m_centerRA + dAlpha, std::asin(sinDelta)};
}
