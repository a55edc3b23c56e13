// SPDX-License-Identifier: GPL-3.0-or-later
// Text: Big5 bytes decoded and drawn with the selected or the default font.
#include "SurfaceMask.h"

#include "platform/core/Big5.h"
#include "platform/gdi/FontFaces.h"
#include "platform/gdi/TextStamper.h"

#include <QFontDatabase>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr COLORREF kGreen = RGB(152, 251, 152);

// The lit pixels of an image: their count, their colours and the box around them.
struct Ink {
    int count = 0;
    bool allOf = true;
    QRect box;
};

Ink InkOf(const QImage& image, COLORREF color) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if ((p & 0xffffffu) == 0)
                continue;
            ++ink.count;
            ink.allOf &= RGB(qRed(p), qGreen(p), qBlue(p)) == color;
            ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

const CString kSirius(Utf8ToBig5("天狼"));

TEST(TextOutTest, DrawsDecodedBig5InTheTextColour) {
    ASSERT_EQ(kSirius.GetLength(), 4); // two Big5 characters
    MemoryDC mem(60, 30);
    mem.dc.SetTextColor(kGreen);
    EXPECT_EQ(mem.dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_TRUE(mem.dc.TextOut(5, 7, kSirius));
    const Ink ink = InkOf(mem.Image(), kGreen);
    EXPECT_GT(ink.count, 20);
    EXPECT_TRUE(ink.allOf);
    EXPECT_GE(ink.box.top(), 7);
    EXPECT_GE(ink.box.left(), 5);

    // The same two characters drawn from Unicode with the default font give the same pixels.
    QImage expected(60, 30, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    const QFont font = fontfaces::DefaultTextFont();
    painter.setFont(font);
    painter.setPen(QColor(152, 251, 152));
    painter.drawText(5, 7 + QFontMetrics(font).ascent(), QString::fromUtf8("天狼"));
    painter.end();
    EXPECT_EQ(mem.Image(), expected);
}

// A text cut off at any edge of the surface keeps exactly its visible pixels: drawn on a small
// surface it matches the same text drawn on a larger one, cut out.
TEST(TextOutTest, TextAtTheEdgesKeepsItsVisiblePart) {
    constexpr int kWidth = 30, kHeight = 16, kBorder = 40;
    // Every position across the surface, along a row and down a column, and two corners.
    std::vector<CPoint> corners = {{-9, -7}, {25, 12}};
    for (int x = -kWidth; x <= kWidth; ++x)
        corners.push_back({x, 2});
    for (int y = -kHeight; y <= kHeight; ++y)
        corners.push_back({3, y});
    for (const CPoint& c : corners) {
        SCOPED_TRACE(testing::Message() << "at (" << c.x << ", " << c.y << ")");
        MemoryDC small(kWidth, kHeight), large(kWidth + 2 * kBorder, kHeight + 2 * kBorder);
        for (MemoryDC* mem : {&small, &large}) {
            mem->dc.SetTextColor(kGreen);
            mem->dc.SetBkMode(TRANSPARENT);
        }
        small.dc.TextOut(c.x, c.y, kSirius);
        large.dc.TextOut(c.x + kBorder, c.y + kBorder, kSirius);
        EXPECT_EQ(small.Image(), large.Image().copy(kBorder, kBorder, kWidth, kHeight));
        EXPECT_GT(InkOf(large.Image(), kGreen).count, 20);
    }
}

TEST(TextOutTest, OpaqueModeFillsTheCellAndFarOffTextIsSkipped) {
    MemoryDC mem(60, 30);
    mem.dc.SetTextColor(RGB(0, 0, 255));
    mem.dc.TextOut(2, 3, CString("AB"));
    EXPECT_EQ(mem.dc.GetPixel(2, 3), RGB(255, 255, 255)); // the cell's corner: background
    EXPECT_EQ(mem.dc.GetPixel(1, 3), RGB(0, 0, 0));
    const QImage before = mem.Image().copy();
    EXPECT_TRUE(mem.dc.TextOut(INT_MAX, 5, kSirius));
    EXPECT_TRUE(mem.dc.TextOut(INT_MIN, INT_MIN, kSirius));
    EXPECT_TRUE(mem.dc.TextOut(5, INT_MAX, kSirius));
    EXPECT_EQ(mem.Image(), before);
}

TEST(TextOutTest, SelectedFontSetsTheSize) {
    CFont small, large;
    ASSERT_TRUE(small.CreateFont(-10, 5, 0, 0, FW_THIN, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                 "新細明體"));
    ASSERT_TRUE(
        large.CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "新細明體"));
    EXPECT_EQ(small.Font().pixelSize(), 10);
    EXPECT_EQ(small.Font().weight(), QFont::Thin);
    // The face asked for, or where it is missing an installed stand-in.
    EXPECT_TRUE(QFontDatabase::families().contains(small.Font().family()))
        << small.Font().family().toStdString();

    Ink inks[2];
    CFont* fonts[2] = {&small, &large};
    for (int i = 0; i < 2; ++i) {
        MemoryDC mem(80, 40);
        mem.dc.SelectObject(fonts[i]);
        mem.dc.SetBkMode(TRANSPARENT);
        mem.dc.SetTextColor(kGreen);
        mem.dc.TextOut(0, 0, kSirius);
        inks[i] = InkOf(mem.Image(), kGreen);
    }
    EXPECT_GT(inks[0].count, 0);
    EXPECT_LE(inks[0].box.height(), 11);
    EXPECT_GT(inks[1].box.height(), 16);
}

// One stamper drawing many texts lights what TextOut drawing them one by one lights, on either
// background mode, with texts repeated and cut off at the edges.
TEST(TextStamperTest, DrawsWhatTextOutDraws) {
    const CString texts[] = {kSirius, CString("AB"), CString(Utf8ToBig5("織女")), kSirius};
    const CPoint places[] = {{3, 4}, {-6, 20}, {50, -5}, {28, 12}};
    for (int mode : {TRANSPARENT, OPAQUE}) {
        MemoryDC one(60, 30), many(60, 30);
        for (MemoryDC* mem : {&one, &many}) {
            mem->dc.SetTextColor(kGreen);
            mem->dc.SetBkMode(mode);
        }
        {
            CTextStamper stamper(many.dc);
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(one.dc.TextOut(places[i].x, places[i].y, texts[i]));
                EXPECT_TRUE(stamper.TextOut(places[i].x, places[i].y, texts[i]));
            }
        }
        EXPECT_EQ(many.Image(), one.Image()) << (mode == OPAQUE ? "opaque" : "transparent");
        EXPECT_GT(InkOf(many.Image(), kGreen).count, 40);
    }
    CDC nowhere;
    nowhere.CreateCompatibleDC(nullptr);
    EXPECT_FALSE(CTextStamper(nowhere).TextOut(0, 0, kSirius));
}

TEST(TextOutTest, UndecodableBytesStillShow) {
    MemoryDC mem(40, 20);
    mem.dc.SetBkMode(TRANSPARENT);
    mem.dc.SetTextColor(kGreen);
    mem.dc.TextOut(1, 1, CString("\xff"));
    EXPECT_GT(InkOf(mem.Image(), kGreen).count, 0);
}

} // namespace
