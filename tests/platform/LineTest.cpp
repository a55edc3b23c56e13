// SPDX-License-Identifier: GPL-3.0-or-later
// Lines: the end point left out by a thin cosmetic pen and covered by the others, round-ended
// wide pens, exclusive-or drawing and clipping of far-off ends.
#include "SurfaceMask.h"

#include "platform/gdi/Raster.h"

#include <gtest/gtest.h>
#include <random>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

struct LineCase {
    const char* name;
    int style;
    int width;
    int x1, y1, x2, y2;
    Mask mask; // the whole 8 x 6 surface
};

class LineShapeTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineShapeTest, LightsExactlyThesePixels) {
    const LineCase& c = GetParam();
    MemoryDC mem(8, 6);
    CPen pen(c.style, c.width, kWhite);
    mem.dc.SelectObject(&pen);
    mem.dc.MoveTo(c.x1, c.y1);
    mem.dc.LineTo(c.x2, c.y2);
    EXPECT_EQ(mem.Whole(), c.mask);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineShapeTest,
    ::testing::Values(
        LineCase{"horizontal",
                 PS_SOLID,
                 1,
                 1,
                 2,
                 6,
                 2,
                 {"........", "........", ".WWWWW..", "........", "........", "........"}},
        LineCase{"leftward",
                 PS_SOLID,
                 1,
                 6,
                 2,
                 1,
                 2,
                 {"........", "........", "..WWWWW.", "........", "........", "........"}},
        LineCase{"vertical",
                 PS_SOLID,
                 1,
                 3,
                 0,
                 3,
                 4,
                 {"...W....", "...W....", "...W....", "...W....", "........", "........"}},
        LineCase{"diagonal",
                 PS_SOLID,
                 1,
                 0,
                 0,
                 4,
                 4,
                 {"W.......", ".W......", "..W.....", "...W....", "........", "........"}},
        LineCase{"diagonalUp",
                 PS_SOLID,
                 1,
                 5,
                 5,
                 1,
                 1,
                 {"........", "........", "..W.....", "...W....", "....W...", ".....W.."}},
        // Half-way steps take the smaller minor coordinate: back towards the start going down,
        // on towards the end going up.
        LineCase{"shallowDown",
                 PS_SOLID,
                 1,
                 0,
                 1,
                 4,
                 3,
                 {"........", "WW......", "..WW....", "........", "........", "........"}},
        LineCase{"shallowUp",
                 PS_SOLID,
                 1,
                 0,
                 3,
                 4,
                 1,
                 {"........", "...W....", ".WW.....", "W.......", "........", "........"}},
        LineCase{"steepRight",
                 PS_SOLID,
                 1,
                 1,
                 0,
                 3,
                 4,
                 {".W......", ".W......", "..W.....", "..W.....", "........", "........"}},
        LineCase{"steepLeft",
                 PS_SOLID,
                 1,
                 3,
                 0,
                 1,
                 4,
                 {"...W....", "..W.....", "..W.....", ".W......", "........", "........"}},
        LineCase{"point",
                 PS_SOLID,
                 1,
                 4,
                 4,
                 4,
                 4,
                 {"........", "........", "........", "........", "........", "........"}},
        LineCase{"onePixel",
                 PS_SOLID,
                 1,
                 4,
                 4,
                 5,
                 4,
                 {"........", "........", "........", "........", "....W...", "........"}},
        // A one-pixel geometric pen lights the end point as well.
        LineCase{"geometric",
                 PS_GEOMETRIC | PS_SOLID,
                 1,
                 0,
                 1,
                 4,
                 3,
                 {"........", "WW......", "..WW....", "....W...", "........", "........"}},
        LineCase{"geometricPoint",
                 PS_GEOMETRIC | PS_SOLID,
                 1,
                 4,
                 4,
                 4,
                 4,
                 {"........", "........", "........", "........", "....W...", "........"}},
        // Wider pens: a band with a round cap on each end, both end points covered.
        LineCase{"wide2",
                 PS_SOLID,
                 2,
                 1,
                 1,
                 5,
                 1,
                 {"WWWWWW..", "WWWWWW..", "........", "........", "........", "........"}},
        LineCase{"wide2Diagonal",
                 PS_SOLID,
                 2,
                 1,
                 1,
                 4,
                 4,
                 {"WW......", "WWW.....", "WWWW....", ".WWWW...", "..WWW...", "........"}},
        LineCase{"wide2Point",
                 PS_SOLID,
                 2,
                 3,
                 3,
                 3,
                 3,
                 {"........", "........", "..WW....", "..WW....", "........", "........"}},
        LineCase{"wide3",
                 PS_SOLID,
                 3,
                 2,
                 2,
                 6,
                 2,
                 {"........", "..WWWWW.", ".WWWWWWW", "..WWWWW.", "........", "........"}},
        LineCase{"wide3Steep",
                 PS_SOLID,
                 3,
                 3,
                 1,
                 4,
                 4,
                 {"...W....", "..WWWW..", "...WWW..", "...WWW..", "...WWW..", "....W..."}},
        LineCase{"wide3Vertical",
                 PS_SOLID,
                 3,
                 3,
                 1,
                 3,
                 4,
                 {"...W....", "..WWW...", "..WWW...", "..WWW...", "..WWW...", "...W...."}},
        LineCase{"wide3Point",
                 PS_SOLID,
                 3,
                 3,
                 2,
                 3,
                 2,
                 {"........", "...W....", "..WWW...", "...W....", "........", "........"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LineTest, LineToMovesTheCurrentPosition) {
    MemoryDC mem(5, 3);
    EXPECT_EQ(mem.dc.MoveTo(0, 0), CPoint(0, 0));
    mem.dc.LineTo(3, 0);
    mem.dc.LineTo(3, 2);
    EXPECT_EQ(mem.dc.MoveTo(0, 0), CPoint(3, 2));
    // The default pen draws black on black: select a white one and compare.
    CPen white(PS_SOLID, 1, kWhite);
    EXPECT_NE(mem.dc.SelectObject(&white), nullptr);
    mem.dc.LineTo(3, 0);
    mem.dc.LineTo(3, 2);
    EXPECT_EQ(mem.Whole(), (Mask{"WWWW.", "...W.", "....."}));
}

// Drawing the same lines twice by exclusive-or gives back every pixel: thin and wide pens, lines
// that cross one another and lines that leave the surface. Drawn once onto black, the picture is
// that of copy drawing, so no pixel was written twice within one line.
TEST(LineTest, ExclusiveOrTwiceRestoresEveryPixel) {
    const int lines[][4] = {{-5, 3, 40, 17},        {2, 30, 20, -10}, {0, 0, 31, 23},
                            {31, 0, 0, 23},         {5, 5, 6, 20},    {10, 2, 30, 3},
                            {-70000, 5, 70000, 20}, {12, 12, 12, 12}, {3, 22, 28, 22}};
    const std::pair<int, int> pens[] = {
        {PS_SOLID, 1}, {PS_GEOMETRIC | PS_SOLID, 1}, {PS_SOLID, 2}, {PS_SOLID, 3}, {PS_SOLID, 6}};
    for (const auto& [style, width] : pens) {
        SCOPED_TRACE(testing::Message() << style << " " << width);
        CPen pen(style, width, RGB(90, 200, 250));
        MemoryDC twice(32, 24);
        FillPattern(twice.bitmap.Image());
        const QImage before = twice.Image().copy();
        twice.dc.SelectObject(&pen);
        EXPECT_EQ(twice.dc.SetROP2(R2_XORPEN), R2_COPYPEN);
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& l : lines) {
                twice.dc.MoveTo(l[0], l[1]);
                twice.dc.LineTo(l[2], l[3]);
                if (pass == 0 && &l == &lines[0]) {
                    EXPECT_NE(twice.Image(), before);
                }
            }
        }
        EXPECT_EQ(twice.Image(), before);

        for (const auto& l : lines) {
            MemoryDC copy(32, 24), once(32, 24);
            copy.dc.SelectObject(&pen);
            once.dc.SelectObject(&pen);
            once.dc.SetROP2(R2_XORPEN);
            for (MemoryDC* mem : {&copy, &once}) {
                mem->dc.MoveTo(l[0], l[1]);
                mem->dc.LineTo(l[2], l[3]);
            }
            EXPECT_EQ(once.Image(), copy.Image())
                << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
        }
    }
}

// The pixels of the line from (x1, y1) to (x2, y2) by the incremental walk: one pixel per step
// of the major axis, the minor coordinate moving on when the error passes half a step; at exactly
// half a step it moves only when it goes towards smaller coordinates.
std::vector<QPoint> WalkLine(long long x1, long long y1, long long x2, long long y2) {
    std::vector<QPoint> points;
    const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
    const long long sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    long long x = x1, y = y1, error = 2 * minor - major;
    for (long long i = 0; i < major; ++i) {
        points.emplace_back(int(x), int(y));
        const bool towardsSmaller = (xMajor ? sy : sx) < 0;
        if (error > 0 || (error == 0 && towardsSmaller)) {
            (xMajor ? y : x) += xMajor ? sy : sx;
            error -= 2 * major;
        }
        error += 2 * minor;
        (xMajor ? x : y) += xMajor ? sx : sy;
    }
    return points;
}

// Far-off ends are clipped before the walk, and the pixels on the surface are exactly those of
// the unclipped walk.
TEST(LineTest, FarOffEndsKeepThePixelsOfTheWholeLine) {
    const int cases[][4] = {{-70000, 5, 70000, 300},
                            {70000, 300, -70000, 5},
                            {5, -70000, 60, 70000},
                            {-70000, -70000, 70000, 70000},
                            {-69999, 70300, 70001, -69700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << "," << c[1] << " " << c[2] << "," << c[3]);
        MemoryDC mem(400, 320);
        CPen pen(PS_SOLID, 1, kWhite);
        mem.dc.SelectObject(&pen);
        mem.dc.MoveTo(c[0], c[1]);
        mem.dc.LineTo(c[2], c[3]);
        QImage expected(400, 320, QImage::Format_RGB32);
        expected.fill(Qt::black);
        int onSurface = 0;
        for (const QPoint& p : WalkLine(c[0], c[1], c[2], c[3])) {
            if (expected.rect().contains(p)) {
                expected.setPixel(p, 0xffffffffu);
                ++onSurface;
            }
        }
        EXPECT_GT(onSurface, 0);
        EXPECT_EQ(mem.Image(), expected);
    }
}

// Random one-pixel lines, cosmetic and geometric, on a surface they cross, graze or miss: drawn
// by exclusive-or onto a pattern, exactly the pixels of the walk on the surface change (the
// geometric pen's end point too), and the box of what was written is theirs.
TEST(LineTest, RandomThinLinesLightThePixelsOfTheWalk) {
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> near(-40, 104), far(-3000, 3000);
    constexpr int kWidth = 64, kHeight = 48;
    for (int k = 0; k < 4000; ++k) {
        const bool farEnds = k % 4 == 3;
        const auto end = [&] { return farEnds ? far(random) : near(random); };
        const int x1 = end(), y1 = end(), x2 = end(), y2 = end();
        const bool geometric = k % 2 == 1;
        SCOPED_TRACE(testing::Message() << x1 << "," << y1 << " " << x2 << "," << y2
                                        << (geometric ? " geometric" : " cosmetic"));
        QImage surface(kWidth, kHeight, QImage::Format_RGB32);
        FillPattern(surface);
        QImage expected = surface.copy();
        std::vector<QPoint> walk = WalkLine(x1, y1, x2, y2);
        if (geometric)
            walk.emplace_back(x2, y2);
        QRect box;
        for (const QPoint& p : walk) {
            if (!expected.rect().contains(p))
                continue;
            expected.setPixel(p, expected.pixel(p) ^ 0x00ffffffu);
            box |= QRect(p, QSize(1, 1));
        }
        raster::PixelSink sink(&surface, R2_XORPEN);
        raster::DrawLine(sink, x1, y1, x2, y2, 1, geometric, RGB(255, 255, 255));
        ASSERT_EQ(surface, expected);
        ASSERT_EQ(sink.Touched(), box);
    }
}

TEST(LineTest, ExtremeCoordinatesAreSafe) {
    MemoryDC mem(16, 16);
    CPen pen(PS_SOLID, 3, kWhite);
    mem.dc.SelectObject(&pen);
    mem.dc.MoveTo(INT_MIN, INT_MIN);
    mem.dc.LineTo(INT_MAX, INT_MAX);
    mem.dc.MoveTo(INT_MAX, INT_MIN);
    mem.dc.LineTo(INT_MIN, 7);
    // The diagonal through the surface lights its band around the main diagonal: at 45 degrees a
    // 3-pixel pen's band reaches 2 pixels left of the line and 3 right of it in each row.
    EXPECT_EQ(mem.dc.GetPixel(8, 8), kWhite);
    EXPECT_EQ(mem.dc.GetPixel(6, 8), kWhite);
    EXPECT_EQ(mem.dc.GetPixel(11, 8), kWhite);
    EXPECT_EQ(mem.dc.GetPixel(5, 8), RGB(0, 0, 0));
    EXPECT_EQ(mem.dc.GetPixel(12, 8), RGB(0, 0, 0));

    // A one-pixel pen over ends four thousand million pixels apart lights the main diagonal,
    // exactly one pixel in each row of the surface.
    MemoryDC thin(16, 16);
    CPen one(PS_SOLID, 1, kWhite);
    thin.dc.SelectObject(&one);
    thin.dc.MoveTo(INT_MIN, INT_MIN);
    thin.dc.LineTo(INT_MAX, INT_MAX);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(thin.dc.GetPixel(x, y), x == y ? kWhite : RGB(0, 0, 0)) << x << "," << y;
}

} // namespace
