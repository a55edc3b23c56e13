// SPDX-License-Identifier: GPL-3.0-or-later
// The gnomonic chart: the same scale at the centre as the equidistant one, great circles as
// straight lines, and nothing a quarter turn or more from the centre on the chart.
#include "sky/Projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

CChartProjector Gnomonic(double ra, double dec, double scale) {
    return CChartProjector(ra, dec, scale, 400, 300, CProjectionKind::Gnomonic);
}

TEST(GnomonicProjection, PinsPointsAtTheScaleOfTheCentre) {
    const CChartProjector chart = Gnomonic(0.0, 0.0, 1000.0);
    struct Case {
        double ra, dec;
        CPoint point;
    } cases[] = {
        {0.1, 0.0, CPoint(299, 300)},   // 400 - 1000 tan 0.1 = 299.67
        {0.0, 0.05, CPoint(400, 249)},  // 300 - 1000 tan 0.05 = 249.96
        {-0.3, 0.0, CPoint(709, 300)},  // west, to the right: 400 + 309.34
        {0.0, -1.2, CPoint(400, 2872)}, // 300 + 1000 tan 1.2 = 2872.15
        {0.1, 0.05, CPoint(299, 249)},  // 1000 tan(0.05) / cos(0.1) = 50.25 north
    };
    for (const Case& c : cases) {
        const CChartProjection p = chart.Project(c.ra, c.dec);
        EXPECT_EQ(p.outcome, CChartProjection::Outcome::Regular) << c.ra << "," << c.dec;
        EXPECT_EQ(p.point, c.point) << c.ra << "," << c.dec;
    }
    // Close to the centre both projections agree to the pixel: the same scale there.
    const CChartProjector equidistant(0.3, 0.4, 1000.0, 400, 300);
    for (const double d : {0.001, 0.003, 0.005}) {
        EXPECT_EQ(Gnomonic(0.3, 0.4, 1000.0).Project(0.3 + d, 0.4 - d).point,
                  equidistant.Project(0.3 + d, 0.4 - d).point);
    }
    // Within 0.0001 rad the outcome is the centre, as on the equidistant chart.
    EXPECT_EQ(chart.Project(0.00005, 0.0).outcome, CChartProjection::Outcome::Centre);
}

TEST(GnomonicProjection, NothingAQuarterTurnAwayIsOnTheChart) {
    const CChartProjector chart = Gnomonic(0.0, 0.0, 1000.0);
    using Outcome = CChartProjection::Outcome;
    EXPECT_EQ(chart.Project(1.5, 0.0).outcome, Outcome::Regular);
    // Just past a quarter turn east, beyond it north-west, and the point opposite the centre.
    const CChartProjection east = chart.Project(kPi / 2 + 0.001, 0.0);
    const CChartProjection beyond = chart.Project(-2.0, 0.9);
    const CChartProjection opposite = chart.Project(kPi, 0.0);
    for (const CChartProjection& p : {east, beyond, opposite})
        EXPECT_EQ(p.outcome, Outcome::Hidden);
    // Hidden points lie far off every chart in their own direction, and the records and the
    // radiant keep them.
    EXPECT_EQ(east.point, CPoint(400 - (1 << 24), 300));
    EXPECT_GT(beyond.point.x, 400 + 1000000);
    EXPECT_LT(beyond.point.y, 300 - 1000000);
    EXPECT_NEAR(std::hypot(opposite.point.x - 400, opposite.point.y - 300), 1 << 24, 2.0);
    EXPECT_EQ(RecordChartPoint(east, 400, 300), east.point);
    EXPECT_EQ(RadiantChartPoint(opposite, 400, 300), opposite.point);

    // Every pixel has a position on a gnomonic chart, always less than a quarter turn away.
    CChartView view{0.0, 0.0, 10.0, 6.0, 0.0, 0.0};
    view.m_projection = CProjectionKind::Gnomonic;
    const auto corner = UnprojectFromChart(CPoint(0, 0), view, CRect(0, 0, 800, 600));
    ASSERT_TRUE(corner);
    EXPECT_LT(std::acos(std::cos(corner->m_dec) * std::cos(corner->m_ra)), kPi / 2);
    EXPECT_GT(std::acos(std::cos(corner->m_dec) * std::cos(corner->m_ra)), 1.5);
}

// Points along the great circle from `from` to `to` (less than a half turn apart).
std::vector<CSkyPosition> GreatCircle(CSkyPosition from, CSkyPosition to) {
    const auto vector = [](CSkyPosition p, double v[3]) {
        v[0] = std::cos(p.m_dec) * std::cos(p.m_ra);
        v[1] = std::cos(p.m_dec) * std::sin(p.m_ra);
        v[2] = std::sin(p.m_dec);
    };
    double a[3], b[3];
    vector(from, a);
    vector(to, b);
    // b made orthogonal to a, of unit length.
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const double length = std::acos(dot);
    double u[3] = {b[0] - dot * a[0], b[1] - dot * a[1], b[2] - dot * a[2]};
    const double n = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    std::vector<CSkyPosition> points;
    for (int i = 0; i <= 40; ++i) {
        const double t = length * i / 40;
        double v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = std::cos(t) * a[k] + std::sin(t) * u[k] / n;
        points.push_back({std::atan2(v[1], v[0]), std::asin(v[2])});
    }
    return points;
}

// The largest distance, pixels, of a projected point from the line through the first and last.
double LargestBend(const CChartProjector& chart, const std::vector<CSkyPosition>& circle) {
    std::vector<CPoint> points;
    for (const CSkyPosition& p : circle) {
        const CChartProjection projected = chart.Project(p.m_ra, p.m_dec);
        EXPECT_EQ(projected.outcome, CChartProjection::Outcome::Regular);
        points.push_back(projected.point);
    }
    const double dx = points.back().x - points.front().x;
    const double dy = points.back().y - points.front().y;
    const double length = std::hypot(dx, dy);
    double bend = 0.0;
    for (const CPoint& p : points) {
        const double cross = (p.x - points.front().x) * dy - (p.y - points.front().y) * dx;
        bend = std::max(bend, std::fabs(cross) / length);
    }
    return bend;
}

TEST(GnomonicProjection, GreatCirclesAreStraightLines) {
    struct Case {
        double ra0, dec0;      // view centre
        CSkyPosition from, to; // the ends of an arc off the centre
    } cases[] = {
        {0.0, 0.0, {0.5, 0.4}, {-0.5, 0.4}},
        {1.2, 0.7, {1.0, 1.2}, {2.5, 0.6}},
        {4.0, -1.3, {2.0, -1.0}, {5.5, -0.9}},
        {2.2, -0.07, {1.6, -0.4}, {2.3, -0.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ra0);
        const std::vector<CSkyPosition> circle = GreatCircle(c.from, c.to);
        // Every coordinate is truncated to the pixel, the ends' as well: a point of a straight
        // line stands less than two pixels off the line through them.
        EXPECT_LT(LargestBend(Gnomonic(c.ra0, c.dec0, 400.0), circle), 2.0);
        // The equidistant chart bends the same arcs by many pixels.
        EXPECT_GT(LargestBend(CChartProjector(c.ra0, c.dec0, 400.0, 400, 300), circle), 5.0);
    }
}

} // namespace
