// SPDX-License-Identifier: GPL-3.0-or-later
// The meteor animation on an 800 × 600 chart stand-in: how many steps a path takes, where the
// segment stands at each pause, which pens draw it, the pauses of a train, and that the chart is
// unchanged afterwards.
#include "observe/MeteorAnimation.h"
#include "ChartSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MeteorAnimationTest : public ::testing::Test {
protected:
    int Animate(const CMeteor& meteor) {
        return m_animation.Run(m_chart.Dc(), meteor, m_chart.ClientRect(), m_pens.m_meteor,
                               m_pens.m_penTrain1, m_pens.m_penTrain2);
    }

    CChartSurface m_chart;
    CMeteorPens m_pens;
    CMeteorAnimation m_animation;
};

struct PathCase {
    CPoint start, end;
    int speed;
    int steps;
    CPoint lastHead;
};

class MeteorPathTest : public MeteorAnimationTest,
                       public ::testing::WithParamInterface<PathCase> {};

TEST_P(MeteorPathTest, RunsItsStepsAndLeavesTheChartAsItWas) {
    const PathCase& c = GetParam();
    CPauseRecorder recorder(m_chart.Image());

    const int steps = Animate(MakeMeteor(c.start, c.end, c.speed));

    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(recorder.Pauses(), std::vector<unsigned>(c.steps, 10u));
    EXPECT_EQ(m_animation.m_headPt, c.lastHead);
    EXPECT_EQ(m_animation.m_travelled, 0.0);
    EXPECT_EQ(m_animation.m_headLength, 30.0);
    EXPECT_EQ(ChangedRect(recorder.Before(), m_chart.Image()), QRect());
    // The first segment, then an erase and a draw per step, then the last erase.
    EXPECT_EQ(m_chart.Dc().m_touched.size(), static_cast<size_t>(2 + 2 * c.steps));
    EXPECT_TRUE(EachDrawnAnEvenNumberOfTimes(m_chart.Dc().m_touched));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MeteorPathTest,
    ::testing::Values(
        // Rightward: the tip runs from 130 to 255, past the box's right edge 251.
        PathCase{{100, 300}, {250, 300}, 5, 25, {225, 300}},
        // Leftward: angle 3.14, so the tip lies a fraction right of the exact value.
        PathCase{{400, 300}, {300, 300}, 4, 18, {328, 300}},
        // Vertical paths: dx = 0 gives -pi/2 upward and +pi/2 downward.
        PathCase{{500, 500}, {500, 400}, 3, 24, {500, 428}},
        PathCase{{500, 400}, {500, 500}, 3, 24, {500, 472}},
        // Gently rising: the test point climbs a whole pixel per step and leaves the box early.
        PathCase{{290, 422}, {468, 413}, 3, 8, {313, 420}},
        // Leaving the window: the box is clipped at x = 0.
        PathCase{{100, 100}, {-24, 16}, 3, 26, {35, 56}},
        // The first tip already lies beyond the window's right edge: no step at all.
        PathCase{{780, 300}, {900, 300}, 3, 0, {780, 300}},
        // Down and to the left, ending off the bottom edge of the path's box.
        PathCase{{600, 500}, {520, 560}, 5, 15, {540, 545}}));

TEST_F(MeteorAnimationTest, AngleUsesTheArcTangentPlusThreePointOneFourToTheLeft) {
    CPauseRecorder recorder(m_chart.Image());
    Animate(MakeMeteor({400, 300}, {300, 300}, 4));
    EXPECT_DOUBLE_EQ(m_animation.m_angle, 3.14);
    Animate(MakeMeteor({500, 500}, {500, 400}, 3));
    EXPECT_DOUBLE_EQ(m_animation.m_angle, -M_PI / 2);
    Animate(MakeMeteor({100, 100}, {-24, 16}, 3));
    EXPECT_DOUBLE_EQ(m_animation.m_angle, std::atan(84.0 / 124.0) + 3.14);
    EXPECT_EQ(m_animation.m_meteorBox, CRect(0, 16, 101, 101));
}

TEST_F(MeteorAnimationTest, EachPauseShowsOnlyTheCurrentSegment) {
    CPauseRecorder recorder(m_chart.Image());
    Animate(MakeMeteor({100, 300}, {250, 300}, 5));

    ASSERT_EQ(recorder.Frames().size(), 25u);
    EXPECT_EQ(m_animation.m_meteorBox, CRect(100, 300, 251, 301));
    for (size_t k = 0; k < recorder.Frames().size(); ++k) {
        // Head at 100 + 5 (k + 1), tip 30 px further; the tip itself is not drawn.
        const int head = 100 + 5 * static_cast<int>(k + 1);
        EXPECT_EQ(recorder.Frames()[k].m_changed, QRect(QPoint(head, 300), QPoint(head + 29, 300)))
            << "step " << k + 1;
    }
    // The last segment runs from (225, 300) to the tip (255, 300).
    EXPECT_EQ(recorder.Frames().back().m_changed, QRect(QPoint(225, 300), QPoint(254, 300)));
}

TEST_F(MeteorAnimationTest, FirstTipOutsideTheWindowDrawsAndErasesOnlyTheFirstSegment) {
    CPauseRecorder recorder(m_chart.Image());
    EXPECT_EQ(Animate(MakeMeteor({780, 300}, {900, 300}, 3)), 0);

    EXPECT_EQ(m_animation.m_meteorBox, CRect(780, 300, 800, 301));
    // From (780, 300) toward (810, 300), cut at the surface's right edge.
    const QRect first(QPoint(780, 300), QPoint(799, 300));
    EXPECT_EQ(m_chart.Dc().m_touched, std::vector<QRect>({first, first}));
    EXPECT_TRUE(recorder.Frames().empty());
}

TEST_F(MeteorAnimationTest, LeftwardSegmentEndsAtItsTruncatedTip) {
    CPauseRecorder recorder(m_chart.Image());
    Animate(MakeMeteor({400, 300}, {300, 300}, 4));

    ASSERT_EQ(recorder.Frames().size(), 18u);
    // First step: head (396, 300), tip (366, 300), drawn from the head leftward.
    EXPECT_EQ(recorder.Frames().front().m_changed, QRect(QPoint(367, 300), QPoint(396, 300)));
    EXPECT_EQ(recorder.Frames().back().m_changed, QRect(QPoint(299, 300), QPoint(328, 300)));
}

TEST_F(MeteorAnimationTest, MagnitudeClassSelectsItsPen) {
    const CPen* pens[6] = {&m_pens.m_penMeteor1, &m_pens.m_penMeteor2, &m_pens.m_penMeteor3,
                           &m_pens.m_penMeteor4, &m_pens.m_penMeteor5, &m_pens.m_penMeteor6};
    for (int magnitude = 1; magnitude <= 6; ++magnitude) {
        SCOPED_TRACE(magnitude);
        CPauseRecorder recorder(m_chart.Image());
        Animate(MakeMeteor({100, 300}, {250, 300}, 5, magnitude));

        ASSERT_FALSE(recorder.Frames().empty());
        const CPauseFrame& first = recorder.Frames().front();
        const COLORREF pen = pens[magnitude - 1]->Color();
        const QRgb before = recorder.Before().pixel(110, 300);
        const QRgb during = first.m_image.pixel(110, 300);
        EXPECT_EQ(qRed(during), qRed(before) ^ GetRValue(pen));
        EXPECT_EQ(qGreen(during), qGreen(before) ^ GetGValue(pen));
        EXPECT_EQ(qBlue(during), qBlue(before) ^ GetBValue(pen));
        // Classes 1 to 3 draw two pixels wide, 4 to 6 one pixel.
        EXPECT_EQ(first.m_changed.height(), magnitude <= 3 ? 2 : 1);
        EXPECT_EQ(ChangedRect(recorder.Before(), m_chart.Image()), QRect());
    }
}

TEST_F(MeteorAnimationTest, TrainShowsTwoLinesForHalfASecondAndASecond) {
    CPauseRecorder recorder(m_chart.Image());
    Animate(MakeMeteor({100, 300}, {250, 300}, 5, 4, 1));

    std::vector<unsigned> expected(25, 10u);
    expected.push_back(500);
    expected.push_back(1000);
    EXPECT_EQ(recorder.Pauses(), expected);

    // The whole path from the start point to the end point, the end point drawn too as the
    // geometric train pens do: first one pixel wide, then three.
    const CPauseFrame& first = recorder.Frames()[25];
    const CPauseFrame& second = recorder.Frames()[26];
    EXPECT_EQ(first.m_changed.left(), 100);
    EXPECT_EQ(first.m_changed.right(), 250);
    EXPECT_EQ(first.m_changed.height(), 1);
    EXPECT_EQ(first.m_changed.top(), 300);
    EXPECT_EQ(first.m_image.pixel(180, 300) ^ recorder.Before().pixel(180, 300),
              qRgba(50, 50, 50, 0));
    EXPECT_EQ(second.m_changed.height(), 3);
    EXPECT_EQ(second.m_image.pixel(180, 300) ^ recorder.Before().pixel(180, 300),
              qRgba(10, 10, 10, 0));
    EXPECT_EQ(ChangedRect(recorder.Before(), m_chart.Image()), QRect());
    EXPECT_EQ(m_chart.Dc().m_touched.size(), 2u + 2 * 25 + 4);
    EXPECT_TRUE(EachDrawnAnEvenNumberOfTimes(m_chart.Dc().m_touched));
}

// Every pen on paths in all directions, with and without a train, over the patterned chart.
TEST_F(MeteorAnimationTest, NoPixelDiffersAfterAnyAnimation) {
    const CPoint paths[][2] = {{{300, 200}, {344, 223}}, {{600, 500}, {520, 560}},
                               {{10, 590}, {-80, 650}},  {{400, 300}, {401, 80}},
                               {{790, 5}, {900, -40}},   {{200, 100}, {60, 240}}};
    const QImage before = m_chart.Image().copy();
    CPauseRecorder recorder(m_chart.Image());
    int magnitude = 0;
    for (const auto& path : paths) {
        for (int train = 0; train <= 1; ++train) {
            magnitude = magnitude % 6 + 1;
            Animate(MakeMeteor(path[0], path[1], 3 + magnitude % 4, magnitude, train));
            ASSERT_EQ(ChangedRect(before, m_chart.Image()), QRect())
                << "from (" << path[0].x << ", " << path[0].y << "), class " << magnitude
                << ", train " << train;
        }
    }
    EXPECT_GT(recorder.Frames().size(), 12u);
}

} // namespace
