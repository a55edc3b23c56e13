// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/View.h"

#include "platform/gdi/Surface.h"
#include "platform/ui/PaintScope.h"
#include "platform/ui/WindowDC.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <cmath>

CView::CView(QWidget* parent) : QWidget(parent) {
    // The surface covers the whole client area, so Qt need not clear anything before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CView::~CView() = default;

void CView::GetClientRect(CRect* rect) const {
    *rect = CRect(0, 0, width(), height());
}

std::unique_ptr<CDC> CView::GetDC() {
    return std::make_unique<CWindowDC>(this);
}

void CView::Invalidate(bool /*erase*/) {
    update();
}

void CView::SetTimer(unsigned id, unsigned ms) {
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(static_cast<int>(ms));
}

void CView::KillTimer(unsigned id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    // KillTimer may be called from the timer's own tick: the timer is deleted once that is over.
    it->second->stop();
    it->second->deleteLater();
    m_timers.erase(it);
}

QImage& CView::FittedSurface() {
    const CDeviceScale scale(devicePixelRatioF());
    const QSize device(int(scale.Edge(width())), int(scale.Edge(height())));
    if (m_surface.size() != device) {
        m_surface = platform::NewSurface(device.width(), device.height());
        m_surface.fill(0xff000000u);
    }
    return m_surface;
}

QRect CView::LogicalRect(const QRect& device) const {
    const double ratio = devicePixelRatioF();
    if (ratio == 1.0 || device.isEmpty())
        return device;
    const int left = int(std::floor(device.left() / ratio));
    const int top = int(std::floor(device.top() / ratio));
    const int right = int(std::ceil((device.right() + 1) / ratio));
    const int bottom = int(std::ceil((device.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

void CView::Present(const QRect& rect) {
    if (m_inPaint || m_presenting)
        return;
    if (CPaintScope::IsActive()) {
        // Another window is painting: this part is shown at the next turn of the event loop.
        update(rect);
        return;
    }
    if (m_batchDepth > 0) {
        m_batched |= rect;
        return;
    }
    m_presenting = true;
    m_presentRect = rect;
    repaint(rect);
    m_presenting = false;
}

void CView::paintEvent(QPaintEvent* event) {
    const CPaintScope painting;
    FittedSurface();
    if (m_presenting) {
        // A synchronous repaint also paints what was waiting for the event loop. That part
        // still needs drawing: it is asked for again, for the loop to deliver.
        const QRegion waiting = event->region() - m_presentRect;
        if (!waiting.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, waiting] { update(waiting); }, Qt::QueuedConnection);
    } else {
        m_inPaint = true;
        CWindowDC dc(this);
        OnDraw(&dc);
        m_inPaint = false;
    }
    QPainter painter(this);
    const QRect shown = event->rect();
    const double ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        painter.drawImage(shown, m_surface, shown);
    } else {
        // The device pixels behind the logical rectangle, one surface pixel per screen pixel.
        const QRectF source(shown.x() * ratio, shown.y() * ratio, shown.width() * ratio,
                            shown.height() * ratio);
        painter.drawImage(QRectF(shown), m_surface, source);
    }
    PaintOverlay(painter);
}

void CView::resizeEvent(QResizeEvent* event) {
    FittedSurface();
    QWidget::resizeEvent(event);
}

void CView::HoldPresenting() {
    ++m_batchDepth;
}

void CView::ReleasePresenting() {
    if (--m_batchDepth > 0)
        return;
    const QRect held = m_batched;
    m_batched = QRect();
    if (!held.isEmpty())
        Present(held);
}

CPresentBatch::CPresentBatch(CView* view) : m_view(view) {
    m_view->HoldPresenting();
}

CPresentBatch::~CPresentBatch() {
    m_view->ReleasePresenting();
}
