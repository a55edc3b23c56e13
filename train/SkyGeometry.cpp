// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/SkyGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Vec = std::array<double, 3>;

Vec UnitVector(const CSkyPosition& p) {
    return {std::cos(p.m_dec) * std::cos(p.m_ra), std::cos(p.m_dec) * std::sin(p.m_ra),
            std::sin(p.m_dec)};
}

double Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Norm(const Vec& a) {
    return std::sqrt(Dot(a, a));
}

// The angle between two vectors, from both its sine and cosine.
double AngleBetween(const Vec& a, const Vec& b) {
    return std::atan2(Norm(Cross(a, b)), Dot(a, b));
}

} // namespace

double AngularDistance(const CSkyPosition& a, const CSkyPosition& b) {
    return AngleBetween(UnitVector(a), UnitVector(b));
}

double PositionAngle(const CSkyPosition& from, const CSkyPosition& to) {
    const double dRa = to.m_ra - from.m_ra;
    return std::atan2(std::sin(dRa) * std::cos(to.m_dec),
                      std::cos(from.m_dec) * std::sin(to.m_dec) -
                          std::sin(from.m_dec) * std::cos(to.m_dec) * std::cos(dRa));
}

double DirectionDifference(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 2.0 * M_PI);
    return d > M_PI ? 2.0 * M_PI - d : d;
}

double BackwardDistance(const CSkyPosition& start, const CSkyPosition& end,
                        const CSkyPosition& point) {
    const Vec s = UnitVector(start);
    const Vec e = UnitVector(end);
    const Vec r = UnitVector(point);
    Vec n = Cross(s, e);
    const double nn = Norm(n);
    if (nn == 0.0) // no direction: only the start itself counts
        return AngleBetween(s, r);
    for (double& c : n)
        c /= nn;
    // t is the unit vector along the path at its start, pointing toward the end; the backward
    // half circle is s cos(a) - t sin(a) for a in 0..pi.
    const Vec t = Cross(n, s);
    const double along = Dot(r, t);
    if (along <= 0.0) // the point lies on the backward side: its distance from the full circle
        return std::asin(std::min(1.0, std::fabs(Dot(r, n))));
    // Ahead of the start: the nearest backward point is one of the half circle's ends.
    return std::min(AngleBetween(s, r), AngleBetween({-s[0], -s[1], -s[2]}, r));
}
