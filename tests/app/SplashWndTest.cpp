// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: its centred rectangle and the picture it paints inside its border.
#include "app/SplashWnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(SplashWnd, RectangleIsCentredWithHalvesTruncatedTowardZero) {
    struct Case {
        int screenW, screenH, w, h;
        CRect expected;
    };
    for (const Case& c : {Case{1024, 768, 190, 177, CRect(417, 295, 607, 472)},
                          Case{1023, 768, 190, 177, CRect(416, 295, 606, 472)},
                          Case{1024, 767, 190, 177, CRect(417, 295, 607, 472)},
                          // Smaller than the picture: -45 and -77 / 2 = -38, not -39.
                          Case{100, 100, 190, 177, CRect(-45, -38, 145, 139)}}) {
        const CRect r = SplashRect(c.screenW, c.screenH, c.w, c.h);
        EXPECT_EQ(r, c.expected) << c.screenW << "x" << c.screenH << " gives " << r.left << ","
                                 << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST(SplashWnd, ShowsThePictureInsideAOnePixelBorder) {
    CSplashWnd splash;
    ASSERT_TRUE(splash.CreateCentered(143));
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.m_bitmap.m_palette, nullptr);

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const CRect r = SplashRect(screen.width(), screen.height(), 190, 177);
    EXPECT_EQ(splash.geometry(), QRect(r.left, r.top, 190, 177));

    const QImage shot = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(190, 177));
    const QImage& picture = splash.m_bitmap.Image();
    for (QPoint p : {QPoint(0, 0), QPoint(189, 0), QPoint(0, 176), QPoint(189, 176), QPoint(95, 0),
                     QPoint(0, 88)})
        EXPECT_EQ(shot.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    // Widget pixel (x, y) inside the border is client pixel (x - 1, y - 1), which shows picture
    // pixel (x - 1, y - 1); the last 2 columns and rows of the picture are cut off.
    int differing = 0;
    for (int y = 1; y < 176; ++y)
        for (int x = 1; x < 189; ++x)
            differing += shot.pixel(x, y) != picture.pixel(x - 1, y - 1);
    EXPECT_EQ(differing, 0);
}

TEST(SplashWnd, MissingBitmapShowsNoWindow) {
    CSplashWnd splash;
    EXPECT_FALSE(splash.CreateCentered(999));
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
