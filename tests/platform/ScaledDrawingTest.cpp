// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing onto surfaces of a scaled screen: lines with their pens widened, the marker bitmap
// enlarged by whole pixels, rectangles and text at the device resolution, and exclusive-or
// drawing twice still restoring every pixel.
#include "SurfaceMask.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

Mask LineAt(double scale, int style, int width, int x1, int y1, int x2, int y2, int w, int h) {
    MemoryDC mem(w, h, scale);
    CPen pen(style, width, kWhite);
    mem.dc.SelectObject(&pen);
    mem.dc.MoveTo(x1, y1);
    mem.dc.LineTo(x2, y2);
    return mem.Whole();
}

TEST(ScaledDrawingTest, SurfacesHoldTheDevicePixels) {
    MemoryDC twice(7, 5, 2.0), half(7, 5, 1.5);
    EXPECT_EQ(twice.Image().size(), QSize(14, 10));
    EXPECT_EQ(half.Image().size(), QSize(11, 8));
    // A context made compatible with a scaled one makes scaled bitmaps.
    CDC compatible;
    compatible.CreateCompatibleDC(&twice.dc);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&compatible, 3, 4));
    EXPECT_EQ(bitmap.Image().size(), QSize(6, 8));
}

// A thin pen at twice the scale is two device pixels wide: the logical line's pixels as squares,
// its round ends covering the end point.
TEST(ScaledDrawingTest, AThinLineIsTwoPixelsWide) {
    const Mask logical = LineAt(1.0, PS_GEOMETRIC | PS_SOLID, 1, 1, 1, 5, 1, 7, 3);
    EXPECT_EQ(logical, (Mask{".......", ".WWWWW.", "......."}));
    EXPECT_EQ(LineAt(2.0, PS_SOLID, 1, 1, 1, 5, 1, 7, 3), Enlarged(logical, 2));
}

// The 2-pixel meteor pen at twice the scale is four device pixels wide over the logical band,
// its round caps taking the outermost corners off.
TEST(ScaledDrawingTest, AWideLineIsFourPixelsWideWithRoundEnds) {
    EXPECT_EQ(LineAt(1.0, PS_SOLID, 2, 2, 2, 5, 2, 8, 4),
              (Mask{"........", ".WWWWW..", ".WWWWW..", "........"}));
    EXPECT_EQ(
        LineAt(2.0, PS_SOLID, 2, 2, 2, 5, 2, 8, 4),
        (Mask{"................", "................", "...WWWWWWWW.....", "..WWWWWWWWWW....",
              "..WWWWWWWWWW....", "...WWWWWWWW.....", "................", "................"}));
}

// The radiant marker, a bitmap of logical pixels, exclusive-ored onto a scaled surface: each of
// its pixels a square of the whole number nearest the scale, centred where the logical marker
// lies; drawn twice it leaves the surface as it was.
TEST(ScaledDrawingTest, TheMarkerIsEnlargedByWholePixelsAndXorTwiceRestores) {
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(0xff000000u);
    for (int i = 0; i < 3; ++i) {
        picture.setPixel(i, 1, 0xffffffffu);
        picture.setPixel(1, i, 0xffffffffu);
    }
    CBitmap marker;
    marker.Attach(picture);
    CDC markerDC;
    markerDC.CreateCompatibleDC(nullptr);
    markerDC.SelectObject(&marker);

    MemoryDC twice(6, 5, 2.0);
    twice.dc.BitBlt(1, 1, 3, 3, &markerDC, 0, 0, SRCINVERT);
    EXPECT_EQ(twice.Whole(), Enlarged({"......", "..W...", ".WWW..", "..W...", "......"}, 2));

    for (double scale : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        MemoryDC mem(20, 16, scale);
        FillPattern(mem.bitmap.Image());
        const QImage before = mem.Image().copy();
        mem.dc.BitBlt(7, 5, 3, 3, &markerDC, 0, 0, SRCINVERT);
        EXPECT_NE(mem.Image(), before);
        mem.dc.BitBlt(7, 5, 3, 3, &markerDC, 0, 0, SRCINVERT);
        EXPECT_EQ(mem.Image(), before);
    }
}

// Every pen, exclusive-ored twice at each scale over a patterned surface, restores it; drawn once
// onto black by exclusive-or it gives the picture of copy drawing, so no pixel is written twice.
TEST(ScaledDrawingTest, ExclusiveOrLinesTwiceRestoreEveryPixel) {
    const int lines[][4] = {{-5, 3, 40, 17}, {2, 30, 20, -10}, {31, 0, 0, 23}, {5, 5, 6, 20},
                            {10, 2, 30, 3},  {12, 12, 12, 12}, {3, 22, 28, 22}};
    const std::pair<int, int> pens[] = {
        {PS_SOLID, 1}, {PS_GEOMETRIC | PS_SOLID, 1}, {PS_SOLID, 2}, {PS_GEOMETRIC | PS_SOLID, 3}};
    for (double scale : {1.25, 1.5, 2.0}) {
        for (const auto& [style, width] : pens) {
            SCOPED_TRACE(testing::Message() << scale << " " << style << " " << width);
            CPen pen(style, width, RGB(90, 200, 250));
            MemoryDC mem(32, 24, scale);
            FillPattern(mem.bitmap.Image());
            const QImage before = mem.Image().copy();
            mem.dc.SelectObject(&pen);
            mem.dc.SetROP2(R2_XORPEN);
            for (int pass = 0; pass < 2; ++pass) {
                for (const auto& l : lines) {
                    mem.dc.MoveTo(l[0], l[1]);
                    mem.dc.LineTo(l[2], l[3]);
                }
            }
            EXPECT_EQ(mem.Image(), before);
            for (const auto& l : lines) {
                MemoryDC copy(32, 24, scale), once(32, 24, scale);
                copy.dc.SelectObject(&pen);
                once.dc.SelectObject(&pen);
                once.dc.SetROP2(R2_XORPEN);
                for (MemoryDC* m : {&copy, &once}) {
                    m->dc.MoveTo(l[0], l[1]);
                    m->dc.LineTo(l[2], l[3]);
                }
                EXPECT_EQ(once.Image(), copy.Image());
            }
        }
    }
}

TEST(ScaledDrawingTest, RectanglesCoverTheirDevicePixels) {
    MemoryDC mem(6, 4, 1.5);
    CBrush white(kWhite);
    mem.dc.FillRect(CRect(1, 1, 3, 2), &white);
    // Logical edges 1, 3 and 1, 2 fall on device edges 2, 5 and 2, 3.
    EXPECT_EQ(mem.Whole(),
              (Mask{".........", ".........", "..WWW....", ".........", ".........", "........."}));
}

// Text is set at the scaled size, not enlarged from the logical picture: at twice the scale its
// ink is much taller and starts at the scaled position. (The exact size depends on the faces
// installed, which offer the nearest size they have.)
TEST(ScaledDrawingTest, TextIsSetAtTheScaledSize) {
    CFont font;
    ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                "Sans"));
    Mask masks[2];
    QRect inked[2];
    for (int i : {0, 1}) {
        MemoryDC mem(60, 30, i == 0 ? 1.0 : 2.0);
        mem.dc.SelectObject(&font);
        mem.dc.SetTextColor(kWhite);
        mem.dc.SetBkMode(TRANSPARENT);
        mem.dc.TextOut(5, 4, CString("HH"));
        masks[i] = mem.Whole();
        for (int y = 0; y < mem.Image().height(); ++y)
            for (int x = 0; x < mem.Image().width(); ++x)
                if (mem.Image().pixel(x, y) != 0xff000000u)
                    inked[i] |= QRect(x, y, 1, 1);
    }
    ASSERT_FALSE(inked[0].isEmpty());
    EXPECT_GE(inked[1].height(), 3 * inked[0].height() / 2);
    EXPECT_NEAR(inked[1].left(), 2 * inked[0].left(), 2);
    EXPECT_NE(masks[1], Enlarged(masks[0], 2));
}

} // namespace
