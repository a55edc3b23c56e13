// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/Projection.h"
#include "sky/ConLabel.h"
#include "sky/ConLine.h"
#include "sky/Star.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Outcome = CChartProjection::Outcome;
constexpr double kPi = 3.14159265358979323846;

struct RegularCase {
    double ra, dec;
    CPoint expected;
};

// Centre (0, 0), scale 1000, origin (400, 300).
TEST(ProjectToChart, PinsRegularPoints) {
    const RegularCase cases[] = {
        {0.1, 0.05, {300, 249}},      // unrounded about (300.08, 249.92)
        {kPi / 2, 0.0, {-1170, 300}}, // -1170.8 truncates toward zero, not down
        {3.1409, 0.0, {-2740, 300}},  // just inside the far-side limit
        {0.0, 0.3505, {400, -50}},    // -50.5 truncates toward zero
        {0.0, 0.2, {400, 100}},       // due north: straight up
        {0.3, 0.0, {100, 300}},       // due east: straight left
        {-0.3, 0.0, {700, 300}},      // due west: straight right
    };
    for (const RegularCase& c : cases) {
        const CChartProjection p = ProjectToChart(c.ra, c.dec, 0.0, 0.0, 1000.0, 400, 300);
        EXPECT_EQ(p.outcome, Outcome::Regular) << c.ra << " " << c.dec;
        EXPECT_EQ(p.point, c.expected) << c.ra << " " << c.dec;
    }
}

TEST(ProjectToChart, ThresholdsAreStrict) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double rho;
        Outcome expected;
    } cases[] = {
        {0.0, Outcome::Centre},     {std::nextafter(0.0001, 0.0), Outcome::Centre},
        {0.0001, Outcome::Regular}, {1.0, Outcome::Regular},
        {3.141, Outcome::Regular},  {std::nextafter(3.141, 4.0), Outcome::FarSide},
        {kPi, Outcome::FarSide},    {nan, Outcome::Centre},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyDistance(c.rho), c.expected) << c.rho;
}

TEST(ProjectToChart, CentreAndFarSideOutcomes) {
    // A position on the view centre, whatever rounding does to the cosine, and one closer than
    // 0.0001 rad.
    const double centres[][2] = {{0.0, 0.0}, {0.3, 0.7}, {1.234, -1.1}, {5.5, 1.5}, {2.0, 0.123}};
    for (const auto& c : centres) {
        EXPECT_EQ(ProjectToChart(c[0], c[1], c[0], c[1], 1000.0, 400, 300).outcome,
                  Outcome::Centre);
        EXPECT_EQ(ProjectToChart(c[0], c[1] + 0.00005, c[0], c[1], 1000.0, 400, 300).outcome,
                  Outcome::Centre);
    }
    EXPECT_EQ(ProjectToChart(kPi, 0.0, 0.0, 0.0, 1000.0, 400, 300).outcome, Outcome::FarSide);
    EXPECT_EQ(ProjectToChart(3.1412, 0.0, 0.0, 0.0, 1000.0, 400, 300).outcome, Outcome::FarSide);
    EXPECT_EQ(ProjectToChart(0.5, -0.6, 0.5 + kPi, 0.6, 1000.0, 400, 300).outcome,
              Outcome::FarSide);
}

TEST(ProjectToChart, RecordsAndRadiantPlaceCentreAndFarSideDifferently) {
    const CChartProjection centre{Outcome::Centre, CPoint(7, 7)};
    const CChartProjection farSide{Outcome::FarSide, CPoint(7, 7)};
    const CChartProjection regular{Outcome::Regular, CPoint(-5, 900)};
    EXPECT_EQ(RecordChartPoint(centre, 400, 300), CPoint(400, 300));
    EXPECT_EQ(RecordChartPoint(farSide, 400, 300), CPoint(0, 300));
    EXPECT_EQ(RecordChartPoint(regular, 400, 300), CPoint(-5, 900));
    EXPECT_EQ(RadiantChartPoint(centre, 400, 300), CPoint(400, 300));
    EXPECT_EQ(RadiantChartPoint(farSide, 400, 300), CPoint(400, 0));
    EXPECT_EQ(RadiantChartPoint(regular, 400, 300), CPoint(-5, 900));
}

TEST(ProjectToChart, TruncationIsAlwaysDefined) {
    EXPECT_EQ(TruncateToInt(249.92), 249);
    EXPECT_EQ(TruncateToInt(-3.7), -3);
    EXPECT_EQ(TruncateToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    const CChartProjection huge = ProjectToChart(0.1, 0.0, 0.0, 0.0, 1e300, 400, 300);
    EXPECT_EQ(huge.point, CPoint(std::numeric_limits<int>::min(), 300));
}

TEST(RecordProject, EveryRecordStoresItsPointsForEachOutcome) {
    // Centre (0, 0), scale 1000, origin (400, 300): a regular point, the centre, the far side.
    CStar star("A", "", 0.1, 0.05, 1.0);
    star.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(star.m_x, star.m_y), CPoint(300, 249));
    CStar atCentre("B", "", 0.0, 0.0, 1.0);
    atCentre.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(atCentre.m_x, atCentre.m_y), CPoint(400, 300));
    CStar behind("C", "", kPi, 0.0, 1.0);
    behind.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(behind.m_x, behind.m_y), CPoint(0, 300));

    // 6000 thousandths of an hour and 0 hundredths of a degree: a quarter turn east.
    CConLabel label(6000, 0, "L");
    label.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(label.m_x, label.m_y), CPoint(-1170, 300));
    CConLabel farLabel(12000, 0, "L");
    farLabel.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(farLabel.m_x, farLabel.m_y), CPoint(0, 300));

    // Each end of a segment on its own: one at the centre, one on the far side.
    CConLine line(0, 0, 12000, 0);
    line.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(line.m_x1, line.m_y1), CPoint(400, 300));
    EXPECT_EQ(CPoint(line.m_x2, line.m_y2), CPoint(0, 300));
    CConLine regularLine(6000, 0, -6000, 0);
    regularLine.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(regularLine.m_x1, regularLine.m_y1), CPoint(-1170, 300));
    EXPECT_EQ(CPoint(regularLine.m_x2, regularLine.m_y2), CPoint(1970, 300));
}

TEST(RecordProject, ReprojectedRecordsLandWhereFreshOnesDo) {
    // Records keep parts of their projection between passes; whatever changes in between (the
    // centre, the scale, the origin), a record must land where a fresh record does.
    struct View {
        double alpha0, delta0, s;
        int x0, y0;
    };
    const View views[] = {{0.0, 0.0, 1000.0, 400, 300},  {0.0, 0.0, 1500.0, 400, 300},
                          {0.0, 0.2, 1500.0, 400, 300},  {0.3, 0.2, 1500.0, 400, 300},
                          {0.3, 0.2, 1500.0, 960, 540},  {0.0, 0.0, 1000.0, 400, 300},
                          {0.1, 0.05, 1000.0, 400, 300}, {0.1 + kPi, -0.05, 800.0, 400, 300},
                          {0.1, 0.05, 1000.0, 400, 300}, {-0.0, -0.0, 1000.0, 400, 300}};
    CStar kept("A", "", 0.1, 0.05, 1.0);
    CConLine keptLine(6000, 0, 300, -500);
    for (const View& v : views) {
        kept.Project(v.alpha0, v.delta0, v.s, v.x0, v.y0);
        keptLine.Project(v.alpha0, v.delta0, v.s, v.x0, v.y0);
        CStar fresh("B", "", 0.1, 0.05, 1.0);
        fresh.Project(v.alpha0, v.delta0, v.s, v.x0, v.y0);
        CConLine freshLine(6000, 0, 300, -500);
        freshLine.Project(v.alpha0, v.delta0, v.s, v.x0, v.y0);
        EXPECT_EQ(CPoint(kept.m_x, kept.m_y), CPoint(fresh.m_x, fresh.m_y)) << v.alpha0 << v.s;
        EXPECT_EQ(CPoint(keptLine.m_x1, keptLine.m_y1), CPoint(freshLine.m_x1, freshLine.m_y1));
        EXPECT_EQ(CPoint(keptLine.m_x2, keptLine.m_y2), CPoint(freshLine.m_x2, freshLine.m_y2));
    }
}

TEST(RecordProject, MovedRecordsProjectFromTheirNewPosition) {
    // A record whose position is changed between passes at the same view must land where a
    // fresh record at the new position does.
    CStar star("A", "", 0.1, 0.05, 1.0);
    star.Project(0.0, 0.0, 1000.0, 400, 300);
    star.m_dec = -0.05;
    star.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(star.m_x, star.m_y), CPoint(300, 350));
    star.m_ra = -0.1;
    star.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(star.m_x, star.m_y), CPoint(499, 350));

    CConLabel label(6000, 0, "L");
    label.Project(0.0, 0.0, 1000.0, 400, 300);
    label.m_dec = 0.05;
    label.Project(0.0, 0.0, 1000.0, 400, 300);
    CStar fresh("B", "", label.m_ra, 0.05, 1.0);
    fresh.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(label.m_x, label.m_y), CPoint(fresh.m_x, fresh.m_y));

    CConLine line(6000, 0, -6000, 0);
    line.Project(0.0, 0.0, 1000.0, 400, 300);
    line.m_dec1 = 0.05;
    line.m_dec2 = -0.05;
    line.Project(0.0, 0.0, 1000.0, 400, 300);
    CStar end2("C", "", line.m_ra2, -0.05, 1.0);
    end2.Project(0.0, 0.0, 1000.0, 400, 300);
    EXPECT_EQ(CPoint(line.m_x1, line.m_y1), CPoint(label.m_x, label.m_y));
    EXPECT_EQ(CPoint(line.m_x2, line.m_y2), CPoint(end2.m_x, end2.m_y));
}

} // namespace
