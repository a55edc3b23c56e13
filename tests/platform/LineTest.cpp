// Lines: the end point left out, square pens of 2 and 3 pixels, exclusive-or drawing and
// clipping of far-off ends.
#include "SurfaceMask.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

struct LineCase {
    const char* name;
    int width;
    int x1, y1, x2, y2;
    Mask mask; // the whole 8 x 6 surface
};

class LineShapeTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineShapeTest, LightsExactlyThesePixels) {
    const LineCase& c = GetParam();
    MemoryDC mem(8, 6);
    CPen pen(PS_SOLID, c.width, kWhite);
    mem.dc.SelectObject(&pen);
    mem.dc.MoveTo(c.x1, c.y1);
    mem.dc.LineTo(c.x2, c.y2);
    EXPECT_EQ(mem.Whole(), c.mask);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineShapeTest,
    ::testing::Values(
        LineCase{"horizontal",
                 1,
                 1,
                 2,
                 6,
                 2,
                 {"........", "........", ".WWWWW..", "........", "........", "........"}},
        LineCase{"leftward",
                 1,
                 6,
                 2,
                 1,
                 2,
                 {"........", "........", "..WWWWW.", "........", "........", "........"}},
        LineCase{"vertical",
                 1,
                 3,
                 0,
                 3,
                 4,
                 {"...W....", "...W....", "...W....", "...W....", "........", "........"}},
        LineCase{"diagonal",
                 1,
                 0,
                 0,
                 4,
                 4,
                 {"W.......", ".W......", "..W.....", "...W....", "........", "........"}},
        LineCase{"diagonalUp",
                 1,
                 5,
                 5,
                 1,
                 1,
                 {"........", "........", "..W.....", "...W....", "....W...", ".....W.."}},
        // Halfway steps go on towards the end point.
        LineCase{"shallow",
                 1,
                 0,
                 1,
                 4,
                 3,
                 {"........", "W.......", ".WW.....", "...W....", "........", "........"}},
        LineCase{"steep",
                 1,
                 1,
                 0,
                 3,
                 5,
                 {".W......", ".W......", "..W.....", "..W.....", "...W....", "........"}},
        LineCase{"point",
                 1,
                 4,
                 4,
                 4,
                 4,
                 {"........", "........", "........", "........", "........", "........"}},
        // A 2-pixel pen's square reaches right and down from each pixel of the line.
        LineCase{"wide2",
                 2,
                 1,
                 1,
                 5,
                 1,
                 {"........", ".WWWWW..", ".WWWWW..", "........", "........", "........"}},
        LineCase{"wide2Diagonal",
                 2,
                 1,
                 1,
                 4,
                 4,
                 {"........", ".WW.....", ".WWW....", "..WWW...", "...WW...", "........"}},
        // A 3-pixel pen's square is centred on each pixel.
        LineCase{"wide3",
                 3,
                 2,
                 2,
                 6,
                 2,
                 {"........", ".WWWWWW.", ".WWWWWW.", ".WWWWWW.", "........", "........"}},
        LineCase{"wide3Steep",
                 3,
                 3,
                 1,
                 4,
                 4,
                 {"..WWW...", "..WWW...", "..WWWW..", "..WWWW..", "...WWW..", "........"}}),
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
    for (int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        CPen pen(PS_SOLID, width, RGB(90, 200, 250));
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
// of the major axis, the minor coordinate moving on when the error reaches half a step.
std::vector<QPoint> WalkLine(long long x1, long long y1, long long x2, long long y2) {
    std::vector<QPoint> points;
    const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
    const long long sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    long long x = x1, y = y1, error = 2 * minor - major;
    for (long long i = 0; i < major; ++i) {
        points.emplace_back(int(x), int(y));
        if (error >= 0) {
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

TEST(LineTest, ExtremeCoordinatesAreSafe) {
    MemoryDC mem(16, 16);
    CPen pen(PS_SOLID, 3, kWhite);
    mem.dc.SelectObject(&pen);
    mem.dc.MoveTo(INT_MIN, INT_MIN);
    mem.dc.LineTo(INT_MAX, INT_MAX);
    mem.dc.MoveTo(INT_MAX, INT_MIN);
    mem.dc.LineTo(INT_MIN, 7);
    // The diagonal through the surface lights its main diagonal with the 3-pixel band around it.
    EXPECT_EQ(mem.dc.GetPixel(8, 8), kWhite);
    EXPECT_EQ(mem.dc.GetPixel(9, 8), kWhite);
    EXPECT_EQ(mem.dc.GetPixel(11, 8), RGB(0, 0, 0));
}

} // namespace
