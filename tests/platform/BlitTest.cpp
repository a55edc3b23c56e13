// SPDX-License-Identifier: GPL-3.0-or-later
// Memory contexts, bitmaps, filling and block transfers.
#include "SurfaceMask.h"

#include "platform/gdi/PixelFill.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST(MemoryDCTest, DrawsOnlyIntoASelectedBitmap) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(dc.Surface(), nullptr);
    EXPECT_EQ(dc.SetPixel(0, 0, kWhite), CLR_INVALID);
    dc.MoveTo(0, 0);
    EXPECT_TRUE(dc.LineTo(5, 5)); // nothing to draw on, nothing happens

    CBitmap first, second;
    EXPECT_TRUE(first.CreateCompatibleBitmap(&dc, 3, 2));
    EXPECT_TRUE(second.CreateCompatibleBitmap(&dc, 3, 2));
    EXPECT_EQ(first.Image().pixel(2, 1), 0xff000000u);
    EXPECT_EQ(dc.SelectObject(&first), nullptr);
    dc.SetPixel(1, 1, kWhite);
    EXPECT_EQ(dc.SelectObject(&second), &first);
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(dc.SelectObject(static_cast<CBitmap*>(nullptr)), &second);
    EXPECT_EQ(MaskOf(first.Image(), first.Image().rect()), (Mask{"...", ".W."}));

    CBitmap none;
    EXPECT_FALSE(none.CreateCompatibleBitmap(&dc, 0, 5));
    EXPECT_FALSE(none.CreateCompatibleBitmap(&dc, 4, -1));
    EXPECT_FALSE(none.IsValid());
}

TEST(MemoryDCTest, SelectingReturnsThePreviousObjects) {
    CDC dc;
    CPen pen(PS_SOLID, 2, kWhite);
    CBrush brush(kWhite);
    CPen* stockPen = dc.SelectObject(&pen);
    ASSERT_NE(stockPen, nullptr);
    EXPECT_EQ(stockPen->Width(), 1);
    EXPECT_EQ(stockPen->Color(), RGB(0, 0, 0));
    CBrush* stockBrush = dc.SelectObject(&brush);
    ASSERT_NE(stockBrush, nullptr);
    EXPECT_EQ(stockBrush->Color(), kWhite);
    EXPECT_EQ(dc.SelectObject(stockPen), &pen);
    EXPECT_EQ(dc.SelectObject(stockBrush), &brush);
    // A plain context takes no bitmap.
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 2, 2);
    EXPECT_EQ(dc.SelectObject(&bitmap), nullptr);
    EXPECT_EQ(dc.Surface(), nullptr);
}

TEST(MemoryDCTest, BitmapsOfOtherLayoutsBecomeOpaque32Bit) {
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, 0x00112233u);
    argb.setPixel(1, 0, 0xff445566u);
    CBitmap bitmap;
    bitmap.Attach(argb);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0x44, 0x55, 0x66));
}

TEST(FillRectTest, FillsAndClipsToTheSurface) {
    MemoryDC mem(5, 4);
    CBrush grey(RGB(175, 175, 175));
    mem.dc.SetROP2(R2_XORPEN); // filling ignores it
    mem.dc.FillRect(CRect(-3, -3, 2, 2), &grey);
    mem.dc.FillRect(CRect(3, 2, 100000, 100000), &grey);
    mem.dc.FillRect(CRect(4, 0, 2, 3), &grey); // right before left: empty
    mem.dc.FillRect(CRect(INT_MIN, 3, INT_MAX, 4), &grey);
    mem.dc.FillRect(CRect(0, 0, 5, 4), nullptr);
    EXPECT_EQ(mem.Whole(), (Mask{"gg...", "gg...", "...gg", "ggggg"}));
}

// The fill behind FillRect sets exactly the pixels asked for, from any start and of any length,
// short or longer than the caches.
TEST(FillPixelsTest, SetsExactlyTheRunAskedFor) {
    struct Run {
        std::size_t start, count;
    };
    constexpr std::size_t kLarge = (std::size_t{1} << 22) + 3;
    for (const Run& run : {Run{0, 0}, Run{3, 1}, Run{1, 7}, Run{5, 64}, Run{2, kLarge}}) {
        SCOPED_TRACE(testing::Message() << run.start << " + " << run.count);
        std::vector<std::uint32_t> pixels(run.start + run.count + 5, 0x12345678u);
        raster::FillPixels(pixels.data() + run.start, run.count, 0xff0a0b0cu);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const bool inside = i >= run.start && i < run.start + run.count;
            if (pixels[i] != (inside ? 0xff0a0b0cu : 0x12345678u))
                FAIL() << "pixel " << i;
        }
    }
}

TEST(FillRectTest, BlackFillsClearWhateverWasDrawnIntoAFreshBitmap) {
    // A fresh bitmap is known to be black until something draws into it, by any route.
    CBrush black(RGB(0, 0, 0));
    MemoryDC pixel(3, 2);
    pixel.dc.SetPixel(1, 1, RGB(255, 255, 255));
    pixel.dc.FillRect(CRect(0, 0, 3, 2), &black);
    EXPECT_EQ(pixel.Whole(), (Mask{"...", "..."}));

    MemoryDC direct(3, 2);
    direct.bitmap.Image().setPixel(2, 0, 0xffffffffu);
    direct.dc.FillRect(CRect(-1, -1, 10, 10), &black);
    EXPECT_EQ(direct.Whole(), (Mask{"...", "..."}));

    // Filled grey, then black again: every pixel black.
    MemoryDC grey(3, 2);
    CBrush greyBrush(RGB(175, 175, 175));
    grey.dc.FillRect(CRect(0, 0, 3, 2), &greyBrush);
    grey.dc.FillRect(CRect(0, 0, 3, 2), &black);
    EXPECT_EQ(grey.Whole(), (Mask{"...", "..."}));
}

// A 3 x 2 source of distinct colours.
struct Source : MemoryDC {
    Source() : MemoryDC(3, 2) {
        dc.SetPixel(0, 0, RGB(255, 0, 0));
        dc.SetPixel(1, 0, RGB(0, 255, 0));
        dc.SetPixel(2, 0, RGB(0, 0, 255));
        dc.SetPixel(0, 1, RGB(255, 255, 255));
        dc.SetPixel(1, 1, RGB(175, 175, 175));
        dc.SetPixel(2, 1, RGB(255, 255, 0));
    }
};
const std::map<COLORREF, char> kLegend = {
    {RGB(255, 0, 0), 'r'}, {RGB(0, 255, 0), 'n'}, {RGB(0, 0, 255), 'b'}, {RGB(255, 255, 0), 'y'}};

TEST(BitBltTest, CopiesClippedToBothSurfaces) {
    Source src;
    MemoryDC dst(4, 3);
    EXPECT_TRUE(dst.dc.BitBlt(-1, 2, 3, 2, &src.dc, 0, 0, SRCCOPY));  // left and bottom cut
    EXPECT_TRUE(dst.dc.BitBlt(2, 0, 10, 10, &src.dc, 1, 0, SRCCOPY)); // source runs out
    EXPECT_TRUE(dst.dc.BitBlt(0, 0, 2, 1, &src.dc, -1, 1, SRCCOPY));  // source starts before 0
    EXPECT_EQ(dst.Whole(kLegend), (Mask{".Wnb", "..gy", "nb.."}));
    EXPECT_FALSE(dst.dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(dst.dc.BitBlt(0, 0, 1, 1, &src.dc, 0, 0, 0x00EE0086));
}

TEST(BitBltTest, ExclusiveOrTwiceRestores) {
    Source src;
    MemoryDC dst(4, 3);
    FillPattern(dst.bitmap.Image());
    const QImage before = dst.Image().copy();
    const COLORREF under = dst.dc.GetPixel(2, 2);
    dst.dc.BitBlt(1, 1, 3, 2, &src.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(dst.dc.GetPixel(2, 2), under ^ RGB(175, 175, 175));
    EXPECT_EQ(dst.Image().pixel(2, 2) >> 24, 0xffu);
    dst.dc.BitBlt(1, 1, 3, 2, &src.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(dst.Image(), before);
}

TEST(BitBltTest, AWholeSurfaceCopyStaysApartFromItsSource) {
    Source src;
    MemoryDC dst(3, 2);
    FillPattern(dst.bitmap.Image());
    EXPECT_TRUE(dst.dc.BitBlt(0, 0, 3, 2, &src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.Whole(kLegend), (Mask{"rnb", "Wgy"}));
    // Drawing on either side afterwards leaves the other as it was.
    src.dc.SetPixel(0, 0, RGB(0, 0, 0));
    dst.dc.SetPixel(2, 1, RGB(0, 0, 0));
    EXPECT_EQ(src.Whole(kLegend), (Mask{".nb", "Wgy"}));
    EXPECT_EQ(dst.Whole(kLegend), (Mask{"rnb", "Wg."}));
    dst.bitmap.Image().setPixel(1, 0, 0xff000000u);
    EXPECT_EQ(src.dc.GetPixel(1, 0), RGB(0, 255, 0));
}

TEST(BitBltTest, OverlappingCopyWithinOneSurface) {
    Source src;
    src.dc.BitBlt(1, 0, 2, 2, &src.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(src.Whole(kLegend), (Mask{"rrn", "WWg"}));
}

} // namespace
