// The inverse chart projection against the forward one, over the whole chart.
#include "sky/ChartInverse.h"
#include "sky/Projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The angle between two sky positions, radians.
double Separation(double a1, double d1, double a2, double d2) {
    const double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(a1 - a2);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

TEST(ChartInverse, RoundTripOverTheChart) {
    const struct {
        double alpha0, delta0, scale;
    } views[] = {
        {2.2034131944444, -0.068068, 446.21154246822704}, // the default chart
        {0.3, 1.2, 300.0},                                // near the pole
        {5.0, -0.9, 2000.0},                              // zoomed in, far south
    };
    const int x0 = 400, y0 = 300;
    for (const auto& v : views) {
        for (int y = 0; y < 600; y += 25) {
            for (int x = 0; x < 800; x += 25) {
                double alpha = 0, delta = 0;
                ASSERT_TRUE(ChartToSky(x, y, v.alpha0, v.delta0, v.scale, x0, y0, alpha, delta));
                // The forward projection of the unrounded position lands on the pixel again
                // (the forward projection truncates, so allow the pixel it truncates to).
                const CChartProjection p =
                    ProjectToChart(alpha, delta, v.alpha0, v.delta0, v.scale, x0, y0);
                if (x == x0 && y == y0) {
                    EXPECT_EQ(p.outcome, CChartProjection::Outcome::Centre);
                    continue;
                }
                ASSERT_EQ(p.outcome, CChartProjection::Outcome::Regular) << x << "," << y;
                EXPECT_LE(std::abs(p.point.x - x), 1) << x << "," << y;
                EXPECT_LE(std::abs(p.point.y - y), 1) << x << "," << y;
                // And its distance from the centre is the pixel distance over the scale.
                EXPECT_NEAR(Separation(alpha, delta, v.alpha0, v.delta0),
                            std::hypot(x - x0, y - y0) / v.scale, 1e-9);
            }
        }
    }
}

TEST(ChartInverse, OrientationAndEdge) {
    double alpha = 0, delta = 0;
    // Left of the origin is east (larger right ascension), above it north.
    ASSERT_TRUE(ChartToSky(300, 300, 0.0, 0.0, 1000.0, 400, 300, alpha, delta));
    EXPECT_NEAR(alpha, 0.1, 1e-12);
    EXPECT_NEAR(delta, 0.0, 1e-12);
    ASSERT_TRUE(ChartToSky(400, 250, 0.0, 0.0, 1000.0, 400, 300, alpha, delta));
    EXPECT_NEAR(alpha, 0.0, 1e-12);
    EXPECT_NEAR(delta, 0.05, 1e-12);
    // Beyond pi * s from the origin there is no sky.
    EXPECT_FALSE(ChartToSky(400 + 3142, 300, 0.0, 0.0, 1000.0, 400, 300, alpha, delta));
}

} // namespace
