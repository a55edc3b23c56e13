// SPDX-License-Identifier: GPL-3.0-or-later
// The star glyphs of the chart, pixel for pixel, and the ellipse rule they come from.
#include "SurfaceMask.h"
#include "platform/gdi/GlyphStamper.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(175, 175, 175);

struct GlyphCase {
    const char* name;
    COLORREF pen;
    COLORREF brush;
    int left, top, right, bottom; // relative to the star at (3, 3)
    Mask mask;                    // the whole 7 x 7 surface
};

class GlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphTest, LightsTheReferencePixels) {
    const GlyphCase& c = GetParam();
    MemoryDC mem(7, 7);
    CPen pen(PS_SOLID, 1, c.pen);
    CBrush brush(c.brush);
    mem.dc.SelectObject(&pen);
    mem.dc.SelectObject(&brush);
    mem.dc.Ellipse(3 + c.left, 3 + c.top, 3 + c.right, 3 + c.bottom);
    EXPECT_EQ(mem.Whole(), c.mask);
}

// On a surface of twice the resolution every pixel of the glyph becomes a 2 x 2 square, whether
// drawn by the context or stamped with the rest of the star field.
TEST_P(GlyphTest, AtTwiceTheScaleEachPixelIsASquare) {
    const GlyphCase& c = GetParam();
    CPen pen(PS_SOLID, 1, c.pen);
    CBrush brush(c.brush);
    MemoryDC drawn(7, 7, 2.0), stamped(7, 7, 2.0);
    drawn.dc.SelectObject(&pen);
    drawn.dc.SelectObject(&brush);
    drawn.dc.Ellipse(3 + c.left, 3 + c.top, 3 + c.right, 3 + c.bottom);
    {
        CGlyphStamper stamper(stamped.dc);
        stamper.Ellipse(3 + c.left, 3 + c.top, 3 + c.right, 3 + c.bottom, pen, brush);
    }
    EXPECT_EQ(drawn.Whole(), Enlarged(c.mask, 2));
    EXPECT_EQ(stamped.Whole(), Enlarged(c.mask, 2));
}

INSTANTIATE_TEST_SUITE_P(
    StarClasses, GlyphTest,
    ::testing::Values(
        GlyphCase{"class0",
                  kWhite,
                  kWhite,
                  -2,
                  -2,
                  2,
                  2,
                  {".......", "..WW...", ".WWWW..", ".WWWW..", "..WW...", ".......", "......."}},
        GlyphCase{"class1",
                  kWhite,
                  kWhite,
                  -1,
                  -1,
                  2,
                  2,
                  {".......", ".......", "...W...", "..WWW..", "...W...", ".......", "......."}},
        GlyphCase{"class2",
                  kWhite,
                  kGrey,
                  -1,
                  -1,
                  2,
                  2,
                  {".......", ".......", "...W...", "..WgW..", "...W...", ".......", "......."}},
        GlyphCase{"class3",
                  kBlack,
                  kWhite,
                  -2,
                  -2,
                  2,
                  2,
                  {".......", ".......", "..WW...", "..WW...", ".......", ".......", "......."}},
        GlyphCase{"class4",
                  kBlack,
                  kGrey,
                  -2,
                  -2,
                  2,
                  2,
                  {".......", ".......", "..gg...", "..gg...", ".......", ".......", "......."}}),
    [](const ::testing::TestParamInfo<GlyphCase>& info) { return std::string(info.param.name); });

TEST(GlyphTest, FaintStarsAreSinglePixels) {
    MemoryDC mem(3, 2);
    EXPECT_EQ(mem.dc.SetPixel(1, 0, RGB(255, 255, 255)), RGB(255, 255, 255));
    mem.dc.SetPixel(2, 1, RGB(150, 150, 150));
    EXPECT_EQ(mem.Whole({{RGB(150, 150, 150), 'h'}}), (Mask{".W.", "..h"}));
    EXPECT_EQ(mem.dc.GetPixel(2, 1), RGB(150, 150, 150));
    EXPECT_EQ(mem.Image().pixel(2, 1), 0xff969696u);
    // Off the surface nothing is written and nothing read.
    EXPECT_EQ(mem.dc.SetPixel(3, 0, RGB(255, 255, 255)), CLR_INVALID);
    EXPECT_EQ(mem.dc.SetPixel(-1, 0, RGB(255, 255, 255)), CLR_INVALID);
    EXPECT_EQ(mem.dc.GetPixel(0, 2), CLR_INVALID);
}

// Faint stars on scaled surfaces: a square of the whole number nearest the scale, centred on the
// pixel's place, the same through the context and the stamper.
TEST(GlyphTest, FaintStarsOnScaledSurfacesAreEvenSquares) {
    MemoryDC twice(3, 2, 2.0), stamped(3, 2, 2.0);
    twice.dc.SetPixel(1, 0, RGB(255, 255, 255));
    {
        CGlyphStamper stamper(stamped.dc);
        stamper.SetPixel(1, 0, RGB(255, 255, 255));
    }
    EXPECT_EQ(twice.Whole(), Enlarged({".W.", "..."}, 2));
    EXPECT_EQ(stamped.Whole(), twice.Whole());
    EXPECT_EQ(twice.dc.GetPixel(1, 0), RGB(255, 255, 255));

    // At 1.5 the square is 2 pixels, centred on logical pixel 1 (device 1.5 .. 3, centre 2.25):
    // device pixels 1 and 2.
    MemoryDC half(4, 2, 1.5);
    half.dc.SetPixel(1, 0, RGB(255, 255, 255));
    EXPECT_EQ(half.Whole(), (Mask{".WW...", ".WW...", "......"}));
}

TEST(GlyphTest, SetPixelIgnoresTheRasterOperation) {
    MemoryDC mem(1, 1);
    mem.dc.SetROP2(R2_XORPEN);
    mem.dc.SetPixel(0, 0, RGB(10, 20, 30));
    mem.dc.SetPixel(0, 0, RGB(10, 20, 30));
    EXPECT_EQ(mem.dc.GetPixel(0, 0), RGB(10, 20, 30));
}

TEST(EllipseTest, FiveByFiveBoxIsASquareWithoutCorners) {
    MemoryDC mem(6, 6);
    CPen pen(PS_SOLID, 1, kWhite);
    CBrush brush(kGrey);
    mem.dc.SelectObject(&pen);
    mem.dc.SelectObject(&brush);
    mem.dc.Ellipse(0, 0, 5, 5);
    EXPECT_EQ(mem.Whole(), (Mask{".WWW..", "WgggW.", "WgggW.", "WgggW.", ".WWW..", "......"}));
}

TEST(EllipseTest, EdgesInEitherOrderAndClippedAtTheSurface) {
    MemoryDC a(4, 4), b(4, 4);
    a.dc.Ellipse(3, 3, -1, -1);
    b.dc.Ellipse(-1, -1, 3, 3);
    EXPECT_EQ(a.Whole(), b.Whole());
    // The default pen is black and the default brush white: only the inside shows, and the
    // surface's edge does not make an outline of the pixels along it.
    EXPECT_EQ(b.Whole(), (Mask{"WW..", "WW..", "....", "...."}));
    MemoryDC huge(3, 3);
    huge.dc.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_EQ(huge.Whole(), (Mask{"WWW", "WWW", "WWW"}));
}

// Small boxes (the star glyphs' sizes and a little more) cut off by any edge of the surface
// light exactly the visible part of the same box drawn whole, for every pen width.
TEST(EllipseTest, BoxesCutOffAtAnEdgeKeepTheirVisiblePart) {
    constexpr int kSide = 24;
    constexpr int kAt = 8;
    CPen pens[3] = {CPen(PS_SOLID, 1, kWhite), CPen(PS_SOLID, 2, kWhite),
                    CPen(PS_SOLID, 3, kWhite)};
    CBrush brush(kGrey);
    for (int w = 1; w <= 10; ++w) {
        for (int h = 1; h <= 10; ++h) {
            for (CPen& pen : pens) {
                MemoryDC whole(kSide, kSide);
                whole.dc.SelectObject(&pen);
                whole.dc.SelectObject(&brush);
                whole.dc.Ellipse(kAt, kAt, kAt + w, kAt + h);
                // Shifts that push the box over the left, top, right and bottom edges.
                const QPoint shifts[] = {{-kAt - w / 2, 0},
                                         {0, -kAt - h / 2},
                                         {kSide - kAt - w / 2, 0},
                                         {0, kSide - kAt - h / 2}};
                for (const QPoint& d : shifts) {
                    MemoryDC cut(kSide, kSide);
                    cut.dc.SelectObject(&pen);
                    cut.dc.SelectObject(&brush);
                    cut.dc.Ellipse(kAt + d.x(), kAt + d.y(), kAt + d.x() + w, kAt + d.y() + h);
                    for (int y = 0; y < kSide; ++y) {
                        for (int x = 0; x < kSide; ++x) {
                            const QPoint from(x - d.x(), y - d.y());
                            const QRgb expected = cut.Image().rect().contains(from) &&
                                                          whole.Image().rect().contains(from)
                                                      ? whole.Image().pixel(from)
                                                      : 0xff000000u;
                            ASSERT_EQ(cut.Image().pixel(x, y), expected)
                                << w << "x" << h << " pen " << pen.Width() << " shift " << d.x()
                                << "," << d.y() << " at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

// For every box up to 12 x 12: the shape is mirror-symmetric, each row is one unbroken run,
// it reaches all four sides of the box and nothing lies outside it.
TEST(EllipseTest, EveryBoxGivesARoundSymmetricShape) {
    for (int w = 1; w <= 12; ++w) {
        for (int h = 1; h <= 12; ++h) {
            SCOPED_TRACE(testing::Message() << w << " x " << h);
            MemoryDC mem(14, 14);
            CPen pen(PS_SOLID, 1, kWhite);
            CBrush brush(kWhite);
            mem.dc.SelectObject(&pen);
            mem.dc.SelectObject(&brush);
            mem.dc.Ellipse(1, 1, 1 + w, 1 + h);
            const Mask m = mem.Whole();
            std::string top, left;
            for (int y = 0; y < 14; ++y) {
                const std::string& row = m[y];
                const size_t first = row.find('W');
                if (first != std::string::npos) {
                    EXPECT_EQ(row.find('.', first), row.find_last_of('W') + 1) << row;
                }
                for (int x = 0; x < 14; ++x) {
                    const bool inBox = x >= 1 && x < 1 + w && y >= 1 && y < 1 + h;
                    if (!inBox) {
                        EXPECT_EQ(row[x], '.');
                    } else {
                        EXPECT_EQ(row[x], row[w + 1 - x]);
                        EXPECT_EQ(row[x], m[h + 1 - y][x]);
                    }
                }
            }
            EXPECT_NE(m[1].find('W'), std::string::npos);
            EXPECT_NE(m[h].find('W'), std::string::npos);
            bool leftReached = false, rightReached = false;
            for (int y = 1; y <= h; ++y) {
                leftReached |= m[y][1] == 'W';
                rightReached |= m[y][w] == 'W';
            }
            EXPECT_TRUE(leftReached && rightReached);
        }
    }
}

// Outline and inside are disjoint and each pixel is written once: exclusive-or onto black gives
// the same picture as copying, and a second exclusive-or restores the surface.
TEST(EllipseTest, ExclusiveOrWritesEachPixelOnce) {
    for (int penWidth : {1, 2, 3}) {
        SCOPED_TRACE(penWidth);
        CPen pen(PS_SOLID, penWidth, RGB(200, 100, 50));
        CBrush brush(RGB(20, 40, 80));
        MemoryDC copy(24, 20), once(24, 20), twice(24, 20);
        FillPattern(twice.bitmap.Image());
        const QImage before = twice.Image().copy();
        for (MemoryDC* mem : {&copy, &once, &twice}) {
            mem->dc.SelectObject(&pen);
            mem->dc.SelectObject(&brush);
            if (mem != &copy)
                mem->dc.SetROP2(R2_XORPEN);
            for (int pass = 0; pass < (mem == &twice ? 2 : 1); ++pass) {
                mem->dc.Ellipse(2, 3, 19, 14);
                mem->dc.Ellipse(-5, 10, 6, 30);
            }
        }
        EXPECT_EQ(once.Image(), copy.Image());
        EXPECT_EQ(twice.Image(), before);
        EXPECT_EQ(copy.dc.GetPixel(10, 8), RGB(20, 40, 80));  // inside
        EXPECT_EQ(copy.dc.GetPixel(2, 8), RGB(200, 100, 50)); // left edge
    }
}

// The stamper draws every small box as Ellipse does, also where the box is cut off at an edge of
// the surface, by copy and by exclusive-or, at whole and fractional device scales (whose stamps
// are made of squares placed as the context places them); boxes too large to stamp are drawn by
// the rule itself.
class StamperTest : public ::testing::TestWithParam<double> {};

TEST_P(StamperTest, DrawsEveryBoxAsEllipseDoes) {
    const double scale = GetParam();
    const CPoint corners[] = {{5, 6}, {-3, 4}, {17, -2}, {20, 15}, {-9, -9}};
    CBrush brush(RGB(20, 40, 80));
    CBrush hollow; // not valid: the inside is left alone
    for (int rop : {R2_COPYPEN, R2_XORPEN}) {
        for (int penWidth : {1, 2, 3}) {
            CPen pen(PS_SOLID, penWidth, RGB(200, 100, 50));
            for (CBrush* fill : {&brush, &hollow}) {
                for (int w = 1; w <= 9; ++w) {
                    for (int h = 1; h <= 9; ++h) {
                        SCOPED_TRACE(testing::Message() << "rop " << rop << ", pen " << penWidth
                                                        << ", box " << w << " x " << h);
                        MemoryDC byEllipse(24, 20, scale), byStamper(24, 20, scale);
                        FillPattern(byEllipse.bitmap.Image());
                        FillPattern(byStamper.bitmap.Image());
                        byEllipse.dc.SetROP2(rop);
                        byStamper.dc.SetROP2(rop);
                        byEllipse.dc.SelectObject(&pen);
                        byEllipse.dc.SelectObject(fill);
                        {
                            CGlyphStamper stamper(byStamper.dc);
                            for (const CPoint& c : corners) {
                                byEllipse.dc.Ellipse(c.x, c.y, c.x + w, c.y + h);
                                stamper.Ellipse(c.x + w, c.y, c.x, c.y + h, pen, *fill);
                            }
                        }
                        ASSERT_EQ(byStamper.Image(), byEllipse.Image());
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, StamperTest, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

} // namespace
