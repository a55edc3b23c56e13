// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up picture: a bordered window without caption at the centre of the screen, showing a
// bitmap while the catalogue loads.

#include "app/WzdBitmap.h"
#include "platform/core/Geometry.h"

#include <QWidget>

// The window rectangle of a splash of the given size on a screen of the given size: centred, each
// half of the difference truncated toward zero; the rectangle has the bitmap's size, border
// included.
CRect SplashRect(int screenWidth, int screenHeight, int width, int height);

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    CSplashWnd();
    ~CSplashWnd() override;

    // Loads bitmap `bitmapId` and shows the window centred on the primary screen. False when the
    // bitmap cannot be loaded or there is no screen; then no window is shown.
    bool CreateCentered(unsigned bitmapId);

    CWzdBitmap m_bitmap;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnPaint();
};
