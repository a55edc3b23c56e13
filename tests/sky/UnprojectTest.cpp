// SPDX-License-Identifier: GPL-3.0-or-later
// The inverse of the chart projection: from a pixel of the client area back to the sky.
#include "sky/Projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

CChartView ViewAt(double ra, double dec, double scale) {
    return CChartView{ra, dec, scale, 6.0, 0.0, 0.0};
}

// The pixel where a sky position lands, as the projection pass stores it.
CPoint Forward(const CSkyPosition& sky, const CChartView& view, const CRect& client) {
    return CChartProjector(view, client).Project(sky.m_ra, sky.m_dec).point;
}

TEST(UnprojectFromChart, EveryPixelOfTheChartComesBackToItself) {
    const CRect client(0, 0, 801, 601);
    const CChartView views[] = {
        ViewAt(0.0, 0.0, 1000.0),  ViewAt(2.2, -0.07, 446.2), ViewAt(5.0, 1.2, 150.0),
        ViewAt(1.0, -1.5, 3000.0), ViewAt(0.3, 0.9, 90.0), // a field wider than a half turn
        kDefaultChartView,
    };
    for (const CChartView& view : views) {
        SCOPED_TRACE(view.m_centerDec);
        int checked = 0;
        for (int y = client.top; y < client.bottom; y += 7) {
            for (int x = client.left; x < client.right; x += 7) {
                const CPoint pixel(x, y);
                const auto sky = UnprojectFromChart(pixel, view, client);
                if (!sky)
                    continue; // beyond the far-side limit at this scale
                ++checked;
                EXPECT_LE(std::fabs(sky->m_dec), M_PI / 2);
                // The projection truncates toward zero, so the pixel comes back within one.
                const CPoint back = Forward(*sky, view, client);
                ASSERT_LE(std::abs(back.x - x), 1) << x << "," << y;
                ASSERT_LE(std::abs(back.y - y), 1) << x << "," << y;
            }
        }
        EXPECT_GT(checked, 5000);
    }
}

TEST(UnprojectFromChart, KnownPointsAndDirections) {
    const CRect client(0, 0, 800, 600); // origin (400, 300)
    const CChartView view = ViewAt(0.0, 0.0, 1000.0);
    // The projection's own pinned point: (0.1, 0.05) lands at (300.08, 249.92).
    const auto pinned = UnprojectFromChart(CPoint(300, 250), view, client);
    ASSERT_TRUE(pinned);
    EXPECT_NEAR(pinned->m_ra, 0.1, 1e-3);
    EXPECT_NEAR(pinned->m_dec, 0.05, 1e-3);
    // Left of the origin is east (a larger right ascension), above it north.
    const auto east = UnprojectFromChart(CPoint(300, 300), view, client);
    ASSERT_TRUE(east);
    EXPECT_NEAR(east->m_ra, 0.1, 1e-12);
    EXPECT_NEAR(east->m_dec, 0.0, 1e-12);
    const auto north = UnprojectFromChart(CPoint(400, 200), view, client);
    ASSERT_TRUE(north);
    EXPECT_NEAR(north->m_ra, 0.0, 1e-12);
    EXPECT_NEAR(north->m_dec, 0.1, 1e-12);
    // Right ascension is not reduced to a range, as the projection does not reduce it either.
    const auto west = UnprojectFromChart(CPoint(500, 300), ViewAt(6.5, 0.0, 1000.0), client);
    ASSERT_TRUE(west);
    EXPECT_NEAR(west->m_ra, 6.4, 1e-12);
}

TEST(UnprojectFromChart, CentreAndFarSideLimit) {
    const CRect client(0, 0, 800, 600);
    // The origin, and anything closer to it than 0.0001 rad, is the view centre itself.
    // At a scale of 20000 one pixel is 0.00005 rad.
    for (const CPoint p : {CPoint(400, 300), CPoint(401, 300), CPoint(400, 299)}) {
        const auto sky = UnprojectFromChart(p, ViewAt(2.0, -0.3, 20000.0), client);
        ASSERT_TRUE(sky);
        EXPECT_EQ(sky->m_ra, 2.0);
        EXPECT_EQ(sky->m_dec, -0.3);
    }
    const auto beyond = UnprojectFromChart(CPoint(402, 300), ViewAt(2.0, -0.3, 20000.0), client);
    ASSERT_TRUE(beyond);
    EXPECT_NE(beyond->m_ra, 2.0);
    // At a scale of 100 the far-side limit of 3.141 rad lies 314.1 pixels from the origin.
    const CChartView wide = ViewAt(0.0, 0.0, 100.0);
    EXPECT_TRUE(UnprojectFromChart(CPoint(400 - 314, 300), wide, client));
    EXPECT_FALSE(UnprojectFromChart(CPoint(400 - 315, 300), wide, client));
    EXPECT_FALSE(UnprojectFromChart(CPoint(400, 300 + 315), wide, client));
    // A scale that is not positive places nothing.
    EXPECT_FALSE(UnprojectFromChart(CPoint(400, 300), ViewAt(0.0, 0.0, 0.0), client));
}

} // namespace
