// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashWnd.h"

#include "platform/ui/CrispPicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// The thin border around the client area.
constexpr int kBorder = 1;

} // namespace

CRect SplashRect(int screenWidth, int screenHeight, int width, int height) {
    const int left = (screenWidth - width) / 2;
    const int top = (screenHeight - height) / 2;
    return CRect(left, top, left + width, top + height);
}

CSplashWnd::CSplashWnd() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    // The bitmap covers the whole client area, so the window is never erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// The window goes first, then the bitmap and its palette.
CSplashWnd::~CSplashWnd() {
    destroy();
}

bool CSplashWnd::CreateCentered(unsigned bitmapId) {
    m_bitmap.LoadFromResource(bitmapId, 0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!m_bitmap.IsValid() || !screen)
        return false;
    // Centred on the primary screen, wherever that screen stands among the others.
    const QRect area = screen->geometry();
    const CRect r = SplashRect(area.width(), area.height(), m_bitmap.m_width, m_bitmap.m_height);
    setGeometry(area.x() + r.left, area.y() + r.top, r.Width(), r.Height());
    show();
    return true;
}

void CSplashWnd::paintEvent(QPaintEvent* /*event*/) {
    OnPaint();
}

void CSplashWnd::OnPaint() {
    QPainter painter(this);
    const QRect client = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The whole picture at the client origin; its last columns and rows fall outside the client.
    painter.setClipRect(client);
    const QImage picture = CrispPicture(m_bitmap.Image(), devicePixelRatioF());
    const qreal factor = picture.devicePixelRatio();
    painter.drawImage(QPointF(client.topLeft()), picture,
                      QRectF(0, 0, m_bitmap.m_width * factor, m_bitmap.m_height * factor));
}
